/*
 * Runs the transform shortcuts on a real engine, whose Tick drives the shared tween manager
 * attached in the constructor. Most checks read a value midway with a small tolerance, then
 * compare the end exactly, since a finished tween lands on its target. The later cases cover how
 * tweens end with their object: when it is destroyed, when it goes back to its pool, or when they
 * are killed through its transform.
 */
#include <gtest/gtest.h>

#include <memory>

#include "TweenFixture.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/core/Time.h"
#include "stage/core/Transform.h"
#include "stage/tween/Sequence.h"
#include "stage/tween/TransformTweens.h"

namespace stage::testing {
namespace {

// A real engine driving the tween phase, one object to move.
class TransformTweensTest : public TweenFixture {
 protected:
  // Members are initialised in the order of their declaration, so the engine exists before the
  // object is created. Swapping the two fields would reverse that.
  TransformTweensTest() : engine_(std::make_unique<Engine>()), object_(&Object::Create("mover")) {
    TweenManager::Main().AttachTo(*engine_);
  }
  // The time scale is global, so a test that freezes it would also freeze the tests after it.
  ~TransformTweensTest() override { Time::SetTimeScale(1.0); }

  void Tick(int frames, double dtSeconds = 0.1) {
    for (int i = 0; i < frames; ++i) engine_->Tick(dtSeconds);
  }
  Transform& Mover() { return object_->GetTransform(); }

