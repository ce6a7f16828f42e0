// What the UI effects draw: an outline frames its widget and switches with its enabled flag, a
// shine band sweeps across (and only across) its rectangle with the effect factor, and a UI
// particle effect draws in canvas units, follows its object and fades with its group.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "stage/core/Time.h"
#include "stage/ui/CanvasGroup.h"
#include "stage/ui/Outline.h"
#include "stage/ui/ShineEffect.h"
#include "stage/ui/UiParticleEffect.h"

namespace stage {
namespace {

using namespace testing;

constexpr Color kNavy{0.0F, 0.0F, 0.5F, 1.0F};

using OutlineTest = CanvasTest;

// The outline sits on the button's own object, so it takes its rectangle from the same
// RectTransform as the image it frames.
TEST_F(OutlineTest, FramesTheWidgetOutsideItsRectangleWhileEnabled) {
  Image& button = Box(canvas_.GetObject(), "button", {}, {100, 50}, kGrey);  // x 350..450, y 275..325
  Outline& outline = button.GetObject().AddComponent<Outline>();
  outline.SetColor(kRed);
  outline.SetEffectDistance(4.0F);
  EXPECT_FALSE(outline.RaycastTarget());
  Frame();
  // Each sample lies just outside one edge: x 348 and 452 are 2 units past 350 and 450, y 272 is 3
  // past 275 and y 327 is 2 past 325. All are within the 4-unit distance.
  for (const Vector2 edge : {Vector2{348, 300}, Vector2{452, 300}, Vector2{400, 272}, Vector2{400, 327}})
    EXPECT_TRUE(Near(Pixel(edge.x, edge.y), kRed)) << edge.x << "," << edge.y;
  EXPECT_TRUE(Near(Pixel(400, 300), kGrey)) << "the widget itself is not covered";
  // 2 units inside the left edge: the outline must not grow inwards over the widget.
  EXPECT_TRUE(Near(Pixel(352, 300), kGrey));
  // The outline ends at 350 - 4 = 346, so 343 has to show the clear colour.
  EXPECT_TRUE(Near(Pixel(343, 300), Color::Black)) << "no wider than the distance";

  // The group is added to the object that already carries the outline, so it must fade that
  // object's own graphics too. Half of pure red over black leaves 0.5.
  button.GetObject().AddComponent<CanvasGroup>().SetAlpha(0.5F);
  Frame();
  EXPECT_NEAR(Pixel(348, 300).r, 0.5F, 0.03F) << "fades with its group";

  outline.SetEnabled(false);
  Frame();
  EXPECT_TRUE(Near(Pixel(348, 300), Color::Black));
}

using ShineEffectTest = CanvasTest;

TEST_F(ShineEffectTest, BandSweepsAcrossTheRectangleWithTheFactor) {
  Image& panel = Box(canvas_.GetObject(), "panel", {}, {200, 100}, kNavy);  // x 300..500, y 250..350
  ShineEffect& shine = panel.GetObject().AddComponent<ShineEffect>();
  shine.SetColor(Color::White);
  // The band is 0.2 x 200 = 40 units wide. To start and end fully outside it travels 200 + 40 =
  // 240 units, so its centre is at 280 + 240 x factor.
  shine.SetWidth(0.2F);  // 40 units wide over a 240-unit sweep
  shine.SetAngleDegrees(0.0F);
  const RectF area{300, 250, 200, 100};

  // No factor has been set yet, so this also pins the starting factor at 0: the centre is at 280
  // and the band covers 260..300, just left of the panel.
  Frame();
  EXPECT_EQ(CountNot(area, kNavy), 0) << "factor 0: the band has not entered";

  shine.SetEffectFactor(0.5F);  // band 380..420, brightest at 400
  Frame();
  EXPECT_TRUE(Near(Pixel(400, 300), Color::White, 0.05F));
  // 410 is half way from the peak at 400 to the edge at 420. Red is measured because navy has
  // none, so whatever red shows comes from the shine.
  const Color side = Pixel(410, 300);
  EXPECT_NEAR(side.r, 0.5F, 0.05F) << "soft edges: half way out, half the light";
  EXPECT_TRUE(Near(Pixel(330, 300), kNavy));
  EXPECT_TRUE(Near(Pixel(470, 330), kNavy));

  // The centre is at 280 + 240 x 0.95 = 508. 495 is 7 units into the 20-unit rising half, which
  // gives about 0.35, while 505 would be bright if the band were not cut at 500.
  shine.SetEffectFactor(0.95F);  // band 488..528: only its rising half is inside
  Frame();
  EXPECT_TRUE(Near(Pixel(505, 300), Color::Black)) << "clipped to the rectangle";
  EXPECT_GT(Pixel(495, 300).r, 0.2F);

  shine.SetEffectFactor(1.0F);
  Frame();
  EXPECT_EQ(CountNot(area, kNavy), 0) << "factor 1: the band has left";
}

TEST_F(ShineEffectTest, TiltedBandAndTweenedFactor) {
  Image& panel = Box(canvas_.GetObject(), "panel", {}, {200, 100}, kNavy);
  ShineEffect& shine = panel.GetObject().AddComponent<ShineEffect>();
  shine.SetColor(Color::White);
  shine.SetWidth(0.2F);
  shine.SetAngleDegrees(30.0F);
  shine.SetEffectFactor(0.5F);  // the bright line x cos 30 + y sin 30 = 0 passes the centre
  Frame();
  EXPECT_TRUE(Near(Pixel(400, 300), Color::White, 0.05F));
  // Pixel y grows downwards, so 260 is y = +40 in the formula above: x = -40 x tan 30 = -23, which
  // is pixel 377.
  EXPECT_GT(Pixel(377, 260).r, 0.9F) << "40 units up, the line is 23 units to the left";
  // Straight above the centre, the distance to the line is 40 x sin 30 = 20 units, where little of
  // the light is left.
  EXPECT_LT(Pixel(400, 260).r, 0.25F);

  shine.SetEffectFactor(0.0F);
  // 30 frames are 0.5 s, inside the 0.85 s tween; 60 frames are 1 s, past its end.
  TweenEffectFactor(shine, 1.0F, 0.85);
  Frames(30);
  EXPECT_GT(shine.EffectFactor(), 0.0F);
  EXPECT_LT(shine.EffectFactor(), 1.0F);
  Frames(30);
  EXPECT_FLOAT_EQ(shine.EffectFactor(), 1.0F);
  shine.SetEffectFactor(2.0F);
  EXPECT_FLOAT_EQ(shine.EffectFactor(), 1.0F) << "clamped";
}

// A 1600 x 1200 screen: the canvas scales its 800 x 600 design by 2.
class UiParticleEffectTest : public UiTest {
 protected:
  UiParticleEffectTest() {
    // The UiTest constructor has already started an 800 x 600 engine. Start replaces it, so it has
    // to run before any object is created.
    Start(1600, 1200);
    Canvas& canvas = MakeCanvas("Canvas");
    group_ = &canvas.GetObject().AddComponent<CanvasGroup>();
    RectTransform& rect = RectTransform::Create("sparks", canvas.GetObject());
    rect.SetAnchoredPosition({-200, 0});
    rect_ = &rect;
    effect_ = &rect.GetObject().AddComponent<UiParticleEffect>();
    ParticleSettings settings;
    // No steady emission, no speed and a fixed lifetime: the single particle from Emit(1) stays on
    // the pivot for exactly half a second, which makes the pixels predictable.
    settings.ratePerSecond = 0.0F;
    settings.speedMin = 0.0F;
    settings.speedMax = 0.0F;
    settings.lifetimeMinSeconds = 0.5F;
    settings.lifetimeMaxSeconds = 0.5F;
    settings.startSize = 10.0F;  // design units: 20 pixels on this screen
    settings.endSize = 10.0F;
    settings.startColor = kGreen;
    settings.endColor = kGreen;
    effect_->Emitter().SetSettings(settings);
    effect_->Emitter().Emit(1);
  }

