// A live engine with UI on a virtual clock (stage's UI fixture), the overlay templates registered
// and a full-screen button underneath, with helpers to read the overlays' state.
#pragma once

#include <cstddef>

#include "Omberlyn/Overlays/BlockDialog.h"
#include "Omberlyn/Overlays/OverlayTemplates.h"
#include "Omberlyn/Overlays/TransitionLayer.h"
#include "stage/core/SceneManager.h"
#include "stage/core/Templates.h"
#include "stage/ui/InputBlocker.h"
#include "stage/ui/UiFixture.h"

namespace Omberlyn::test {

class OverlayTest : public stage::testing::UiTest {
 protected:
  OverlayTest() { RegisterOverlayTemplates(); }
  ~OverlayTest() override {
    stage::Templates::Unregister(BlockDialog::kTemplatePath);
    stage::Templates::Unregister(TransitionLayer::kTemplatePath);
  }
  OverlayTest(const OverlayTest&) = delete;
  OverlayTest& operator=(const OverlayTest&) = delete;

  [[nodiscard]] static std::size_t ShownDialogs() {
    return stage::SceneManager::Main().FindObjectsOfType<BlockDialog>().size();
  }
  // Taps the middle of the screen and tells whether the button under it got the click.
  [[nodiscard]] bool TapReachesButton() {
    const int before = clicks_;
    Tap({400.0F, 300.0F});
    return clicks_ > before;
  }

  stage::Canvas& canvas_ = MakeCanvas("Canvas");
  int clicks_ = 0;
  stage::Button& button_ = MakeButton(canvas_.GetObject(), "Button", {}, {800.0F, 600.0F}, stage::testing::kGrey, &clicks_);
};

}  // namespace Omberlyn::test
