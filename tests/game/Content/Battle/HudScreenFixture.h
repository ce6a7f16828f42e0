// The battle screen's widgets on a real offscreen screen over the battlefield, at the reference
// size and on a wide phone: the tests build their widgets on the HUD canvas it opens.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Content/LaunchArt.h"
#include "game/Content/DialogScreenFixture.h"
#include "stage/core/SceneManager.h"

namespace Content::Battle::Testing {

struct ScreenSize {
  int width;
  int height;
};

class HudScreenTest : public Content::Testing::DialogScreenTest, public ::testing::WithParamInterface<ScreenSize> {
 protected:
  // The screen at the parameter's size over the battlefield, and an empty HUD canvas on it.
  stage::Object& OpenHudCanvas() {
    Start(GetParam().width, GetParam().height, [] { return std::vector<stage::Handle<const stage::Object>>{}; });
    Art::Battlefield(stage::SceneManager::Main().ActiveScene());
    stage::Object& canvas = stage::Object::Create("HudCanvas");
    Art::MakeCanvas(canvas, 5);
    return canvas;
  }
  // The widget's rectangle lies wholly on the screen.
  void ExpectOnScreen(const stage::Component& widget) const {
    const stage::RectF rect = RectOf(widget);
    EXPECT_GE(rect.x, 0.0F);
    EXPECT_GE(rect.y, 0.0F);
    EXPECT_LE(rect.x + rect.w, static_cast<float>(GetParam().width));
    EXPECT_LE(rect.y + rect.h, static_cast<float>(GetParam().height));
  }
};

inline const auto kHudScreens = ::testing::Values(ScreenSize{1280, 720}, ScreenSize{2340, 1080});

inline std::string HudScreenName(const ::testing::TestParamInfo<ScreenSize>& info) {
  return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}

}  // namespace Content::Battle::Testing
