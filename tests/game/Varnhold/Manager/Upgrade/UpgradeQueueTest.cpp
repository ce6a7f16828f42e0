/*
 * Exercises the queue of running upgrades, which is kept as JSON text under one preferences key.
 * Adding an entry saves the list and constructing a queue reads it back, so several tests build a
 * second queue on the same preferences to stand for a later visit. Time comes from the fixture's
 * clock_, which starts on a whole hour with local time one hour ahead of UTC. At start-up,
 * ApplyCompleted carries finished entries over to the upgrade manager.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/Varnhold/Manager/PlayerData/PlayerDataFixture.h"
#include "Varnhold/Manager/PlayerData/DefaultUpgradeManager.h"
#include "Varnhold/Manager/Upgrade/UpgradeQueue.h"
#include "stage/base/Json.h"

namespace Varnhold::Manager::Testing {
namespace {

using Engine::Entities::EntityType;

class UpgradeQueueTest : public PlayerDataTest {
 protected:
  static stage::IPreferences& Prefs() { return PlayerPrefs::Primary(); }
  static std::string Saved() { return Prefs().GetString(UpgradeQueue::kPrefKey); }
  // The entry starts at the current time of clock_, so a test that needs another start must
  // advance the clock before calling this.
  UpgradeTimingInfo Entry(EntityType kind, int index, int level, float hours) const {
    return UpgradeTimingInfo::Start(kind, index, level, hours, clock_);
  }
};

TEST_F(UpgradeQueueTest, DurationIsTwoMinutesPerUnitOfTheNextValue) {
  struct Case {
    int value, step;
    double seconds;
  };
  // The duration is (value + step) * 120 seconds: 4 + 2 gives 720. The result is a count of hours
  // in which 120 seconds is 1/30, not exact in binary, hence the tolerance.
  for (const Case c : {Case{0, 1, 120.0}, Case{4, 2, 720.0}, Case{29, 1, 3600.0}}) {
    EXPECT_NEAR(UpgradeQueue::DurationHours(c.value, c.step) * 3600.0, c.seconds, 1e-3) << c.value << "+" << c.step;
  }
}

TEST_F(UpgradeQueueTest, HoldsTwoUpgradesAndRefusesAThird) {
  UpgradeQueue queue(Prefs(), clock_);
  EXPECT_TRUE(queue.Add(Entry(EntityType::Sword, 0, 2, 0.1F)));
  EXPECT_TRUE(queue.Add(Entry(EntityType::Miner, 1, 3, 0.1F)));
  // The limit counts entries, not kinds: an Archer, which has nothing queued, is refused as well.
  // The refused Add must leave the list as it was, and removing one entry frees its slot at once.
  EXPECT_FALSE(queue.CanStartUpgrade());
  EXPECT_FALSE(queue.Add(Entry(EntityType::Archer, 0, 2, 0.1F)));
  ASSERT_EQ(queue.Entries().size(), 2U);
  EXPECT_EQ(queue.Find(EntityType::Archer, 0), nullptr);
  EXPECT_TRUE(queue.Remove(EntityType::Sword, 0));
  EXPECT_TRUE(queue.CanStartUpgrade());
}

TEST_F(UpgradeQueueTest, SavedRecordKeepsMemberOrderOffsetAndStartOrder) {
  clock_.Advance(0.25);  // a fraction of a second, written with its trailing zeros dropped
  UpgradeQueue queue(Prefs(), clock_);
  ASSERT_TRUE(queue.Add(Entry(EntityType::Spear, 3, 4, 0.25F)));
  ASSERT_TRUE(queue.Add(Entry(EntityType::Statue, 1, 0, 0.5F)));
  // The whole text is compared, so a change of member names, member order, enum numbers or time
  // format shows here. Such a change would also affect records that players already have saved.
  EXPECT_EQ(Saved(),
            R"([{"entityType":4,"skillIndex":3,"currentLevel":4,"startTime":"2026-01-01T01:00:00.25+01:00",)"
            R"("endTime":"2026-01-01T01:15:00.25+01:00","upgradeTime":0.25},)"
            R"({"entityType":8,"skillIndex":1,"currentLevel":0,"startTime":"2026-01-01T01:00:00.25+01:00",)"
            R"("endTime":"2026-01-01T01:30:00.25+01:00","upgradeTime":0.5}])");

  // A new queue sees only what was saved. Comparing the end ticks proves that the quarter second
  // survives the trip through text, and level 0 must come back as a real value.
  const UpgradeQueue reread(Prefs(), clock_);
  ASSERT_EQ(reread.Entries().size(), 2U);
  EXPECT_EQ(reread.Entries()[0].entityType, EntityType::Spear);
  EXPECT_EQ(reread.Entries()[0].endUtcTicks, queue.Entries()[0].endUtcTicks);
  EXPECT_EQ(reread.Entries()[1].currentLevel, 0);
  EXPECT_FLOAT_EQ(reread.Entries()[1].upgradeTime, 0.5F);
}

TEST_F(UpgradeQueueTest, CompletionComparesInstantsNotTheLocalClock) {
  UpgradeQueue queue(Prefs(), clock_);
  ASSERT_TRUE(queue.Add(Entry(EntityType::Giant, 2, 6, 1.0F)));
  // From +1 to -5 hours the wall clock drops by six hours while the UTC instant stays. After the
  // 30 minutes below, half of the one-hour upgrade is left, whatever local time says.
  clock_.SetLocalOffsetSeconds(-5 * 3600);  // the player flies west: the wall clock goes back
  clock_.Advance(30 * 60);
  UpgradeQueue afterFlight(Prefs(), clock_);
  EXPECT_TRUE(afterFlight.TakeCompleted().empty());
  EXPECT_EQ(afterFlight.Find(EntityType::Giant, 2)->TimeLeft(clock_), stage::TimeSpan::FromMinutes(30));
  clock_.Advance(30 * 60);
  // Exactly one hour has now passed since the start, so an entry whose end equals the present
  // instant already counts as completed.
  EXPECT_EQ(afterFlight.TakeCompleted().size(), 1U);
}

TEST_F(UpgradeQueueTest, ReadsTextsInOtherZonesAndWithoutOne) {
  ASSERT_TRUE(Prefs().SetString(UpgradeQueue::kPrefKey,
                                R"([{"entityType":1,"skillIndex":0,"currentLevel":2,"startTime":"2025-12-31T23:00:00Z",)"
                                R"("endTime":"2026-01-01T00:10:00Z","upgradeTime":0.1},)"
                                R"({"entityType":2,"skillIndex":1,"currentLevel":2,"startTime":"2026-01-01T00:30:00",)"
                                R"("endTime":"2026-01-01T01:30:00.1234567","upgradeTime":1}])"));
  const UpgradeQueue queue(Prefs(), clock_);
  ASSERT_EQ(queue.Entries().size(), 2U);
  // The clock stands at 00:00 UTC, so an end of 00:10Z is ten minutes away even though the local
  // clock shows 01:00.
  EXPECT_EQ(queue.Entries()[0].TimeLeft(clock_), stage::TimeSpan::FromMinutes(10));
  // No zone: the local wall clock, one hour ahead of UTC here.
  EXPECT_EQ(queue.Entries()[1].TimeLeft(clock_).Ticks(), stage::TimeSpan::FromMinutes(30).Ticks() + 1'234'567);
}

TEST_F(UpgradeQueueTest, UnreadableRecordsAreDroppedNotThrown) {
  const std::string good =
      R"({"entityType":3,"skillIndex":1,"currentLevel":2,"startTime":"2026-01-01T01:00:00+01:00",)"
      R"("endTime":"2026-01-01T02:00:00+01:00","upgradeTime":1})";
  struct Case {
    std::string text;
    std::size_t kept;
  };
  // Each text spoils the record in a different way: no JSON, an object instead of a list,
  // unreadable times, an unknown kind, a duplicate, and elements that are not objects. One bad
  // element must not cost the good one beside it.
  const Case cases[] = {
      {"not json", 0},
      {R"({"entityType":3})", 0},
      {"[" + good + R"(,{"entityType":3,"skillIndex":9,"startTime":"x","endTime":"y"}])", 1},
      {"[" + good + R"(,{"entityType":77,"skillIndex":0,"startTime":"2026-01-01T01:00:00Z","endTime":"2026-01-01T01:00:00Z"}])", 1},
      {"[" + good + "," + good + "]", 1},  // the same skill twice
      {"[1,\"a\",null," + good + "]", 1},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(Prefs().SetString(UpgradeQueue::kPrefKey, c.text));
    const UpgradeQueue queue(Prefs(), clock_);
    EXPECT_EQ(queue.Entries().size(), c.kept) << c.text;
    // The cleaned list is saved, so the warning is not repeated on every visit.
    EXPECT_EQ(stage::Json::parse(Saved()).size(), c.kept) << c.text;
  }
}

TEST_F(UpgradeQueueTest, MissingKeyIsAnEmptyQueueAndWritesNothing) {
  const UpgradeQueue queue(Prefs(), clock_);
  EXPECT_TRUE(queue.Entries().empty());
  // Constructing a queue may rewrite a damaged record, but with no record at all it must not
  // create the key.
  EXPECT_FALSE(Prefs().HasKey(UpgradeQueue::kPrefKey));
}

TEST_F(UpgradeQueueTest, UpgradesThatEndedWhileClosedApplyAtStartUpAcrossARestart) {
  std::unique_ptr<DefaultUpgradeManager> upgrades;
  StartService(upgrades, second_);
  {
    // This queue is gone before the restart, so ApplyCompleted can learn of the two upgrades only
    // from the preferences.
    UpgradeQueue queue(Prefs(), clock_);
    ASSERT_TRUE(queue.Add(Entry(EntityType::Archer, 1, 0, UpgradeQueue::DurationHours(0, 1))));
    ASSERT_TRUE(queue.Add(Entry(EntityType::Miner, 2, 0, 1.0F)));
  }
  // The Archer's upgrade lasts 120 seconds, so 121 ends it with a margin for float rounding, while
  // the Miner's hour is still running.
  clock_.Advance(121.0);
  StartService(upgrades, second_);
  UpgradeQueue::ApplyCompleted(Prefs(), *upgrades, clock_);

  EXPECT_EQ(upgrades->GetSkills().at(EntityType::Archer)[1], 1);
  // The unfinished upgrade leaves no trace in the skill table, not even a row of zeros.
  EXPECT_FALSE(upgrades->GetSkills().contains(EntityType::Miner));
  // ApplyCompleted also has to save the shortened list; otherwise the next start would raise the
  // Archer again.
  const UpgradeQueue left(Prefs(), clock_);
  ASSERT_EQ(left.Entries().size(), 1U);
  EXPECT_EQ(left.Entries()[0].entityType, EntityType::Miner);
  // Applied once: a second start finds nothing more to do.
  UpgradeQueue::ApplyCompleted(Prefs(), *upgrades, clock_);
  EXPECT_EQ(upgrades->GetSkills().at(EntityType::Archer)[1], 1);
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
