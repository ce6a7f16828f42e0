/*
 * Checks the 2D camera's arithmetic and the parallax formula as plain values, with no engine or
 * window behind them. Viewport and orthographic size together fix the pixels per unit, and with
 * the position they fix the mapping between screen and world. Pan targets take effect through
 * Update, while SetPosition moves at once and drops the target. Bounds then limit whatever
 * position results, and that limit depends on the current view size.
 */
#include "stage/render/Camera2D.h"

#include <gtest/gtest.h>

#include <vector>

namespace stage {
namespace {

struct View {
  int widthPx;
  int heightPx;
  float orthographicSize;
  Vector2 position;
};

TEST(Camera2DTest, ScreenAndWorldConversionsRoundTrip) {
  const std::vector<View> views{
      {1280, 720, 5.0F, {0.0F, 0.0F}}, {720, 1280, 3.2F, {12.5F, -4.0F}}, {333, 101, 0.5F, {-1000.0F, 7.25F}}};
  const std::vector<Vector2> points{{0.0F, 0.0F}, {3.5F, -2.25F}, {-1001.0F, 8.0F}, {40.0F, 40.0F}};
  for (const View& view : views) {
    Camera2D camera;
    camera.SetViewport(view.widthPx, view.heightPx);
    camera.SetOrthographicSize(view.orthographicSize);
    camera.SetPosition(view.position);
    for (const Vector2 world : points) {
      const Vector2 back = camera.ScreenToWorld(camera.WorldToScreen(world));
      EXPECT_NEAR(back.x, world.x, 1e-3F);
      EXPECT_NEAR(back.y, world.y, 1e-3F);
    }
    const Vector2 centre = camera.WorldToScreen(view.position);
    EXPECT_FLOAT_EQ(centre.x, static_cast<float>(view.widthPx) / 2.0F);
    EXPECT_FLOAT_EQ(centre.y, static_cast<float>(view.heightPx) / 2.0F);
    // Screen y grows downward, so the lower left corner of the view is pixel (0, height), not (0,
    // 0).
    const Vector2 lowerLeft = camera.ScreenToWorld({0.0F, static_cast<float>(view.heightPx)});
    EXPECT_NEAR(camera.LowerLeftWorld().x, lowerLeft.x, 1e-3F);
    EXPECT_NEAR(camera.LowerLeftWorld().y, lowerLeft.y, 1e-3F);
    EXPECT_NEAR(camera.LowerLeftWorld().y, view.position.y - view.orthographicSize, 1e-4F);
  }
}

TEST(Camera2DTest, OrthographicSizeIsHalfTheViewHeightAndSetEachFrame) {
  Camera2D camera;
  camera.SetViewport(800, 600);
  for (const float size : {5.0F, 4.5F, 4.0F, 3.5F}) {
    camera.SetOrthographicSize(size);
    // At size 5 this is 600 / 10 = 60 pixels per unit. Screen row 0 lies 300 pixels above the
    // centre, and 300 / 60 gives back 5 units, the size itself.
    EXPECT_FLOAT_EQ(camera.PixelsPerUnit(), 600.0F / (2.0F * size));
    EXPECT_NEAR(camera.ScreenToWorld({400.0F, 0.0F}).y, size, 1e-4F);
    EXPECT_NEAR(camera.HalfExtents().x, size * 800.0F / 600.0F, 1e-4F);
  }
  camera.SetOrthographicSize(0.0F);
  EXPECT_GE(camera.OrthographicSize(), Camera2D::kMinOrthographicSize) << "a zero size would divide by zero";
}

TEST(Camera2DTest, PanTargetIsApproachedSmoothlyAndIndependentlyOfFrameRate) {
  Camera2D coarse;
  Camera2D fine;
  for (Camera2D* camera : {&coarse, &fine}) {
    camera->SetSmoothing(4.0F);
    camera->SetPanTarget({10.0F, 0.0F});
  }
  // Both cameras cover 0.2 seconds. A plain step of rate times time would part them: 8 for the
  // single step, but 10 * (1 - 0.8^4) = 5.9 for the four short ones.
  coarse.Update(0.2F);
  for (int i = 0; i < 4; ++i) fine.Update(0.05F);
  EXPECT_GT(coarse.Position().x, 0.0F);
  EXPECT_LT(coarse.Position().x, 10.0F);
  EXPECT_NEAR(coarse.Position().x, fine.Position().x, 1e-4F);
  for (int i = 0; i < 200; ++i) coarse.Update(0.05F);
  EXPECT_NEAR(coarse.Position().x, 10.0F, 1e-3F);

  Camera2D instant;
  instant.SetPanTarget({3.0F, 4.0F});
  instant.Update(0.0F);
  EXPECT_EQ(instant.Position(), (Vector2{3.0F, 4.0F})) << "no smoothing jumps to the target";
  instant.SetPosition({1.0F, 1.0F});
  EXPECT_FALSE(instant.PanTarget().has_value()) << "an instant move drops the pan target";
}

TEST(Camera2DTest, BoundsKeepTheViewInsideTheWorld) {
  Camera2D camera;
  camera.SetViewport(400, 200);
  camera.SetOrthographicSize(1.0F);  // the view is 4 x 2 units
  camera.SetBounds(CameraBounds{-10.0F, 10.0F, -1.0F, 5.0F});
  // The half view is 2 x 1 units, so the centre may reach x = 10 - 2 = 8 and y = -1 + 1 = 0.
  camera.SetPanTarget({50.0F, -50.0F});
  camera.Update(0.1F);
  EXPECT_FLOAT_EQ(camera.Position().x, 8.0F);
  EXPECT_FLOAT_EQ(camera.Position().y, 0.0F);
  // No Update runs before the checks, so the new size must already count in the limits. The half
  // width is now 8, which leaves x between -2 and 2 and pulls 8 back to 2. The bounds are only 6
  // high, so y goes to their middle, (-1 + 5) / 2 = 2.
  camera.SetOrthographicSize(4.0F);  // now 16 x 8: taller than the bounds
  EXPECT_FLOAT_EQ(camera.Position().y, 2.0F) << "a view larger than the bounds is centred on them";
  EXPECT_FLOAT_EQ(camera.Position().x, 2.0F);
}

TEST(ParallaxTest, LayersFollowTheCameraByTheirFactor) {
  // The camera's reference point is x = 5. At x = 15 it has moved 10, and a factor of 0.9 carries
  // the layer 9 units along. A factor of 0 leaves that axis at its start.
  const Parallax far{{0.0F, 1.0F}, {5.0F, 0.0F}, {0.9F, 0.0F}};
  const Parallax fixed{{0.0F, 1.0F}, {5.0F, 0.0F}, {0.0F, 0.0F}};
  EXPECT_EQ(far.PositionFor({5.0F, 0.0F}), (Vector2{0.0F, 1.0F}));
  EXPECT_NEAR(far.PositionFor({15.0F, 3.0F}).x, 9.0F, 1e-5F);
  EXPECT_FLOAT_EQ(far.PositionFor({15.0F, 3.0F}).y, 1.0F);
  EXPECT_EQ(fixed.PositionFor({15.0F, 3.0F}), (Vector2{0.0F, 1.0F}));
}

}  // namespace
}  // namespace stage
