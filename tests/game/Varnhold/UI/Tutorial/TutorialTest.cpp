/*
 * Checks the guide that freezes the game until a named button is tapped. It puts a copy of the
 * button on top, which takes the tap and passes it on; the background then fades out, the time
 * scale returns to 1 and the waiting script goes on after a delay. The tests follow this through
 * the tap counter, the count of finished steps and the global time scale.
 */
#include "Varnhold/UI/Tutorial/Tutorial.h"

#include <gtest/gtest.h>

#include "stage/ui/UiFixture.h"
#include "Varnhold/UI/Menu/TutorialButton.h"
#include "stage/core/Time.h"

namespace Varnhold::UI {
namespace {

using stage::testing::CanvasTest;

// The middle of the 800 by 600 screen, where the Miner button lies.
constexpr stage::Vector2 kCentre{400.0F, 300.0F};

class TutorialTest : public CanvasTest {
 protected:
  TutorialTest() {
    stage::Button& miner = MakeButton(canvas_.GetObject(), "Miner", {0.0F, 0.0F}, {120.0F, 80.0F}, stage::testing::kGrey, &minerTaps_);
    auto& named = miner.GetObject().AddComponent<TutorialButton>();
    named.m_ButtonName = "Miner";
    named.m_Button = &miner;

    stage::Object& root = MakeCanvas("Tutorial", 10).GetObject();
    tutorial_ = &root.AddComponent<Tutorial>();
    stage::Image& shade = Box(root, "Background", {0.0F, 0.0F}, {800.0F, 600.0F}, stage::Color{0.0F, 0.0F, 0.0F, 0.7F});
    tutorial_->m_Background = &shade.GetObject().AddComponent<stage::CanvasGroup>();
    tutorial_->m_Background->SetAlpha(0.0F);
    stage::Image& hand = Box(root, "Hand", {0.0F, 0.0F}, {40.0F, 40.0F}, stage::Color::White);
    // The hand lies on the very spot the tests tap, so it must let taps through to the button's
    // copy.
    hand.SetRaycastTarget(false);
    tutorial_->m_Hand = &hand.GetObject();
    tutorial_->TutorialButtons = {&named};
  }

  // The count goes up only when the wait has ended, so it tells whether the script got past its
  // step.
  stage::Routine Script(const char* name) {
    co_await tutorial_->WaitButtonClicked(name);
    ++stepsDone_;
  }

  int minerTaps_ = 0;
  int stepsDone_ = 0;
  Tutorial* tutorial_ = nullptr;
};

TEST_F(TutorialTest, TheCopyTakesTheTapWhileFrozenAndTheGameRunsAgainAfterTheFadeOut) {
  // The handle turns false once the object is destroyed, which a plain pointer could not show.
  stage::Handle<stage::Object> root = &tutorial_->GetObject();
  tutorial_->Play(Script("Miner"));
  Frames(2);
  EXPECT_EQ(stage::Time::TimeScale(), 0.0);
  EXPECT_TRUE(tutorial_->Freezing());

  // Tapped before the 0.2 s fade-in has ended: the copy does what the button does.
  Tap(kCentre);
  EXPECT_EQ(minerTaps_, 1);
  EXPECT_EQ(stage::Time::TimeScale(), 0.0);
  Frames(15);
  EXPECT_EQ(stage::Time::TimeScale(), 1.0);
  EXPECT_FLOAT_EQ(tutorial_->m_Background->Alpha(), 0.0F);

  // The script goes on no sooner than 2 s after the fade.
  Frames(100);
  // At 60 frames a second these 100 frames are about 1.7 s, short of the 2 s delay; the next 30 go
  // past it.
  EXPECT_EQ(stepsDone_, 0);
  Frames(30);
  EXPECT_EQ(stepsDone_, 1);
  Frame();
  // With its script finished, the guide has removed its own object.
  EXPECT_FALSE(root);
  EXPECT_EQ(stage::Time::TimeScale(), 1.0);
}

TEST_F(TutorialTest, OnlyTheLiftedCopyRespondsWhileAButtonIsAwaited) {
  int otherTaps = 0;
  MakeButton(canvas_.GetObject(), "Other", {250.0F, 0.0F}, {120.0F, 80.0F}, stage::testing::kGrey, &otherTaps);
  tutorial_->Play(Script("Miner"));
  Frames(20);
  // The centre of the other button: 250 to the right of the middle, 400 + 250 = 650.
  Tap({650.0F, 300.0F});
  EXPECT_EQ(otherTaps, 0);
  EXPECT_EQ(stage::Time::TimeScale(), 0.0);
  Tap(kCentre);
  EXPECT_EQ(minerTaps_, 1);
  EXPECT_EQ(otherTaps, 0);
}

TEST_F(TutorialTest, ANameWithNoButtonSkipsItsStepWithoutFreezing) {
  // No entry of TutorialButtons has this name, so the wait ends at once, without the delay that
  // follows a real tap.
  tutorial_->Play(Script("Reforcement"));
  Frames(3);
  EXPECT_EQ(stepsDone_, 1);
  EXPECT_EQ(stage::Time::TimeScale(), 1.0);
}

TEST_F(TutorialTest, LeavingWhileAButtonIsAwaitedGivesTheTimeScaleBack) {
  tutorial_->Play(Script("Miner"));
  Frames(5);
  ASSERT_EQ(stage::Time::TimeScale(), 0.0);
  // Destroyed in the middle of the wait: the time scale is global and would stay 0 if the guide
  // did not restore it. The script is dropped, so its step is never counted.
  tutorial_->GetObject().Destroy();
  Frame();
  EXPECT_EQ(stage::Time::TimeScale(), 1.0);
  EXPECT_EQ(stepsDone_, 0);
}

}  // namespace
}  // namespace Varnhold::UI
