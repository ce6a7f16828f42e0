// Playback of one track: completions at the end of every pass, events on every pass (also many
// passes in one update), the play window and start offset, and handlers that change the track
// from inside a notification.
#include <gtest/gtest.h>

#include <cmath>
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

}  // namespace
}  // namespace stage
