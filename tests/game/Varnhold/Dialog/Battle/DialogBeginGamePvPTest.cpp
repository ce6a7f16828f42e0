/*
 * Tests the opening banner of an online battle, which runs on two timers: one reports that the
 * player is ready, the other reveals the exit button. The tests step frames and watch callback
 * counters, the title and the journal. The frame counts fit a step of 50 ms.
 */
#include "Varnhold/Dialog/Battle/DialogBeginGamePvP.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "BattleDialogsWorld.h"
#include "stage/base/Random.h"
#include "stage/core/Time.h"
#include "stage/locale/Localization.h"

namespace Varnhold::Dialog::Testing {
namespace {

class DialogBeginGamePvPTest : public BattleDialogsTest {
 protected:
  void TearDown() override {
    // The time scale is global, so it is restored here even if a failed assertion left a test
    // early with the game frozen.
    stage::Time::SetTimeScale(1.0);
    BattleDialogsTest::TearDown();
  }
  // The banner shown with its ready action counting into `ready` and its timers started.
  DialogBeginGamePvP& Started(int& ready) {
    auto& banner = Open<DialogBeginGamePvP>();
    banner.SetTitle("Destroy the enemy statue!");
    banner.SetOnReadyCallBack([&ready] { ++ready; });
    return banner;
  }
};

TEST_F(DialogBeginGamePvPTest, ReadyComesBetweenHalfASecondAndThreeOfRealTimeEvenWithTheGameFrozen) {
  // Several seeds vary the random delay, and the bounds must hold for every one of them.
  for (const std::uint64_t seed : {1U, 7U, 42U, 1234U}) {
    const stage::ScopedRandom random(seed);
    int ready = 0;
    DialogBeginGamePvP& banner = Started(ready);
    stage::Time::SetTimeScale(0.0);
    // Nine frames make 0.45 s; the 52 below bring the total to 61 frames, or 3.05 s.
    Frames(9);  // not yet half a second
    EXPECT_EQ(ready, 0) << seed;
    EXPECT_EQ(banner.title->GetText(), "Destroy the enemy statue!");
    Frames(52);  // past three seconds
    EXPECT_EQ(ready, 1) << seed;
    EXPECT_EQ(banner.title->GetText(), stage::Localization::Main().Translate(DialogBeginGamePvP::kWaitTitle));
    stage::Time::SetTimeScale(1.0);
    banner.GetObject().Destroy();
    Frame();
  }
}

TEST_F(DialogBeginGamePvPTest, TheWayOutShowsAfterTenSecondsAndReportsItsTap) {
  int ready = 0;
  int exits = 0;
  DialogBeginGamePvP& banner = Started(ready);
  banner.SetOnExitCallBack([&exits] { ++exits; });
  // 199 frames are 9.95 s, just short of the ten; two more reach 10.05 s.
  Frames(199);
  EXPECT_FALSE(banner.exitBtn->ActiveSelf());
  Frames(2);
  ASSERT_TRUE(banner.exitBtn->ActiveSelf());
  journal_.clear();
  banner.exitBtn->GetComponent<stage::Button>()->onClick.Raise();
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(Logged("track_click category=display_pvp_playing button_name=btn_pvp_exit"));
}

TEST_F(DialogBeginGamePvPTest, ABannerTappedAwayBeforeItsTimersStillTellsTheBattleItIsReady) {
  int ready = 0;
  DialogBeginGamePvP& banner = Started(ready);
  banner.OnClickOutSide();
  Frames(8);
  ASSERT_TRUE(Showing<DialogBeginGamePvP>()) << "a tap before it has opened does nothing";
  // Opens the banner by hand, after which the same tap closes it.
  banner.DoOpen();
  banner.OnClickOutSide();
  Frames(8);
  ASSERT_FALSE(Showing<DialogBeginGamePvP>());
  Frames(260);  // past both timers
  // Exactly one: closing early must not lose the call, and the timers must not repeat it.
  EXPECT_EQ(ready, 1);
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
