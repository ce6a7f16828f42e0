/*
 * Checks the countdowns behind timed boosters: when an effect is switched on and off, how repeated
 * use extends it and what progress is reported. ApplyBooster fires the boost callback at once, and
 * Update then moves time forward, reports progress and fires the end callback when the duration is
 * used up. A countdown is identified by booster type, effect and target together. The log is wired
 * to all three callbacks before a test body runs, so its event list gives the exact order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Strategy/Booster/TimedBoosters.h"

namespace Engine::Strategy::Booster {
namespace {

using Entities::EntityType;

// Records what a battle's control state would see: every switch-on, switch-off and progress.
struct BoosterLog {
  std::vector<std::string> events;
  std::vector<float> progress;

  // The callbacks keep a pointer to this log, so it must stay at its address for as long as the
  // boosters can call back.
  void Wire(TimedBoosters& boosters) {
    boosters.SetBoostCallback([this](IDBooster id, EntityType kind, std::int32_t amount) {
      events.push_back("on " + IDBoosterTexts().Name(id) + " " + Entities::EntityTypeNames().Name(kind) + " " +
                       std::to_string(amount));
    });
    boosters.SetTimeEndCallback([this](IDBooster id, EntityType kind) {
      events.push_back("off " + IDBoosterTexts().Name(id) + " " + Entities::EntityTypeNames().Name(kind));
    });
    // The booster type is dropped, so the progress values are only clear when a single countdown
    // runs.
    boosters.setProcessCallback([this](BoosterType, float value) { progress.push_back(value); });
  }
};

// Advances battle time in quarter seconds, which add up exactly in floating point.
void Advance(TimedBoosters& boosters, float seconds) {
  // A length that is no multiple of a quarter is rounded up: 0.3 seconds would make two updates
  // and pass 0.5.
  for (float passed = 0.0F; passed < seconds; passed += 0.25F) boosters.Update(0.25F);
}

class TimedBoostersTest : public ::testing::Test {
 protected:
  void SetUp() override { log.Wire(boosters); }

  void ApplySwordRage(std::int32_t amount = 50) {
    boosters.ApplyBooster(BoosterType::SwordRage, IDBooster::Damage, EntityType::Sword, amount, 10);
  }
  [[nodiscard]] bool SwordRageRuns() const {
    return boosters.IsCounting(BoosterType::SwordRage, IDBooster::Damage, EntityType::Sword);
  }

  TimedBoosters boosters;
  BoosterLog log;
};

// The 9.75 seconds are 39 updates and leave the effect running. The 40th reaches exactly 10 and
// ends it, so the end belongs to the update that reaches the duration and not to the one after.
TEST_F(TimedBoostersTest, SwitchesOnAtOnceAndOffAfterItsBattleTime) {
  ApplySwordRage();
  EXPECT_EQ(log.events, std::vector<std::string>{"on damage Sword 50"});
  Advance(boosters, 9.75F);
  EXPECT_TRUE(SwordRageRuns());
  Advance(boosters, 0.25F);
  EXPECT_FALSE(SwordRageRuns());
  EXPECT_EQ(log.events, (std::vector<std::string>{"on damage Sword 50", "off damage Sword"}));
}

TEST_F(TimedBoostersTest, ApplyingWhileRunningLengthensByTheFullDuration) {
  ApplySwordRage();
  Advance(boosters, 4.0F);
  ApplySwordRage(80);
  // Six of the first ten seconds are left when the second use adds ten more, which makes 16. After
  // 15.75 the effect still runs, and the next quarter ends it, 20 seconds after the first use.
  Advance(boosters, 15.75F);
  EXPECT_TRUE(SwordRageRuns());
  Advance(boosters, 0.25F);
  EXPECT_FALSE(SwordRageRuns());
  // One switch-on, with the first amount: the second use only added time.
  EXPECT_EQ(log.events, (std::vector<std::string>{"on damage Sword 50", "off damage Sword"}));
}

TEST_F(TimedBoostersTest, ApplyingAfterTheEndStartsAFreshPeriod) {
  ApplySwordRage();
  // Two seconds run past the end. They must not be charged to the next use, which again lasts its
  // full ten seconds and is switched on anew.
  Advance(boosters, 12.0F);
  ApplySwordRage();
  EXPECT_TRUE(SwordRageRuns());
  Advance(boosters, 9.75F);
  EXPECT_TRUE(SwordRageRuns());
  Advance(boosters, 0.25F);
  EXPECT_FALSE(SwordRageRuns());
  EXPECT_EQ(log.events, (std::vector<std::string>{"on damage Sword 50", "off damage Sword", "on damage Sword 50",
                                                  "off damage Sword"}));
}

TEST_F(TimedBoostersTest, ProgressGrowsToOneOverTheDuration) {
  boosters.ApplyBooster(BoosterType::Training, IDBooster::SpeedTraining, EntityType::Miner, 50, 1);
  // Six updates pass but only four values are expected, since the one-second countdown is over
  // after the fourth.
  Advance(boosters, 1.5F);
  // Reported on every update while counting, and not after the end.
  EXPECT_EQ(log.progress, (std::vector<float>{0.25F, 0.5F, 0.75F, 1.0F}));
}

// A duration of 0 must give the progress 1.0 and not the result of a division by zero. The effect
// is still switched on, and stays on until the first update.
TEST_F(TimedBoostersTest, ZeroDurationEndsOnTheFirstUpdateWithFullProgress) {
  boosters.ApplyBooster(BoosterType::StatueTurret, IDBooster::LaserAttack, EntityType::Statue, 1, 0);
  boosters.Update(0.25F);
  EXPECT_EQ(log.progress, std::vector<float>{1.0F});
  EXPECT_EQ(log.events, (std::vector<std::string>{"on laser_attack Statue 1", "off laser_attack Statue"}));
}

// Type and effect are equal here, so the target alone keeps the countdowns apart. Otherwise the
// Spear use would merely lengthen the Archer's. Both run out in the same update, and each gets its
// own switch-off.
TEST_F(TimedBoostersTest, SameEffectForTwoTargetsRunsTwoCountdowns) {
  boosters.ApplyBooster(BoosterType::RainArrow, IDBooster::Damage, EntityType::Archer, 50, 10);
  boosters.ApplyBooster(BoosterType::RainArrow, IDBooster::Damage, EntityType::Spear, 30, 10);
  Advance(boosters, 10.0F);
  EXPECT_EQ(log.events, (std::vector<std::string>{"on damage Archer 50", "on damage Spear 30", "off damage Archer",
                                                  "off damage Spear"}));
}

// StopBooster drops the countdown without firing the end callback, so a caller that stops an
// effect gets no "off" event, even after the ten seconds have passed. The first call names a
// booster that was never applied and must do nothing.
TEST_F(TimedBoostersTest, StoppingEndsWithoutSwitchingOffAndUnknownBoostersAreIgnored) {
  boosters.StopBooster(BoosterType::Griffon, IDBooster::Damage, EntityType::Giant);
  ApplySwordRage();
  boosters.StopBooster(BoosterType::SwordRage, IDBooster::Damage, EntityType::Sword);
  Advance(boosters, 11.0F);
  EXPECT_FALSE(SwordRageRuns());
  EXPECT_EQ(log.events, std::vector<std::string>{"on damage Sword 50"});
}

}  // namespace
}  // namespace Engine::Strategy::Booster
