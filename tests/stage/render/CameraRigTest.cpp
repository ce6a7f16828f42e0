// The camera rig on a live engine: weighted following with per-axis influence, smoothing that does
// not depend on the frame rate, the animated orthographic size, bounds and the instant move.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/render/CameraRig.h"
#include "stage/render/NullBackend.h"
#include "stage/render/RenderSystem.h"
#include "stage/tween/TweenManager.h"

namespace stage {
namespace {

// 800 x 600 with orthographic size 5: the view is 13.33 x 10 units.
class CameraRigTest : public ::testing::Test {
 protected:
  // The tween manager is shared by the whole process while the engine is new for each test, so it
  // has to be attached again here. Without it AnimateOrthoSize would have nothing to drive it from
  // the engine's ticks.
  CameraRigTest() {
    system_->AttachTo(*engine_);
    TweenManager::Main().AttachTo(*engine_);
    system_->Camera().SetOrthographicSize(5.0F);
  }
  // This body runs before the members are destroyed, so tweens that act on the camera are killed
  // while the camera still exists, and none carries over into the next test. The update that
  // follows passes no time.
  ~CameraRigTest() override {
    TweenManager::Main().KillAll();
    TweenManager::Main().Update(0.0, 0.0);
  }
  CameraRigTest(const CameraRigTest&) = delete;
  CameraRigTest& operator=(const CameraRigTest&) = delete;

  // The virtual clock and the tick get the same step, so code that reads the clock and code that
  // uses the passed delta agree on the time.
  void Frames(int count, double seconds = 1.0 / 60.0) {
    for (int i = 0; i < count; ++i) {
      clock_.Clock().Advance(seconds);
      engine_->Tick(seconds);
    }
  }
  static Object& TargetAt(const char* name, float x, float y) {
    Object& target = Object::Create(name);
    target.GetTransform().SetLocalPosition({x, y, 0.0F});
    return target;
  }
  [[nodiscard]] Camera2D& Camera() const { return system_->Camera(); }

