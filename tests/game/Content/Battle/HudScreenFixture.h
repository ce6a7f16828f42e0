// The battle screen's widgets on a real offscreen screen over the battlefield, at each size of
// the sized dialog screen test: the tests build their widgets on the HUD canvas it opens.
#pragma once

#include <vector>

#include "Content/LaunchArt.h"
#include "game/Content/DialogScreenFixture.h"
#include "stage/core/SceneManager.h"

namespace Content::Battle::Testing {

class HudScreenTest : public Content::Testing::SizedDialogScreenTest {
 protected:
  // The screen over the battlefield, and an empty HUD canvas on it.
  stage::Object& OpenHudCanvas() {
    StartSized([] { return std::vector<stage::Handle<const stage::Object>>{}; });
    Art::Battlefield(stage::SceneManager::Main().ActiveScene());
    stage::Object& canvas = stage::Object::Create("HudCanvas");
    Art::MakeCanvas(canvas, 5);
    return canvas;
  }
  // The widget's rectangle lies wholly on the screen.
  void ExpectWidgetOnScreen(const stage::Component& widget) const { ExpectInside(RectOf(widget)); }
};

}  // namespace Content::Battle::Testing
