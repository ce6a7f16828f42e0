// The action table and the animation component over a real skeleton driven by hand: protection
// and deferral, looping, chained end callbacks, delayed ends, the game speed and missing actions.
#include "Engine/Components/SkeletonAnimation.h"

#include <gmock/gmock.h>

#include "game/Engine/WorldFixture.h"
#include "stage/anim/AnimationState.h"
#include "stage/anim/SkeletonAnimation.h"
#include "stage/anim/SkeletonData.h"

namespace Engine::testing {
namespace {

using ::testing::ElementsAre;
using Components::ActionAnimation;

// The lengths and hit times are what the tests count with: an Idle pass lasts 1 s with its hit at
// 0.5, and Attack1 lasts 0.5 s with its hit at 0.25. Fall and Healing are absent, and the
// missing-action cases depend on that, so adding them here would break those tests.
constexpr const char* kSkeleton = R"({
  "bones": [{"name": "root"}],
  "slots": [{"name": "body", "bone": "root", "attachment": "body"}],
  "events": ["hit"],
  "skins": {
    "default": {"body": {"body": {"type": "circle", "radius": 0.5, "color": "0000ff"}}},
    "Enemy0": {"body": {"body": {"type": "circle", "radius": 0.5, "color": "ff0000"}}}
  },
  "animations": {
    "Idle": {"duration": 1, "events": [{"time": 0.5, "name": "hit"}]},
    "Run": {"duration": 1},
    "Attack1": {"duration": 0.5, "events": [{"time": 0.25, "name": "hit"}]},
    "Shot": {"duration": 0.5},
    "Aim2": {"duration": 0.5},
    "Thrown": {"duration": 0.5},
    "Go back": {"duration": 1}
  }
})";

// Two components share one object: the stage skeleton plays the tracks and raises the events, and
// the component under test decides what goes on the track and which callbacks answer.
class SkeletonAnimationTest : public WorldTest {
 protected:
  // The skeleton gets its data before the component under test is added, and the entity joins the
  // world last, with the level manager already set, so the game speed and the animations are there
  // when the wiring is done.
  SkeletonAnimationTest() {
    level_ = std::make_shared<RecordingLevelManager>(&journal_);
    world_->SetLevelManager(level_);
    Sword& unit = Make<Sword>("Unit");
    skeleton_ = &unit.GetObject().AddComponent<stage::SkeletonAnimation>();
    skeleton_->SetSkeletonData(stage::SkeletonData::Parse(std::string_view(kSkeleton), "test").Value());
    animation_ = &unit.GetObject().AddComponent<Components::SkeletonAnimation>();
    world_->AddEntity(unit);
    unit_ = &unit;
  }
  // Plays the skeleton by hand, as the engine's frames would.
  void Play(float seconds) { skeleton_->Advance(seconds + 1e-4F); }
  // The text is captured by value because a callback may run long after the call that made it. It
  // also captures the fixture, so it must not outlive the test.
  Components::SkeletonAnimation::Callback Note(std::string text) {
    return [this, text] { notes_.push_back(text); };
  }

  std::shared_ptr<RecordingLevelManager> level_;
  // These three pointers own nothing. They refer to the unit and its components and are valid only
  // as long as the unit's object exists.
  stage::SkeletonAnimation* skeleton_ = nullptr;
  Components::SkeletonAnimation* animation_ = nullptr;
  Sword* unit_ = nullptr;
  Journal notes_;
};

// The numbers are pinned, so inserting an enumerator in the middle fails here. The animation name
// is looked up separately from the action's own name: GoBack plays "Go back", with a space, and
// CatapultMoveSlowly plays "Appear".
TEST(ActionAnimationTest, TheActionTableKeepsTheNumbersAndNames) {
  EXPECT_EQ(static_cast<int>(ActionAnimation::Fall), 5);
  EXPECT_EQ(static_cast<int>(ActionAnimation::Shot), 22);
  EXPECT_EQ(static_cast<int>(ActionAnimation::SlashCombo), 42);
  EXPECT_EQ(static_cast<int>(ActionAnimation::CatapultBroken), 49);
  EXPECT_EQ(Components::AnimationNameOf(ActionAnimation::GoBack), "Go back");
  EXPECT_EQ(Components::AnimationNameOf(ActionAnimation::SlashCombo), "Slash_combo");
  EXPECT_EQ(Components::AnimationNameOf(ActionAnimation::CatapultMoveSlowly), "Appear");
  EXPECT_EQ(Components::AnimationNameOf(ActionAnimation::Attack1_2), "Attack1_2");
  EXPECT_EQ(Components::ActionAnimationNames().Name(ActionAnimation::Move_slowly), "Move_slowly");
  EXPECT_TRUE(Components::IsProtectedAction(ActionAnimation::Magic2));
  EXPECT_FALSE(Components::IsProtectedAction(ActionAnimation::Healing));
}

