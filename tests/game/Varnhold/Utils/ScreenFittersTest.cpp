/*
 * Runs the screen helpers and the fitter components against an offscreen render system whose pixel
 * size each test picks with OpenScreen. MakeFitter builds a panel from a registered template, so a
 * fitter finds its menus wired when it is created, and the tests then read back the scales and
 * offsets it wrote. Expected numbers come from a design width of 800 units, whatever the pixel
 * width. The safe-area override and the template registry outlive a single test, so TearDown has
 * to undo both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Varnhold/EngineFixture.h"
#include "Varnhold/Utils/BackgroundScaler.h"
#include "Varnhold/Utils/GeneratePoints.h"
#include "Varnhold/Utils/SafeArea.h"
#include "Varnhold/Utils/ScreenArea.h"
#include "Varnhold/Utils/ScreenUtils.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/core/Transform.h"
#include "stage/render/OffscreenBackend.h"
#include "stage/render/FontLibrary.h"
#include "stage/render/RenderSystem.h"
#include "stage/ui/AspectRatioFitter.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"
#include "stage/ui/UiSystem.h"

namespace Varnhold::Utils {
namespace {

class ScreenFittersTest : public Testing::EngineTest {
 protected:
  // Static state goes first, then the render system, and the engine last, because render_ was
  // attached to that engine.
  void TearDown() override {
    ScreenUtils::SetSafeAreaOverride(std::nullopt);
    for (const std::string& path : paths_) stage::Templates::Unregister(path);
    render_.reset();
    engine_.reset();
  }

  // May be called repeatedly in one test; each call replaces the previous screen. The fatal
  // assertion only leaves this helper, so after a failed open render_ stays null while the test
  // body carries on.
  void OpenScreen(int widthPx, int heightPx) {
    // The old system is destroyed before the next backend opens, so the two never exist side by
    // side.
    render_.reset();
    auto backend = stage::OffscreenBackend::Open(widthPx, heightPx);
    ASSERT_NE(backend, nullptr);
    render_ = std::make_unique<stage::RenderSystem>(std::move(backend));
    render_->AttachTo(*engine_);
  }

  // A panel with its four corner menus and the fitter T wired to them, as the scene data has it.
  template <typename T>
  T& MakeFitter() {
    // Numbering by the paths registered so far gives each call its own template: Test/Fitter0,
    // then Test/Fitter1, and so on.
    const std::string path = "Test/Fitter" + std::to_string(paths_.size());
    stage::Templates::Register(path, [](stage::Object& root) {
      root.AddComponent<stage::RectTransform>();
      auto menu = [&root](const char* name) { return &root.AddChild(name).AddComponent<stage::RectTransform>(); };
      stage::RectTransform* leftTop = menu("LeftTop");
      stage::RectTransform* leftBottom = menu("LeftBottom");
      stage::RectTransform* rightTop = menu("RightTop");
      // The fields are filled inside the template builder, so they are set before the created hook
      // runs. Setting them after Instantiate would be too late for a fitter that does its work on
      // creation.
      T& fitter = root.AddComponent<T>();
      fitter.leftMenuTop = leftTop;
      fitter.leftMenuBottom = leftBottom;
      fitter.rightMenuTop = rightTop;
    });
    paths_.push_back(path);
    const stage::Handle<stage::Object> panel = stage::Templates::Instantiate(path);
    // The reference points into the instantiated panel and is good only as long as that panel
    // lives.
    return *panel->GetComponent<T>();
  }

  std::unique_ptr<stage::RenderSystem> render_;
  std::vector<std::string> paths_;
};

TEST_F(ScreenFittersTest, ConvertsBetweenPixelsAndDesignUnits) {
  // With no render system there is no screen width to scale by, and the conversion answers 0.
  EXPECT_EQ(ScreenUtils::ConvertPixelsToUnit(300.0F), 0.0F);
  OpenScreen(1200, 900);
  EXPECT_EQ(ScreenUtils::PhysicScreenWidth(), 1200);
  EXPECT_EQ(ScreenUtils::PhysicSreenHeight(), 900);
  // 800 units span 1200 pixels, so 300 * 800 / 1200 = 200, and the way back is 200 * 1200 / 800 =
  // 300.
  EXPECT_FLOAT_EQ(ScreenUtils::ConvertPixelsToUnit(300.0F), 200.0F);
  EXPECT_FLOAT_EQ(ScreenUtils::ConvertUnitToPixels(200.0F), 300.0F);
  const float dpi = render_->GetScreen().Dpi();
  // Density-independent pixels are based on 160 dpi: at 96 dpi, 96 pixels become 160 dp. A screen
  // that reports no dpi leaves the value unchanged.
  EXPECT_FLOAT_EQ(ScreenUtils::ConvertPixelsToDp(96.0F), dpi > 0.0F ? 96.0F * 160.0F / dpi : 96.0F);
}

TEST_F(ScreenFittersTest, ScreenAreaScalesTheMenusOnSquarerScreens) {
  struct Case {
    int width;
    int height;
    float scale;
  };
  // The aspect ratios are 1.33, 1.6 and 1.78; the closer to square, the smaller the menus, and
  // 16:9 keeps them at full size.
  for (const Case& screen : {Case{800, 600, 0.7F}, Case{1280, 800, 0.9F}, Case{1280, 720, 1.0F}}) {
    OpenScreen(screen.width, screen.height);
    // No frame runs before the checks, so the scale must already be applied when the panel has
    // been instantiated.
    ScreenArea& area = MakeFitter<ScreenArea>();
    EXPECT_FLOAT_EQ(area.leftMenuTop->GetTransform().LocalScale().x, screen.scale) << screen.width;
    EXPECT_FLOAT_EQ(area.rightMenuTop->GetTransform().LocalScale().y, screen.scale) << screen.width;
  }
}

TEST_F(ScreenFittersTest, SafeAreaMovesTheMenusOnlyWhenTheAreaChanges) {
  OpenScreen(1600, 900);
  // The rectangle is x, y, width, height: it ends at 80 + 1400 = 1480, which leaves 120 of the
  // 1600 pixels on the right. It must be set before MakeFitter, since the fitter applies it on
  // creation.
  ScreenUtils::SetSafeAreaOverride(stage::RectF{80.0F, 0.0F, 1400.0F, 900.0F});
  SafeArea& safeArea = MakeFitter<SafeArea>();
  // Starts at 1 to stand for the application on creation, which happened before this listener
  // could be connected.
  int applied = 1;
  safeArea.EventApplySafeArea.Connect([&applied] { ++applied; });
  // Created with the insets already applied: 80 px left, 120 px right, at 800 / 1600 units per px.
  EXPECT_FLOAT_EQ(safeArea.leftMenuTop->AnchoredPosition().x, 40.0F);
  EXPECT_FLOAT_EQ(safeArea.leftMenuBottom->AnchoredPosition().x, 40.0F);
  // The right menu moves inwards, hence the minus sign: 120 * 800 / 1600 = 60.
  EXPECT_FLOAT_EQ(safeArea.rightMenuTop->AnchoredPosition().x, -60.0F);

  // The area is the same in both frames, so the event must stay silent.
  Frame();
  Frame();
  EXPECT_EQ(applied, 1);
  // The full screen has no insets. The menus must return to 0, which shows that offsets are set
  // afresh and not added to the earlier ones.
  ScreenUtils::SetSafeAreaOverride(stage::RectF{0.0F, 0.0F, 1600.0F, 900.0F});
  Frame();
  EXPECT_EQ(applied, 2);
  EXPECT_FLOAT_EQ(safeArea.leftMenuTop->AnchoredPosition().x, 0.0F);
  EXPECT_FLOAT_EQ(safeArea.rightMenuTop->AnchoredPosition().x, 0.0F);
}

TEST_F(ScreenFittersTest, FittersWithoutARectangleReportAndDestroyThemselves) {
  stage::Object& plain = stage::Object::Create("PlainPanel");
  // The handle turns false once its object is destroyed, so it can be tested after plain itself
  // may no longer be touched.
  const stage::Handle<stage::Object> handle(&plain);
  plain.AddComponent<SafeArea>();
  plain.AddComponent<ScreenArea>();
  Frame();
  // Both components sit on one object, and each must get its own report out even though the object
  // is on its way to destruction.
  EXPECT_TRUE(log_.Sink().Contains("Cannot apply safe area - no RectTransform found on PlainPanel"));
  EXPECT_TRUE(log_.Sink().Contains("Cannot apply scale fit - no RectTransform found on PlainPanel"));
  EXPECT_FALSE(handle);
}

TEST_F(ScreenFittersTest, BackgroundScalerStretchesOnlyToACanvasWiderThanThePicture) {
  OpenScreen(1200, 600);
  // Needs the render system from OpenScreen. As a local it is gone before TearDown resets render_.
  stage::UiSystem ui(*render_);  // fits the canvases to the screen
  ui.AttachTo(*engine_);
  struct Case {
    int spriteWidth;
    bool preserves;
    float ratio;
  };
  // The canvas is 1200 / 600 = 2 wide. A 300 x 100 picture has ratio 3 and keeps it; a 100 x 100
  // picture has ratio 1, is narrower than the canvas and is stretched to 2.
  for (const Case& row : {Case{300, true, 3.0F}, Case{100, false, 2.0F}}) {
    const std::string sprite = "Test/Background" + std::to_string(row.spriteWidth);
    (void)render_->GetRenderer().Textures().Generate(sprite, row.spriteWidth, 100,
                                                     [](int, int) { return stage::Color{}; });
    stage::Object& canvasObject = stage::Object::Create("Canvas");
    canvasObject.AddComponent<stage::RectTransform>();
    auto& canvas = canvasObject.AddComponent<stage::Canvas>();
    stage::Object& picture = canvasObject.AddChild("Background");
    picture.AddComponent<stage::RectTransform>();
    auto& image = picture.AddComponent<stage::Image>();
    image.SetSprite(sprite);
    // Starts from the opposite of the expected value, so the check passes only if the scaler wrote
    // the flag.
    image.SetPreserveAspect(!row.preserves);
    auto& fitter = picture.AddComponent<stage::AspectRatioFitter>();
    auto& scaler = canvasObject.AddComponent<BackgroundScaler>();
    scaler.canvas = &canvas;
    scaler.bg = &image;
    Frame();
    EXPECT_EQ(image.PreserveAspect(), row.preserves) << sprite;
    EXPECT_FLOAT_EQ(fitter.AspectRatio(), row.ratio) << sprite;
  }
}

TEST_F(ScreenFittersTest, AWordIsAsWideAsTheAdvancesOfItsCharacters) {
  OpenScreen(1200, 600);
  stage::UiSystem ui(*render_);
  ui.AttachTo(*engine_);
  stage::Object& label = stage::Object::Create("Label");
  label.AddComponent<stage::RectTransform>();
  auto& text = label.AddComponent<stage::Text>();
  text.SetFontSize(40);
  // Pairs such as AV and T. are the ones a font usually kerns, so they would show a width that is
  // not a plain sum. The accented word has more bytes than characters and would expose counting by
  // byte.
  for (const std::string word : {"AVATAR", "Wolf", "T.", "Ünë"}) {
    float advances = 0.0F;
    for (const char32_t character : stage::DecodeUtf8(word)) advances += text.GlyphAdvance(character);
    // Without this, a font that yields no advances would pass the next check as 0 == 0.
    EXPECT_GT(advances, 0.0F) << word;
    EXPECT_FLOAT_EQ(ScreenUtils::GetSizeOfWord(text, word), advances) << word;
  }
}

TEST_F(ScreenFittersTest, EdgeInsetsSetTheMatchingOffsets) {
  stage::Object& root = stage::Object::Create("Root");
  root.AddComponent<stage::RectTransform>();
  auto& rect = root.AddChild("Panel").AddComponent<stage::RectTransform>();
  // Each setter takes a distance inwards from its edge and must leave the other axis alone. Left
  // and bottom land in OffsetMin as given; right and top land in OffsetMax negated, so 30 becomes
  // -30.
  GeneratePoints::SetLeft(rect, 10.0F);
  GeneratePoints::SetBottom(rect, 20.0F);
  GeneratePoints::SetRight(rect, 30.0F);
  GeneratePoints::SetTop(rect, 40.0F);
  EXPECT_EQ(rect.OffsetMin(), (stage::Vector2{10.0F, 20.0F}));
  EXPECT_EQ(rect.OffsetMax(), (stage::Vector2{-30.0F, -40.0F}));
}

}  // namespace
}  // namespace Varnhold::Utils
