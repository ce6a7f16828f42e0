// Playback of one track: completions at the end of every pass, events on every pass (also many
// passes in one update), the play window and start offset, handlers that change the track from
// inside a notification, and the pose it leaves on a skeleton.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <cmath>
#include <functional>
#include <limits>

#include "AnimTestSupport.h"
#include "stage/anim/Skeleton.h"
#include "stage/base/Log.h"

namespace stage {
namespace {

using testing::FixtureData;
using testing::Recorder;
using Raised = std::vector<std::string>;

class AnimationStateTest : public ::testing::Test {
 protected:
  std::shared_ptr<const SkeletonData> data_ = FixtureData();
  AnimationState state_{data_};
  Recorder recorder_{state_};
};

struct PassCase {
  const char* name;
  bool loop;
  std::vector<float> deltas;
  Raised expected;
};

class PassTest : public AnimationStateTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(PassTest, RaisesEventsAndCompletionsInTimeOrder) {
  const PassCase& c = GetParam();
  ASSERT_NE(state_.SetAnimation("Idle", c.loop), nullptr);
  for (const float delta : c.deltas) state_.Update(delta);
  EXPECT_EQ(recorder_.log, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Idle, PassTest,
    ::testing::Values(
        PassCase{"LoopInSmallSteps",
                 true,
                 {0.25F, 0.25F, 0.25F, 0.25F, 0.25F, 0.25F, 0.25F},
                 {"step:Idle", "hit:Idle", "complete:Idle", "step:Idle", "hit:Idle"}},
        // 2.7 s at once: three starts, three hits, two completions, in the order they happened.
        PassCase{"SeveralLoopsInOneUpdate",
                 true,
                 {2.7F},
                 {"step:Idle", "hit:Idle", "complete:Idle", "step:Idle", "hit:Idle", "complete:Idle", "step:Idle",
                  "hit:Idle"}},
        // Updates ending exactly on an event or a loop boundary raise each once, in the later update
        // (the end of a pass excepted: it completes in the update that reaches it).
        PassCase{"BoundariesRaiseOnce",
                 true,
                 {0.5F, 0.5F, 0.5F, 0.5F},
                 {"step:Idle", "hit:Idle", "complete:Idle", "step:Idle", "hit:Idle", "complete:Idle"}},
        PassCase{
            "NonLoopingCompletesOnceAndStops", false, {0.75F, 0.75F, 5.0F}, {"step:Idle", "hit:Idle", "complete:Idle"}},
        PassCase{"NonLoopingLongUpdate", false, {10.0F}, {"step:Idle", "hit:Idle", "complete:Idle"}},
        PassCase{"NothingForBadDeltas", true, {0.0F, -1.0F, std::numeric_limits<float>::quiet_NaN()}, {}}),
    [](const ::testing::TestParamInfo<PassCase>& info) { return info.param.name; });

TEST_F(AnimationStateTest, EventAtTheVeryEndBelongsToThePassThatEnds) {
  state_.SetAnimation("Finish", true);
  state_.Update(0.5F);
  EXPECT_TRUE(recorder_.Take().empty());
  state_.Update(0.5F);
  EXPECT_EQ(recorder_.Take(), (Raised{"hit:Finish", "complete:Finish"}));
  state_.Update(2.0F);
  EXPECT_EQ(recorder_.Take(), (Raised{"hit:Finish", "complete:Finish", "hit:Finish", "complete:Finish"}));
}

TEST_F(AnimationStateTest, PlayWindowLoopsInsideItsRangeOnly) {
  TrackEntry* entry = state_.SetAnimation("Victory", true);
  ASSERT_NE(entry, nullptr);
  entry->SetAnimationStart(1.0F);
  entry->SetAnimationEnd(2.0F);
  state_.Update(0.25F);
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 1.25F);
  state_.Update(2.0F);
  // Only the hit at 1.5 s lies in the window; each pass of one second completes.
  EXPECT_EQ(recorder_.Take(), (Raised{"hit:Victory", "complete:Victory", "hit:Victory", "complete:Victory"}));
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 1.25F);
  EXPECT_EQ(entry->CompletedPasses(), 2);
}

TEST_F(AnimationStateTest, StartOffsetSkipsWhatComesBeforeIt) {
  TrackEntry* entry = state_.SetAnimation("Idle", false);
  entry->SetTrackTime(0.2F);
  state_.Update(0.2F);
  EXPECT_TRUE(recorder_.Take().empty()) << "the step at 0 s lies before the offset";
  EXPECT_FLOAT_EQ(entry->AnimationTime(), 0.4F);
  state_.Update(0.6F);
  EXPECT_EQ(recorder_.Take(), (Raised{"hit:Idle", "complete:Idle"}));
}

TEST_F(AnimationStateTest, CompletionHandlerStartingAnotherAnimationStopsTheOldOne) {
  ScopedConnection chain = state_.Complete().Connect([this](const TrackEntry& entry) {
    if (entry.AnimationName() == "Idle") state_.SetAnimation("Attack", false);
  });
  state_.SetAnimation("Idle", true);
  state_.Update(2.7F);
  // The rest of the long update belongs to Idle's later passes, which are gone with it.
  EXPECT_EQ(recorder_.Take(), (Raised{"step:Idle", "hit:Idle", "complete:Idle"}));
  ASSERT_NE(state_.Current(), nullptr);
  EXPECT_EQ(state_.Current()->AnimationName(), "Attack");
  EXPECT_FLOAT_EQ(state_.Current()->TrackTime(), 0.0F) << "the new entry starts counting at the next update";
  state_.Update(0.6F);
  EXPECT_EQ(recorder_.Take(), (Raised{"hit:Attack", "complete:Attack"}));
}

TEST_F(AnimationStateTest, HandlerRestartingTheSameAnimationRunsItAgainInFull) {
  int restarts = 0;
  ScopedConnection again = state_.Complete().Connect([&](const TrackEntry&) {
    if (++restarts < 3) state_.SetAnimation("Attack", false);
  });
  state_.SetAnimation("Attack", false);
  for (int i = 0; i < 10; ++i) state_.Update(0.2F);
  EXPECT_EQ(recorder_.Take(), (Raised{"hit:Attack", "complete:Attack", "hit:Attack", "complete:Attack", "hit:Attack",
                                      "complete:Attack"}));
}

TEST_F(AnimationStateTest, EventHandlerMayClearTracksOrSwitchSkin) {
  Skeleton skeleton(data_);
  ScopedConnection clear = state_.EventRaised().Connect([&](const TrackEntry&, const std::string& name) {
    if (name != "hit") return;
    EXPECT_TRUE(skeleton.SetSkin("Enemy"));
    state_.ClearTracks();
  });
  state_.SetAnimation("Idle", true);
  state_.Update(3.0F);
  EXPECT_EQ(recorder_.Take(), (Raised{"step:Idle", "hit:Idle"}));
  EXPECT_EQ(state_.Current(), nullptr);
  EXPECT_EQ(skeleton.SkinName(), "Enemy");
  state_.Update(1.0F);
  EXPECT_TRUE(recorder_.Take().empty());
}

TEST_F(AnimationStateTest, MissingAnimationIsReportedAndTheTrackKeepsPlaying) {
  ScopedLogCapture capture;
  state_.SetAnimation("Idle", true);
  EXPECT_EQ(state_.SetAnimation("Healing", false), nullptr);
  EXPECT_TRUE(capture.Sink().Contains("Skeletons/Fixture: no animation \"Healing\""));
  ASSERT_NE(state_.Current(), nullptr);
  EXPECT_EQ(state_.Current()->AnimationName(), "Idle");
}

TEST_F(AnimationStateTest, QueriesDurationAndPresence) {
  EXPECT_TRUE(state_.HasAnimation("Victory"));
  EXPECT_FALSE(state_.HasAnimation("victory"));
  EXPECT_FLOAT_EQ(state_.DurationSeconds("Victory"), 3.0F);
  EXPECT_FLOAT_EQ(state_.DurationSeconds("Attack"), 0.6F) << "the last key sets the length";
  EXPECT_FLOAT_EQ(state_.DurationSeconds("Missing"), 0.0F);
}

TEST_F(AnimationStateTest, ZeroLengthWindowCompletesOnceEvenWhenLooping) {
  TrackEntry* entry = state_.SetAnimation("Victory", true);
  entry->SetAnimationStart(2.0F);
  entry->SetAnimationEnd(2.0F);
  state_.Update(1.0F);
  state_.Update(1.0F);
  EXPECT_EQ(recorder_.Take(), (Raised{"complete:Victory"}));
}

TEST_F(AnimationStateTest, NewDataClearsTheTrackAndKeepsListeners) {
  state_.SetAnimation("Idle", true);
  state_.SetData(FixtureData());
  EXPECT_EQ(state_.Current(), nullptr);
  state_.SetAnimation("Attack", false);
  state_.Update(1.0F);
  EXPECT_EQ(recorder_.Take(), (Raised{"hit:Attack", "complete:Attack"}));
}

TEST_F(AnimationStateTest, ApplyPosesFromTheCurrentEntry) {
  Skeleton skeleton(data_);
  state_.SetAnimation("Attack", false);
  state_.Update(0.3F);
  state_.Apply(skeleton);
  EXPECT_FLOAT_EQ(skeleton.Bones()[1].rotationDegrees, 135.0F);
  state_.Update(5.0F);
  state_.Apply(skeleton);
  EXPECT_FLOAT_EQ(skeleton.Bones()[1].rotationDegrees, 180.0F) << "a finished animation holds its last pose";
}

// What a pose is made of, exactly: a pose worked out later must not differ in the last bit.
std::vector<std::string> PoseOf(const Skeleton& skeleton) {
  std::vector<std::string> pose;
  for (const BonePose& bone : skeleton.Bones()) {
    const Affine2D& w = bone.world;
    pose.push_back(fmt::format("{} {} {} {} {} | {} {} {} {} {} {}", bone.position.x, bone.position.y,
                               bone.rotationDegrees, bone.scale.x, bone.scale.y, w.a, w.b, w.c, w.d, w.tx, w.ty));
  }
  for (const SlotPose& slot : skeleton.Slots()) {
    pose.push_back(fmt::format("{} {} {} {} {} {}", slot.color.r, slot.color.g, slot.color.b, slot.color.a,
                               slot.attachmentName, static_cast<const void*>(slot.attachment)));
  }
  return pose;
}

using PoseStep = std::function<void(Skeleton&, AnimationState&)>;

PoseStep Play(float seconds) {
  return [seconds](Skeleton& skeleton, AnimationState& state) {
    state.Update(seconds);
    state.Apply(skeleton);
  };
}

struct LaterPoseCase {
  const char* name;
  std::vector<PoseStep> steps;
  // The state plays an equal copy of the skeleton's data rather than the same one.
  bool otherData = false;
};

// The skeleton works a pose out only when it is read or changed; read after every step instead,
// the same steps must leave the same pose.
TEST(AnimationStatePoseTest, PoseWorkedOutLaterIsThePoseWorkedOutAtOnce) {
  const auto swapped = FixtureData();
  const std::vector<LaterPoseCase> cases = {
      {"posed", {Play(0.6F)}},
      {"posed twice", {Play(0.3F), Play(0.3F)}},
      {"track cleared",
       {Play(0.6F),
        [](Skeleton& s, AnimationState& a) {
          a.ClearTracks();
          a.Apply(s);
        }}},
      {"skin changed", {Play(0.6F), [](Skeleton& s, AnimationState&) { s.SetSkin("Enemy"); }}},
      {"slot changed", {Play(0.6F), [](Skeleton& s, AnimationState&) { s.SetAttachment(1, "fist"); }}},
      {"bone moved",
       {Play(0.6F),
        [](Skeleton& s, AnimationState&) {
          s.Bones()[1].rotationDegrees = 10.0F;
          s.UpdateWorldTransform();
        }}},
      {"set up again", {Play(0.6F), [](Skeleton& s, AnimationState&) { s.SetToSetupPose(); }}},
      {"data swapped", {Play(0.6F), [swapped](Skeleton& s, AnimationState&) { s.SetData(swapped); }}},
      {"another data's animation", {Play(0.6F)}, true},
  };
  for (const LaterPoseCase& c : cases) {
    SCOPED_TRACE(c.name);
    const auto data = FixtureData();
    std::vector<std::string> poses[2];
    for (const bool readEachStep : {false, true}) {
      Skeleton skeleton(data);
      AnimationState state(c.otherData ? FixtureData() : data);
      state.SetAnimation("Poses", false);
      for (const PoseStep& step : c.steps) {
        step(skeleton, state);
        if (readEachStep) (void)skeleton.Bones();
      }
      poses[readEachStep ? 1 : 0] = PoseOf(skeleton);
    }
    EXPECT_EQ(poses[0], poses[1]);
  }
  // And the pose is the animation's: the arm keyed at 0.6 s over its setup pose.
  const auto data = FixtureData();
  Skeleton skeleton(data);
  AnimationState state(data);
  state.SetAnimation("Poses", false);
  Play(0.6F)(skeleton, state);
  EXPECT_NEAR(skeleton.Bones()[1].rotationDegrees, 144.0F, 1e-3F);
  EXPECT_EQ(skeleton.Slots()[1].attachmentName, "open");
}

}  // namespace
}  // namespace stage
