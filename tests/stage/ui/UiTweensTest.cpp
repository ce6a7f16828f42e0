// The UI tween shortcuts move their property over time and die with their component.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "stage/tween/Sequence.h"
#include "stage/ui/CanvasGroup.h"
#include "stage/ui/UiTweens.h"

namespace stage {
namespace {

using namespace testing;

using UiTweensTest = CanvasTest;

TEST_F(UiTweensTest, FadeOfACanvasGroupRunsOnItsClockAndEndsWithACallback) {
  RectTransform& panel = RectTransform::Create("dialog", canvas_.GetObject());
  CanvasGroup& group = panel.GetObject().AddComponent<CanvasGroup>();
  group.SetAlpha(0.0F);
  bool shown = false;
  // The callback is appended after the tween, so it waits for the tween's end. 0.25 s is 15
  // frames: after 8 the fade is just past half way, and after 18 it is over.
  Sequence::Create().Append(TweenAlpha(group, 1.0F, 0.25).SetEase(Ease::InOutSine)).AppendCallback([&shown] {
    shown = true;
  });
  Frames(8, 1.0 / 60.0);
  EXPECT_GT(group.Alpha(), 0.2F);
  EXPECT_LT(group.Alpha(), 0.8F);
  EXPECT_FALSE(shown);
  Frames(10, 1.0 / 60.0);
  EXPECT_FLOAT_EQ(group.Alpha(), 1.0F);
  EXPECT_TRUE(shown);
}

TEST_F(UiTweensTest, GraphicAndRectTweensReachTheirEndsAndDieWithTheirTarget) {
  Image& image = Box(canvas_.GetObject(), "icon", {}, {100, 100}, Color::White);
  RectTransform& rect = *image.Rect();
  TweenColor(image, Color{0.7F, 0.7F, 0.7F, 0.5F}, 0.2);
  TweenAnchorPos(rect, {50, -20}, 0.2);
  TweenSizeDelta(rect, {10, 20}, 0.2);
  // 20 frames are 0.33 s, past the 0.2 s the tweens take. The exact comparisons below require each
  // tween to land on its end value, not merely close to it.
  Frames(20);
  EXPECT_EQ(image.GetColor(), (Color{0.7F, 0.7F, 0.7F, 0.5F}));
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{50, -20}));
  EXPECT_EQ(rect.SizeDelta(), (Vector2{10, 20}));

  TweenAlpha(image, 0.0F, 1.0);
  TweenAnchorPosY(rect, 300.0F, 1.0);
  Frames(2);
  // Both one-second tweens are only two frames old here, so the count can reach zero only if they
  // end with their target instead of going on to write to it.
  image.GetObject().Destroy();
  Frames(3);
  EXPECT_EQ(TweenManager::Main().ActiveCount(), 0U);
}

}  // namespace
}  // namespace stage