  CanvasGroup* group_ = nullptr;
  RectTransform* rect_ = nullptr;
  UiParticleEffect* effect_ = nullptr;
};

TEST_F(UiParticleEffectTest, DrawsInCanvasUnitsAtItsObject) {
  EXPECT_FALSE(effect_->RaycastTarget());
  Frame();
  EXPECT_TRUE(Near(Pixel(400, 600), kGreen)) << "the pivot, 200 design units left of the centre";
  // The 20-pixel square covers 390..410 by 590..610, so this point is near its corner and 414 is
  // outside. Drawn without the scale it would end at 405 and miss this point.
  EXPECT_TRUE(Near(Pixel(408, 608), kGreen));
  EXPECT_TRUE(Near(Pixel(414, 600), Color::Black)) << "10 units are 20 pixels";

  // The particle was emitted at the old position and is still alive, so only the object's movement
  // can bring it to 800 + 2 x 200 = 1200.
  rect_->SetAnchoredPosition({200, 0});
  Frame();
  EXPECT_TRUE(Near(Pixel(1200, 600), kGreen)) << "the particles move with the object";
  EXPECT_TRUE(Near(Pixel(400, 600), Color::Black));

  group_->SetAlpha(0.5F);
  Frame();
  EXPECT_NEAR(Pixel(1200, 600).g, 0.5F, 0.03F);
}

TEST_F(UiParticleEffectTest, AgesOnUnscaledTime) {
  Time::SetTimeScale(0.0);
  Frame();
  EXPECT_TRUE(Near(Pixel(400, 600), kGreen));
  // 40 frames are about 0.67 s of unscaled time, longer than the 0.5 s lifetime. On scaled time
  // the particle would not age at all.
  Frames(40);
  EXPECT_TRUE(effect_->Emitter().Particles().empty()) << "a paused game does not freeze menu effects";
  EXPECT_TRUE(Near(Pixel(400, 600), Color::Black));
}

}  // namespace
}  // namespace stage