TEST_F(SkeletonAnimationTest, AProtectedAttackDefersOtherRequestsAndKeepsItsEndAndTheirHits) {
  EXPECT_TRUE(animation_->SetAnimation(ActionAnimation::Attack1, false, Note("blow"), Note("attack over"), 0.0F));
  // False means "not started now", not "dropped": the request waits behind the attack together
  // with its callback.
  EXPECT_FALSE(animation_->SetAnimation(ActionAnimation::Idle, true, Note("idle hit"), nullptr, 0.0F));
  EXPECT_EQ(animation_->CurrentAnimation(), ActionAnimation::Attack1);
  // Playing 0.5 s passes the hit at 0.25 and the end at 0.5, so both notes arrive in that order
  // and the waiting Idle takes over. Its own hit then needs another 0.5 s.
  Play(0.5F);
  EXPECT_THAT(notes_, ElementsAre("blow", "attack over")) << "the interrupted attack still ends";
  EXPECT_EQ(animation_->CurrentAnimation(), ActionAnimation::Idle) << "the deferred request started by itself";
  Play(0.5F);
  EXPECT_THAT(notes_, ElementsAre("blow", "attack over", "idle hit")) << "and it kept its hit callback";
}

TEST_F(SkeletonAnimationTest, TheSameProtectedActionRestartsAndThrownOrATowerBreakThrough) {
  animation_->SetAnimation(ActionAnimation::Attack1, false);
  Play(0.3F);
  // The callback in this short form is the end callback, not the hit. After the restart only 0.3 s
  // of 0.5 are played, so it stays silent. Without the restart the track would stand at 0.6 s and
  // the end would have run.
  EXPECT_TRUE(animation_->SetAnimation(ActionAnimation::Attack1, false, Note("second")));
  Play(0.3F);
  EXPECT_TRUE(notes_.empty()) << "restarted from its beginning";
  EXPECT_TRUE(animation_->SetAnimation(ActionAnimation::Thrown, false));
  EXPECT_EQ(animation_->CurrentAnimation(), ActionAnimation::Thrown);

  animation_->SetAnimation(ActionAnimation::Shot, false);
  // The type is changed on a unit already in the world, and the very next request obeys it, so the
  // exemption for a tower must not depend on the type the unit was created with.
  unit_->SetType(Entities::EntityType::ArcherTower);
  EXPECT_TRUE(animation_->SetAnimation(ActionAnimation::Run, true));
}

TEST_F(SkeletonAnimationTest, ALoopAlreadyPlayingOnlyTakesTheNewHitAndStaysCurrentPastItsFirstPass) {
  EXPECT_TRUE(animation_->SetAnimation(ActionAnimation::Idle, true, Note("first hit"), Note("first pass"), 0.0F));
  // The refused request still has an effect: its hit callback replaces the first one, while the
  // null end callback leaves "first pass" in place.
  EXPECT_FALSE(animation_->SetAnimation(ActionAnimation::Idle, true, Note("second hit"), nullptr, 0.0F));
  // Each second is one pass of Idle. The first gives the new hit at 0.5 and the end at 1.0, the
  // second gives just the hit, because the end callback is used up.
  Play(1.0F);
  Play(1.0F);
  EXPECT_THAT(notes_, ElementsAre("second hit", "first pass", "second hit")) << "the end runs once";
  EXPECT_EQ(animation_->CurrentAnimation(), ActionAnimation::Idle);
  EXPECT_FALSE(animation_->SetAnimation(ActionAnimation::Idle, true)) << "a walk or idle loop is not restarted";
  EXPECT_TRUE(animation_->SetAnimation(ActionAnimation::Run, true));
}

TEST_F(SkeletonAnimationTest, EndCallbacksChainAndADelayedEndKeepsTheActionUntilItRuns) {
  // The next action is requested from inside the end callback of the one before, so the component
  // has to be finished with the old action's state before it calls out. Clearing that state
  // afterwards would wipe out Aim2.
  animation_->SetAnimation(ActionAnimation::Shot, false, [this] {
    notes_.push_back("shot over");
    animation_->SetAnimation(ActionAnimation::Aim2, false, Note("aim over"), 0.5F);
  });
  Play(0.5F);
  EXPECT_THAT(notes_, ElementsAre("shot over"));
  // This plays Aim2 to its end, but the end callback was given a delay of 0.5 s, so the action
  // stays current and nothing is noted yet.
  Play(0.5F);
  EXPECT_EQ(animation_->CurrentAnimation(), ActionAnimation::Aim2) << "until its delayed end";
  // The delay runs on the tween manager and not on the skeleton's clock. After 0.3 s it is still
  // pending; after 0.6 s it has passed 0.5, the callback runs and the current action becomes None.
  stage::TweenManager::Main().Update(0.3, 0.3);
  EXPECT_THAT(notes_, ElementsAre("shot over"));
  stage::TweenManager::Main().Update(0.3, 0.3);
  EXPECT_THAT(notes_, ElementsAre("shot over", "aim over"));
  EXPECT_EQ(animation_->CurrentAnimation(), ActionAnimation::None);
}