  std::unique_ptr<Engine> engine_;
  // Not owned by the fixture, which just keeps the address. It must not be used after Destroy.
  Object* object_;
};

TEST_F(TransformTweensTest, ShortcutsMoveTheirProperty) {
  Object& parent = Object::Create("parent");
  parent.GetTransform().SetLocalPosition({10.0F, 0.0F, 0.0F});
  Object& child = parent.AddChild("child");
  // The target is a world position. The child starts at world x 10 through its parent, so halfway
  // is 11; a local target would give a different value.
  TweenMove(child.GetTransform(), {12.0F, 4.0F, 0.0F}, 1.0).SetEase(Ease::Linear);
  TweenLocalMoveX(Mover(), 3.0F, 1.0).SetEase(Ease::Linear);
  TweenLocalMoveY(Mover(), -2.0F, 1.0).SetEase(Ease::Linear);
  // One number scales all three axes: from 1 to 3, halfway is 2.
  TweenScale(Mover(), 3.0F, 1.0).SetEase(Ease::Linear);
  Tick(5);
  EXPECT_NEAR(child.GetTransform().Position().x, 11.0F, 1e-4);
  EXPECT_NEAR(child.GetTransform().LocalPosition().y, 2.0F, 1e-4);
  EXPECT_NEAR(Mover().LocalPosition().x, 1.5F, 1e-4);  // both axis tweens run side by side
  EXPECT_NEAR(Mover().LocalPosition().y, -1.0F, 1e-4);
  EXPECT_NEAR(Mover().LocalScale().z, 2.0F, 1e-4);
  Tick(5);
  EXPECT_EQ(child.GetTransform().Position(), (Vector3{12.0F, 4.0F, 0.0F}));
  EXPECT_EQ(Mover().LocalScale(), (Vector3{3.0F, 3.0F, 3.0F}));
}

TEST_F(TransformTweensTest, RotationSpinsOnAcrossLoops) {
  // The waiting spinner: 360 degrees per 0.5 s, linear, without end.
  TweenRotateZ(Mover(), 360.0F, 0.5).SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
  Tick(12);
  // 1.2 s is 2.4 loops, and each loop starts where the last one ended, so the angle grows to 864
  // degrees and is not wrapped at 360.
  EXPECT_NEAR(Mover().LocalEulerAngles().z, 360.0F * 2.4F, 1e-2);
}

TEST_F(TransformTweensTest, UnscaledTweensRunWhileTheGameIsFrozen) {
  TweenLocalMove(Mover(), {1.0F, 0.0F, 0.0F}, 1.0).SetEase(Ease::Linear).SetIgnoreTimeScale(true);
  TweenScale(Mover(), 2.0F, 1.0).SetEase(Ease::Linear);
  // Stops the scaled clock alone. The move ignores the time scale and gets halfway, while the
  // scale tween stays at its start.
  Time::SetTimeScale(0.0);
  Tick(5);
  EXPECT_NEAR(Mover().LocalPosition().x, 0.5F, 1e-4);
  EXPECT_EQ(Mover().LocalScale(), Vector3::One());
}

TEST_F(TransformTweensTest, DestroyedObjectsTakeTheirTweensAlong) {
  int completions = 0;
  Tween move = TweenLocalMove(Mover(), {5.0F, 0.0F, 0.0F}, 1.0).OnComplete([&] { ++completions; });
  // The sequence is linked to the object's life explicitly, while the move above relies on the
  // shortcut's own tie to its transform.
  Sequence sequence = Sequence::Create().Append(TweenScale(Mover(), 2.0F, 1.0)).SetLink(object_->Life());
  Tick(2);
  object_->Destroy();
  // Two more seconds outlast both tweens, so the callback would have fired by now if they had been
  // left running or had been completed.
  Tick(20);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(sequence.IsActive());
  EXPECT_EQ(completions, 0);
}

TEST_F(TransformTweensTest, AnObjectBackInItsPoolIsNoLongerMoved) {
  int completions = 0;
  Tween move = TweenLocalMove(Mover(), {5.0F, 0.0F, 0.0F}, 1.0).OnComplete([&] { ++completions; });
  Tick(2);
  // Read after 0.2 s of movement and before the object goes back, so later movement by the old
  // tween would show as a difference.
  const float parkedX = Mover().LocalPosition().x;
  object_->EndUse();
  Tick(20);
  EXPECT_FALSE(move.IsActive());
  EXPECT_EQ(Mover().LocalPosition().x, parkedX);
  EXPECT_EQ(completions, 0);

  // Its next use moves again.
  object_->SetActive(true);
  TweenLocalMoveX(Mover(), 1.0F, 0.1);
  // Two ticks cover the 0.1 s tween, so x must be exactly 1. An old tween that woke with the
  // object would pull it towards 5.
  Tick(2);
  EXPECT_EQ(Mover().LocalPosition().x, 1.0F);
}

TEST_F(TransformTweensTest, KillByTransformStopsItsTweens) {
  Tween move = TweenLocalMove(Mover(), {5.0F, 0.0F, 0.0F}, 1.0);
  Tick(2);
  // Finds the tweens by the transform they move. The flag completes them, so x jumps to 5 after
  // just 0.2 s of a 1 s move.
  TweenManager::Main().Kill(&Mover(), true);
  EXPECT_EQ(Mover().LocalPosition().x, 5.0F);
  EXPECT_FALSE(move.IsActive());
}

TEST_F(TransformTweensTest, JumpAndPathMoveTheWorldPosition) {
  // A single jump of height 2 peaks at half its time, so y is 2 after five ticks and back to 0 on
  // landing.
  TweenJump(Mover(), {4.0F, 0.0F, 0.0F}, 2.0, 1, 1.0);
  Tick(5);
  EXPECT_NEAR(Mover().Position().y, 2.0F, 1e-4);
  Tick(5);
  EXPECT_EQ(Mover().Position(), (Vector3{4.0F, 0.0F, 0.0F}));
  // The path starts where the jump ended, at (4, 0, 0), though that point is not in the list: 2
  // units up and 4 across make 6. Time is spread over length, so half the time gives 3 units;
  // equal time per segment would stop at the corner.
  TweenPath(Mover(), {{4.0F, 2.0F, 0.0F}, {0.0F, 2.0F, 0.0F}}, 0.6).SetEase(Ease::Linear);
  Tick(3);  // 3 of 6 length units: 1 along the second segment
  EXPECT_NEAR(Mover().Position().x, 3.0F, 1e-4);
  EXPECT_NEAR(Mover().Position().y, 2.0F, 1e-4);
  Tick(3);
  EXPECT_EQ(Mover().Position(), (Vector3{0.0F, 2.0F, 0.0F}));
}

}  // namespace
}  // namespace stage::testing
