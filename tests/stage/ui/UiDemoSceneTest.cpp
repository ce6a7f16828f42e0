// The demo scene on a 1200 x 900 screen (1.5 pixels per design unit) with notches of 60 pixels
// left and right: drawn offscreen and checked pixel by pixel for anchors, safe area, scaling,
// clipping and canvas sorting, saved as a PNG, then driven by injected pointer and text input.
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "UiDemoScene.h"
#include "UiFixture.h"
#include "stage/locale/Localization.h"
#include "stage/ui/InputBlocker.h"

namespace stage {
namespace {

using namespace testing;

constexpr Color kDemoGreen{0.1F, 0.8F, 0.2F, 1.0F};
constexpr Color kDemoGrey{0.5F, 0.5F, 0.5F, 1.0F};
constexpr Color kDemoPanel{0.1F, 0.3F, 0.9F, 1.0F};

class UiDemoSceneTest : public UiTest {
 protected:
  UiDemoSceneTest() {
    Start(1200, 900);
    ui_->SetSafeAreaOverride(RectF{60, 0, 1080, 900});
    scene_ = UiDemoScene::Build(render_->GetRenderer(), localization_);
    scene_.play->onClick.Connect([this] { ++plays_; });
    scene_.sound->onValueChanged.Connect([this](bool on) { sounds_.push_back(on); });
    scene_.outside->onClick.Connect([this] { ++outsides_; });
    scene_.close->onClick.Connect([this] { scene_.dialog->SetActive(false); });
    Frame();
  }

  bool Is(Vector2 at, const Color& color) const { return Near(Pixel(at.x, at.y), color, 0.05F); }

  Localization localization_;
  UiDemoScene scene_;
  int plays_ = 0;
  int outsides_ = 0;
  std::vector<bool> sounds_;
};

TEST_F(UiDemoSceneTest, RendersTheLayoutWhereTheAnchorsSafeAreaAndScalePutIt) {
  const Color background = UiDemoScene::kBackground;
  // Play: anchored top-left, 10 units inside the safe area: x from 60 + 15 to 75 + 240.
  EXPECT_TRUE(Is({70, 60}, background)) << "the notch stays clear";
  EXPECT_TRUE(Is({80, 60}, kDemoGreen));
  EXPECT_TRUE(Is({310, 100}, kDemoGreen));
  EXPECT_TRUE(Is({320, 60}, background)) << "160 units are 240 pixels";
  // Sound toggle: anchored top-right inside the safe area, 1140 - 15 = 1125.
  EXPECT_TRUE(Is({1040, 20}, kDemoGrey));
  EXPECT_TRUE(Is({1130, 60}, background));
  // Star: a 2:1 sprite kept in shape in a square box centred at (600, 225).
  EXPECT_TRUE(Is({560, 225}, {1.0F, 0.9F, 0.1F, 1.0F}));
  EXPECT_TRUE(Is({640, 225}, {1.0F, 0.6F, 0.0F, 1.0F}));
  EXPECT_TRUE(Is({600, 170}, background)) << "preserve aspect leaves the box's top empty";
  // Radial quarter from the top, clockwise: the upper-right quarter of the box at (825, 225).
  EXPECT_TRUE(Is({855, 195}, {1.0F, 0.0F, 1.0F, 1.0F}));
  EXPECT_TRUE(Is({795, 255}, background));
  // Scroll view: items inside the viewport, the fifth cut off at its right edge (750).
  EXPECT_TRUE(Is({100, 795}, {0.9F, 0.1F, 0.1F, 1.0F}));
  EXPECT_TRUE(Is({780, 795}, background)) << "the mask clips the content";
  // The dialog canvas was created first yet draws over the HUD's banner (x 300..900, y 480..570).
  EXPECT_TRUE(Is({340, 520}, {0.9F, 0.5F, 0.1F, 1.0F}));
  EXPECT_TRUE(Is({600, 520}, kDemoPanel));
  EXPECT_TRUE(Is({860, 520}, {0.9F, 0.5F, 0.1F, 1.0F}));
  EXPECT_TRUE(Is({790, 335}, {0.9F, 0.1F, 0.1F, 1.0F})) << "close button, top-right of the panel";

  // Each script's label drew glyphs (the font chain covers Latin, Cyrillic and CJK).
  for (Text* label : scene_.labels) {
    EXPECT_NE(label->GetText(), "loading") << "translated";
    const RectF area = label->Rect()->ScreenRect();
    const RectF visible{area.x, area.y, std::min(area.w, 375.0F - area.x - 1.0F), area.h};
    EXPECT_GT(CountNot(visible, background), 40) << label->GetText();
  }

  const auto path = std::filesystem::temp_directory_path() / "varnhold_ui_demo.png";
  ASSERT_TRUE(render_->SaveScreenshot(path.string()));
  SDL_Surface* saved = IMG_Load(path.string().c_str());
  ASSERT_NE(saved, nullptr);
  EXPECT_EQ(saved->w, 1200);
  EXPECT_EQ(saved->h, 900);
  SDL_FreeSurface(saved);
}

TEST_F(UiDemoSceneTest, DialogTakesTapsUntilClosedThenTheHudAnswers) {
  Tap({100, 60});
  EXPECT_EQ(plays_, 0) << "the dialog's outside area covers the HUD";
  EXPECT_EQ(outsides_, 1);
  Tap({600, 450});
  EXPECT_EQ(outsides_, 1) << "a tap on the panel is not outside";
  Tap({790, 335});
  EXPECT_FALSE(scene_.dialog->ActiveSelf());

  Tap({100, 60});
  EXPECT_EQ(plays_, 1);
  Tap({1080, 60});
  EXPECT_EQ(sounds_, (std::vector<bool>{true}));
  EXPECT_TRUE(Is({1080, 60}, kDemoGreen)) << "the check shows over its box";
}

TEST_F(UiDemoSceneTest, ScrollDragTypingAndTheBlocker) {
  scene_.dialog->SetActive(false);
  RectTransform& content = *scene_.scroll->Content();
  Drag({600, 795}, {300, 795});
  EXPECT_LT(content.AnchoredPosition().x, -190.0F) << "300 pixels are 200 units";
  Frames(120);
  EXPECT_TRUE(Is({780, 795}, UiDemoScene::kBackground)) << "still clipped after scrolling";

  Tap({1000, 855});
  ASSERT_TRUE(scene_.name->IsFocused());
  Type("Варнхольд");
  Key(SDLK_BACKSPACE);
  EXPECT_EQ(scene_.name->GetText(), "Варнхоль");
  EXPECT_GT(CountNot({830, 830, 200, 50}, Color::White), 40) << "the typed text is drawn";

  Object& blocker = Object::Create("BlockDialog");
  blocker.AddComponent<InputBlocker>();
  Tap({100, 60});
  EXPECT_EQ(plays_, 0);
  blocker.Destroy();
  Frame();
  Tap({100, 60});
  EXPECT_EQ(plays_, 1);
}

}  // namespace
}  // namespace stage