TEST_F(SkeletonAnimationTest, AForcedPlayDropsTheReplacedCallbacksAndGivesTheTrackBackAtItsEnd) {
  animation_->SetAnimation(ActionAnimation::Attack1, false, Note("blow"), Note("attack over"), 0.0F);
  // The attack is protected, so Run is waiting when the forced shot comes. This gives the forced
  // play two things to discard: the running callbacks and the deferred request.
  animation_->SetAnimation(ActionAnimation::Run, true, Note("run hit"), nullptr, 0.0F);
  EXPECT_TRUE(animation_->SetAnimationForce(ActionAnimation::Shot, false));
  EXPECT_EQ(animation_->CurrentAnimation(), ActionAnimation::Shot) << "past the attack's protection";
  // Half a second would cover both the attack's hit and its end, so an empty list shows that the
  // callbacks are gone and not merely late. None instead of Run shows the same for the waiting
  // request.
  Play(0.5F);
  EXPECT_TRUE(notes_.empty()) << "neither the attack's hit or end nor the waiting run belong to the shot";
  EXPECT_EQ(animation_->CurrentAnimation(), ActionAnimation::None) << "a forced one-shot ends like any other";
  EXPECT_TRUE(animation_->SetAnimationForce(ActionAnimation::Idle, true));
  Play(1.0F);
  EXPECT_EQ(animation_->CurrentAnimation(), ActionAnimation::Idle) << "a forced loop plays on";
  // The forced call returns true even when the skeleton lacks the animation, and the playing loop
  // is untouched. The ordinary call returns false in that case and runs the end callback.
  EXPECT_TRUE(animation_->SetAnimationForce(ActionAnimation::Healing, false)) << "a missing action is ignored";
  EXPECT_EQ(animation_->CurrentAnimation(), ActionAnimation::Idle);
}

TEST_F(SkeletonAnimationTest, AMissingActionIsLoggedOnceAndCompletesAtOnce) {
  // The end callback runs before the call returns, with no time played. It runs on each request,
  // while the log line is written once per action.
  EXPECT_FALSE(animation_->SetAnimation(ActionAnimation::Fall, false, Note("fallen")));
  EXPECT_FALSE(animation_->SetAnimation(ActionAnimation::Fall, false, Note("fallen again")));
  EXPECT_THAT(notes_, ElementsAre("fallen", "fallen again")) << "a battle never waits for a fall that cannot play";
  EXPECT_EQ(log_.Sink().Count("[Unit] Don't have action: Fall"), 1U);
  EXPECT_FALSE(animation_->HadAnimation(ActionAnimation::Healing));
  // The skeleton holds "Go back", so the lookup has to go through the animation name and not the
  // enumerator's name.
  EXPECT_TRUE(animation_->HadAnimation(ActionAnimation::GoBack));
  EXPECT_FLOAT_EQ(animation_->GetDuration(ActionAnimation::Attack1), 0.5F);
}

TEST_F(SkeletonAnimationTest, TheGameSpeedIsTheTimeScaleOnEveryUseAndStopRespectsProtection) {
  level_->SetGameSpeed(2.0F);
  animation_->SetAnimation(ActionAnimation::Shot, false);
  EXPECT_FLOAT_EQ(skeleton_->TimeScale(), 2.0F);
  animation_->StopAnimation();
  EXPECT_EQ(animation_->CurrentAnimation(), ActionAnimation::Shot) << "a shot is not stopped";
  // Shot lasts 0.5 s, so a full second would end it at normal speed. With speed 0 the track does
  // not advance and the action remains current.
  animation_->SetAnimationSpeed(0.0F);
  Play(1.0F);
  EXPECT_EQ(animation_->CurrentAnimation(), ActionAnimation::Shot) << "speed 0 freezes it";
  level_->SetGameSpeed(1.0F);
  animation_->SetSkin("Enemy0");
  // An unknown skin is accepted without an exception, and Skin() returns the name last asked for.
  // It is therefore no proof that the skeleton has such a skin.
  animation_->SetSkin("NoSuchSkin");
  EXPECT_EQ(animation_->Skin(), "NoSuchSkin");
}

}  // namespace
}  // namespace Engine::testing