  // Members are built in this order and destroyed in reverse. The engine must exist before
  // Object::Create makes the camera object, and the render system goes away before the engine.
  ScopedVirtualClock clock_;
  ScopedLogCapture log_;
  std::unique_ptr<Engine> engine_ = std::make_unique<Engine>();
  std::unique_ptr<RenderSystem> system_ = std::make_unique<RenderSystem>(std::make_unique<NullBackend>(800, 600));
  CameraRig& rig_ = Object::Create("Camera").AddComponent<CameraRig>();
};

TEST_F(CameraRigTest, FollowsTheWeightedPositionPerAxis) {
  rig_.SetSmoothing(0.0F);
  rig_.MoveInstantly({0.0F, 1.5F});
  Object& pan = TargetAt("PanTarget", 4.0F, 3.0F);
  rig_.AddTarget(pan);
  // Targets() gives access to the stored entries, so an influence can be changed after the target
  // was added.
  rig_.Targets()[0].verticalInfluence = 0.0F;  // as the battle scene does with its pan target
  Frames(1);
  EXPECT_FLOAT_EQ(Camera().Position().x, 4.0F);
  EXPECT_FLOAT_EQ(Camera().Position().y, 1.5F) << "no vertical influence: the camera keeps its height";
  EXPECT_FLOAT_EQ(rig_.LocalY(), 1.5F);
  EXPECT_FLOAT_EQ(rig_.GetTransform().LocalPosition().x, 4.0F) << "the rig's object sits on the camera";

  Object& other = TargetAt("Other", 10.0F, -2.0F);
  rig_.AddTarget(other, 0.5F, 1.0F);
  Frames(1);
  // Each axis is a weighted mean of its own. On x this is 9 / 1.5 = 6. On y the first target
  // weighs 0, so the mean is (-2 * 1) / 1 = -2.
  EXPECT_FLOAT_EQ(Camera().Position().x, (4.0F * 1.0F + 10.0F * 0.5F) / 1.5F);
  EXPECT_FLOAT_EQ(Camera().Position().y, -2.0F) << "only the second target weighs on y";

  other.Destroy();
  // The remaining target moves on both axes, but its vertical influence is still 0. With no weight
  // left on y, the camera keeps -2 and ignores the 7.
  pan.GetTransform().SetLocalPosition({-3.0F, 7.0F, 0.0F});
  Frames(2);
  EXPECT_FLOAT_EQ(Camera().Position().x, -3.0F) << "a destroyed target drops out of the weights";
  EXPECT_FLOAT_EQ(Camera().Position().y, -2.0F);

  rig_.RemoveTarget(pan);
  pan.GetTransform().SetLocalPosition({8.0F, 0.0F, 0.0F});
  Frames(2);
  EXPECT_EQ(Camera().Position(), (Vector2{-3.0F, -2.0F})) << "no targets: the camera stays";
}

TEST_F(CameraRigTest, SmoothingGivesTheSamePathAtAnyFrameRate) {
  rig_.SetSmoothing(3.0F);
  rig_.AddTarget(TargetAt("Target", 10.0F, 0.0F));
  // An exponential approach at rate 3 leaves e^-3, about 5 percent, of the distance after one
  // second, so x is about 9.5. Each pass below runs fps frames of 1 / fps seconds, which is that
  // same second.
  const float expected = 10.0F * (1.0F - std::exp(-3.0F));
  for (const int fps : {20, 60, 144}) {
    rig_.MoveInstantly({0.0F, 0.0F});
    Frames(fps, 1.0 / fps);
    EXPECT_NEAR(Camera().Position().x, expected, 1e-3F) << fps << " frames per second";
    EXPECT_FLOAT_EQ(rig_.Position().x, Camera().Position().x);
  }
  Frames(600);
  EXPECT_NEAR(Camera().Position().x, 10.0F, 1e-3F);
}

TEST_F(CameraRigTest, OrthographicSizeIsTweenedAndANewAnimationReplacesTheOld) {
  rig_.AnimateOrthoSize(10.0F, 0.1, Ease::InOutSine);
  // Two frames are 0.033 of 0.1 seconds. Linear easing would be at 5 + 5 / 3 = 6.67 by then, while
  // the in-out sine has covered only a quarter of the way and is at 6.25.
  Frames(2);  // at most a third of the way
  EXPECT_GT(Camera().OrthographicSize(), 5.0F);
  EXPECT_LT(Camera().OrthographicSize(), 6.6F) << "in-out easing starts slower than linear";
  Frames(10);
  EXPECT_FLOAT_EQ(Camera().OrthographicSize(), 10.0F);

  rig_.AnimateOrthoSize(20.0F, 1.0, Ease::Linear);
  Frames(10);
  rig_.AnimateOrthoSize(5.0F, 0.1, Ease::InOutSine);
  // One more second is enough for the first animation to have reached 20 if it were still running,
  // so ending at 5 shows that it was replaced.
  Frames(60);
  EXPECT_FLOAT_EQ(Camera().OrthographicSize(), 5.0F) << "the longer zoom out no longer pulls";
}

TEST_F(CameraRigTest, BoundsClampFollowingMovesAndZooms) {
  rig_.SetSmoothing(0.0F);
  rig_.SetBounds(CameraBounds{0.0F, 30.0F, -5.0F, 5.0F});
  Object& target = TargetAt("Target", -20.0F, 0.0F);
  rig_.AddTarget(target);
  Frames(1);
  // The half width is 6.67 units, which leaves the centre between 6.67 and 23.33. The target is
  // placed beyond each end in turn.
  const float halfWidth = 5.0F * 800.0F / 600.0F;
  EXPECT_FLOAT_EQ(Camera().Position().x, halfWidth) << "the left edge of the view stops at the bound";
  target.GetTransform().SetLocalPosition({100.0F, 0.0F, 0.0F});
  Frames(1);
  EXPECT_FLOAT_EQ(Camera().Position().x, 30.0F - halfWidth);

  // Smoothing is switched on to show that the instant move bypasses it: the position is checked
  // without a frame in between.
  rig_.SetSmoothing(2.0F);
  rig_.MoveInstantly({-50.0F, 3.0F});
  EXPECT_FLOAT_EQ(Camera().Position().x, halfWidth) << "an instant move is clamped too";
  EXPECT_FLOAT_EQ(rig_.LocalY(), 0.0F) << "a 10-unit-high view fills the bounds' height";

  rig_.SetSmoothing(0.0F);
  // At size 10 the half width doubles to 13.33, so with the target still at x = 100 the right
  // limit becomes 30 - 13.33 = 16.67. Ten frames last longer than the 0.1 second zoom.
  rig_.AnimateOrthoSize(10.0F, 0.1, Ease::Linear);
  Frames(10);
  EXPECT_FLOAT_EQ(Camera().Position().x, 30.0F - 2.0F * halfWidth) << "the zoomed-out view stays inside";
  EXPECT_FLOAT_EQ(Camera().Position().y, 0.0F) << "a view taller than the bounds is centred on them";
  rig_.SetBounds(std::nullopt);
  // The target still stands at x = 100, so the position is read before a frame can pull the camera
  // back to it.
  rig_.MoveInstantly({-50.0F, 3.0F});
  EXPECT_FLOAT_EQ(Camera().Position().x, -50.0F);
}

TEST_F(CameraRigTest, DisablingHandsTheCameraBackAndNoRenderSystemIsHarmless) {
  rig_.SetSmoothing(0.0F);
  rig_.AddTarget(TargetAt("Target", 6.0F, 0.0F));
  Frames(1);
  rig_.SetEnabled(false);
  EXPECT_FALSE(Camera().PanTarget().has_value());
  rig_.MoveInstantly({1.0F, 0.0F});
  Frames(2);
  EXPECT_FLOAT_EQ(Camera().Position().x, 1.0F) << "a disabled rig does not follow";

  // From here on Camera() must not be called, as it dereferences system_. The rig has to cope with
  // the missing system: the animation returns an inactive handle, and the last two calls only need
  // to run through.
  system_.reset();
  EXPECT_FALSE(rig_.AnimateOrthoSize(3.0F, 0.1, Ease::Linear).IsActive());
  rig_.MoveInstantly({2.0F, 2.0F});
  Frames(1);
}

}  // namespace
}  // namespace stage
