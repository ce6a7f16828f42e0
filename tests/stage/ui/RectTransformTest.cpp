// Rectangles in a canvas: anchors, pivot, offsets, scaling from the reference resolution, and the
// link between the anchored position and the Transform.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "stage/core/Transform.h"

namespace stage {
namespace {

using namespace testing;

// Screen rectangles here are pixels with y down from the top, while anchored positions and offsets
// are canvas units with y up, so a larger anchored y gives a smaller screen y.
class RectTransformTest : public UiTest {};

struct PlacementCase {
  const char* name;
  Vector2 anchorMin;
  Vector2 anchorMax;
  Vector2 pivot;
  // Added to the span between the anchors: {-40, -60} over the full 800 x 600 gives 760 x 540.
  // With equal anchors the span is zero and this is the size itself.
  Vector2 sizeDelta;
  Vector2 anchoredPosition;
  RectF screen;  // on an 800 x 600 screen at scale 1
};

// In the top-right case the pivot lands at (800 - 10, 600 - 20) = (790, 580) with y up. It is the
// rectangle's own top-right corner, so x runs from 690 to 790 and the top lies 600 - 580 = 20
// pixels down the screen.
TEST_F(RectTransformTest, AnchorsPivotAndSizePlaceTheRectangleOnScreen) {
  const PlacementCase cases[] = {
      {"centre", {0.5F, 0.5F}, {0.5F, 0.5F}, {0.5F, 0.5F}, {100, 50}, {0, 0}, {350, 275, 100, 50}},
      {"top-right corner", {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20}, {690, 20, 100, 50}},
      {"bottom-left corner", {0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 20}, {10, 530, 100, 50}},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5F, 0.5F}, {-40, -60}, {0, 0}, {20, 30, 760, 540}},
      {"top strip", {0, 1}, {1, 1}, {0.5F, 1}, {0, 80}, {0, 0}, {0, 0, 800, 80}},
  };
  Canvas& canvas = MakeCanvas("Canvas");
  for (const PlacementCase& c : cases) {
    RectTransform& rect = RectTransform::Create(c.name, canvas.GetObject());
    rect.SetAnchors(c.anchorMin, c.anchorMax);
    rect.SetPivot(c.pivot);
    rect.SetSizeDelta(c.sizeDelta);
    rect.SetAnchoredPosition(c.anchoredPosition);
    EXPECT_EQ(rect.ScreenRect(), c.screen) << c.name;
  }
}

// The offsets place the lower-left and upper-right corners relative to their anchors. x runs from
// 10 to 800 - 30 = 770 and y from 20 to 600 - 40 = 560, which puts the top at screen y 600 - 560 =
// 40.
TEST_F(RectTransformTest, OffsetsMoveEdgesAndKeepTheOthers) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& rect = RectTransform::Create("panel", canvas.GetObject());
  rect.Stretch();
  rect.SetOffsetMin({10, 20});
  rect.SetOffsetMax({-30, -40});
  EXPECT_EQ(rect.ScreenRect(), (RectF{10, 40, 760, 540}));
  EXPECT_EQ(rect.OffsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(rect.OffsetMax(), (Vector2{-30, -40}));
  rect.SetOffsetMax({0, 0});
  EXPECT_EQ(rect.OffsetMin(), (Vector2{10, 20}));
  EXPECT_EQ(rect.Size(), (Vector2{790, 580}));
}

TEST_F(RectTransformTest, CanvasScalesFromTheReferenceHeight) {
  Start(1200, 900);
  Canvas& canvas = MakeCanvas("Canvas");
  EXPECT_FLOAT_EQ(canvas.ScaleFactor(), 1.5F);
  EXPECT_EQ(canvas.Rect().Size(), (Vector2{800, 600}));
  // The corner sits 10 units in from the top right: its right edge is at 790 x 1.5 = 1185 pixels,
  // its left edge 150 pixels before that at 1035, and its top at 10 x 1.5 = 15.
  RectTransform& rect = RectTransform::Create("corner", canvas.GetObject());
  rect.SetAnchors({1, 1}, {1, 1});
  rect.SetPivot({1, 1});
  rect.SetSizeDelta({100, 100});
  rect.SetAnchoredPosition({-10, -10});
  EXPECT_EQ(rect.ScreenRect(), (RectF{1035, 15, 150, 150}));

  // A wider screen keeps 600 units of height and gains width.
  Start(1600, 600);
  Canvas& wide = MakeCanvas("Wide");
  EXPECT_FLOAT_EQ(wide.ScaleFactor(), 1.0F);
  EXPECT_EQ(wide.Rect().Size(), (Vector2{1600, 600}));
}

TEST_F(RectTransformTest, TransformMovesReadBackAsAnchoredPosition) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& rect = RectTransform::Create("moved", canvas.GetObject());
  rect.SetAnchors({0, 0}, {0, 0});
  rect.SetAnchoredPosition({50, 60});
  Transform& transform = rect.GetTransform();
  // A relative move keeps the check independent of where the parent's local origin lies; only the
  // difference of (5, -10) has to reach the anchored position.
  transform.SetLocalPosition(transform.LocalPosition() + Vector3{5, -10, 0});
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{55, 50}));
  // World space of the UI is screen pixels with y up.
  EXPECT_EQ(transform.Position().XY(), (Vector2{55, 50}));
  transform.SetPosition({100, 100, 0});
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{100, 100}));
}

TEST_F(RectTransformTest, ReparentingKeepsTheLocalPositionWhenAsked) {
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& holder = RectTransform::Create("holder", canvas.GetObject());
  holder.SetAnchors({0, 0}, {0, 0});
  holder.SetPivot({0, 0});
  holder.SetAnchoredPosition({100, 100});
  Object& dialog = Object::Create("dialog");
  RectTransform& rect = dialog.AddComponent<RectTransform>();
  rect.SetAnchoredPosition({10, 20});
  // With false the local placement is kept and the world position changes; keeping the world
  // position instead would alter the anchored (10, 20).
  dialog.GetTransform().SetParent(&holder.GetTransform(), false);
  Frame();
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{10, 20}));
  // Centre of the 100 x 100 holder, which sits at (100, 100) from the lower-left corner.
  EXPECT_EQ(dialog.GetTransform().Position().XY(), (Vector2{160, 170}));
}

TEST_F(RectTransformTest, ScreenPointsConvertToLocalPoints) {
  Start(1200, 900);
  Canvas& canvas = MakeCanvas("Canvas");
  RectTransform& rect = RectTransform::Create("panel", canvas.GetObject());
  rect.SetSizeDelta({200, 100});
  // The panel is centred at pixel (600, 450). 30 pixels right and 15 up, at 1.5 pixels per unit,
  // are (20, 10) in local units with y up.
  const Vector2 local = rect.ScreenToLocal({600 + 30, 450 - 15});
  EXPECT_NEAR(local.x, 20.0F, 1e-3F);
  EXPECT_NEAR(local.y, 10.0F, 1e-3F);
  // Half the width is 100 units or 150 pixels, so 149 is just inside and 151 just outside.
  EXPECT_TRUE(rect.ContainsScreenPoint({600 + 149, 450}));
  EXPECT_FALSE(rect.ContainsScreenPoint({600 + 151, 450}));
  const Vector2 back = rect.LocalToScreen(local);
  EXPECT_NEAR(back.x, 630.0F, 1e-3F);
  EXPECT_NEAR(back.y, 435.0F, 1e-3F);
}

}  // namespace
}  // namespace stage
