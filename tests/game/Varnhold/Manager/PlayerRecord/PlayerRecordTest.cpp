/*
 * Checks the saved player records and the conversion events derived from them: launches, retention
 * days, booster purchases, screens and running time. Module gives access to the shared record
 * objects, and Module::Reset() drops their state in memory while the saved keys remain, which is
 * how a restart is played. Launch() runs the start-up steps in order, the fixture's analytics
 * object collects the conversion names, and TakeConversions() empties that list so each check sees
 * only what was sent since the last one. The expected days depend on the fixture clock, which
 * begins at 11:00 local time on 2026-01-01 and moves only when a test advances it.
 */
#include <gtest/gtest.h>

#include <memory>

#include "game/Varnhold/Analytics/AnalyticsFixture.h"
#include "Varnhold/Manager/PlayerRecord/ConversionApplicationOpen.h"
#include "Varnhold/Manager/PlayerRecord/ConversionTimeSpend.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerData/Record.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"

namespace Varnhold::Analytics::Testing {
namespace {

using Manager::ConversionApplicationOpen;
using Manager::Module;

// The library side of screen tracking: the stack of screens as pushed and popped.
class ScreenStack final : public Omberlyn::IAnalyticsManager {
 public:
  // Returns a finished task, so InitializeAsync can be asked for its result without running any
  // frames.
  [[nodiscard]] stage::Task<void> Initialize(float) override { return stage::Task<void>::Completed(); }
  void PushScreen(const std::string& screenName) override { screens.push_back(screenName); }
  bool PopScreen() override {
    // Popping an empty stack reports false instead of touching the vector.
    if (screens.empty()) return false;
    screens.pop_back();
    return true;
  }
  void PushParameter(const std::string&, Omberlyn::Value) override {}
  bool PopParameter(const std::string&) override { return false; }
  // Overriding some LogEvent overloads hides the others of the base class, which is why the using
  // declaration below brings them back.
  void LogEvent(const std::string&) override {}
  void LogEvent(const std::string&, Omberlyn::Parameters&) override {}
  void LogEvent(const Omberlyn::IAnalyticsEvent&) override {}
  void LogAdRevenue(Omberlyn::AdNetwork, const std::string&, double, const std::string&, Omberlyn::AdFormat,
                    const std::string&) override {}
  using IAnalyticsManager::LogEvent;

  std::vector<std::string> screens;
};

class PlayerRecordTest : public AnalyticsFixture {
 protected:
  // The "<absent>" default tells a key that was never written from one that holds an empty text.
  [[nodiscard]] static std::string Saved(std::string_view key) {
    return Manager::SaveKeys::Direct(key).GetString(key, "<absent>");
  }
  static void Save(std::string_view key, std::string_view text) {
    (void)Manager::SaveKeys::Direct(key).SetString(key, text);
  }

  // One start of the app up to the menu: the launcher's record start, then the menu arrival.
  void Launch() {
    // Reset comes first so that everything afterwards is read from the saved keys. The records are
    // initialized before the launch conversion, which works with the user's first date.
    Module::Reset();
    Module::Record().Initialize();
    Module::User().Initialize();
    ConversionApplicationOpen().Initialize();
  }
  // Exchanging with an empty list returns the names and clears them in one step, so nothing is
  // counted twice by a later call.
  [[nodiscard]] std::vector<std::string> TakeConversions() { return std::exchange(analytics_->conversions, {}); }
};

TEST_F(PlayerRecordTest, UserRecordRoundTripsWithItsMemberNamesAndOrder) {
  // Creating the user record saves it at once with its defaults. The date 0001-01-01 is the zero
  // value and stands for a first day not yet set.
  Module::Record().Initialize();
  Module::User().Initialize();
  EXPECT_EQ(Saved("UserMetadata"),
            R"({"play-pvp-count":0,"purchase-booster-by-ads-count":0,"purchase-booster-by-gem-count":0,)"
            R"("upgrade-count":0,"first-day":"0001-01-01T00:00:00"})");
  EXPECT_EQ(Saved("AdsMetadata"), "<absent>") << "the empty ads record is not written at creation";

  // Each setter saves by itself, as no separate save call follows before the stored text is
  // compared.
  Module::User().SetPlayPvPCount(2);
  Module::User().SetPurchaseBoosterByAdsCount(3);
  Module::User().SetPurchaseBoosterByGemCount(4);
  Module::User().SetUpgradeCount(11);
  Module::User().SetFirstDate(stage::DateTime::Now());
  Module::Record().SetAds({5, 0});
  EXPECT_EQ(Saved("UserMetadata"),
            R"({"play-pvp-count":2,"purchase-booster-by-ads-count":3,"purchase-booster-by-gem-count":4,)"
            R"("upgrade-count":11,"first-day":"2026-01-01T11:00:00+01:00"})");
  EXPECT_EQ(Saved("AdsMetadata"), R"({"watch-count":5,"click-count":0})");

  // Without this reset the values below could come from memory and would prove nothing about
  // loading.
  Module::Reset();
  Module::Record().Initialize();
  Module::User().Initialize();
  EXPECT_EQ(Module::User().PlayPvPCount(), 2);
  EXPECT_EQ(Module::User().UpgradeCount(), 11);
  // The clock has not moved since the date was set, so Now() is still the same instant. Both sides
  // are compared as dates, after a round trip through text with its +01:00 offset.
  EXPECT_EQ(Module::User().FirstDate(), stage::DateTime::Now());
  EXPECT_EQ(Module::Record().Ads().WatchCount, 5);
}

TEST_F(PlayerRecordTest, AbsentMembersReadAsDefaultsAndCorruptRecordsAreReplaced) {
  // A readable record with missing members keeps what it has, here 7 upgrades, and fills in zeros
  // for the rest.
  Save("UserMetadata", R"({"upgrade-count":7})");
  Save("AdsMetadata", "{not json");
  Module::Record().Initialize();
  Module::User().Initialize();
  EXPECT_EQ(Module::User().UpgradeCount(), 7);
  EXPECT_EQ(Module::User().PlayPvPCount(), 0);
  EXPECT_EQ(Module::User().FirstDate().Ticks(), 0);
  EXPECT_EQ(Module::Record().Ads().WatchCount, 0);

  Module::Reset();
  Save("UserMetadata", "[1,2");
  Module::Record().Initialize();
  Module::User().Initialize();
  // The first 18 characters are exactly the opening brace, the quoted first member name and its
  // colon, enough to tell a rewritten record from the broken text.
  EXPECT_EQ(Saved("UserMetadata").substr(0, 18), R"({"play-pvp-count":)") << "a fresh record replaced it";
  EXPECT_TRUE(log_.Sink().Contains("Replacing the unreadable saved UserMetadata"));
}

TEST_F(PlayerRecordTest, RecordDefaultsAndEmpireUnlocks) {
  EXPECT_EQ(Manager::Record::SelectedEmpire(), "base");
  EXPECT_TRUE(Manager::Record::IsBaseEmpire());
  // "roman" and the empty name count as unlocked without anything having been saved. Other names
  // need a value of their own in the preferences.
  EXPECT_TRUE(Manager::Record::IsEmpireUnlocked("roman"));
  EXPECT_TRUE(Manager::Record::IsEmpireUnlocked(""));
  // The lookup key is the name followed by "-empire-unlocked". The quote, semicolon and dashes are
  // ordinary characters in it, so setting exactly that key below unlocks exactly this name.
  EXPECT_FALSE(Manager::Record::IsEmpireUnlocked("viking'; DROP TABLE prefs; --"));
  (void)Manager::PlayerPrefs::Primary().SetInt("viking'; DROP TABLE prefs; ---empire-unlocked", 1);
  EXPECT_TRUE(Manager::Record::IsEmpireUnlocked("viking'; DROP TABLE prefs; --"));

  Manager::Record::SetSelectedEmpire("roman");
  EXPECT_FALSE(Manager::Record::IsBaseEmpire());
  Manager::Record::SetIsBaseEmpire(false);
  EXPECT_EQ(Manager::Record::SelectedEmpire(), "base") << "the setter stores base whatever the value";

  EXPECT_EQ(Manager::Record::Tutorial2BoosterMineHarderRetrack(), 0);
  Manager::Record::SetTutorial2BoosterMineHarderRetrack(1);
  // Both values are read back through SaveKeys to show that the setters reached the store under
  // these key names.
  EXPECT_EQ(Saved("SelectedEmpire"), "base");
  EXPECT_EQ(Manager::SaveKeys::Direct("Tutorial2BoosterMineHarderRetrack").GetInt("Tutorial2BoosterMineHarderRetrack", 0), 1);
}

// Two kinds of day are at work. Launch counts use 24-hour windows from the first start, while
// retention compares local calendar dates. The starts fall at 11:00, 13:00 and 15:00 on the first
// day, 11:00 and 12:00 on the second, and 12:00 on the fourth.
TEST_F(PlayerRecordTest, AppOpenConversionsOverTheFirstDays) {
  Launch();
  EXPECT_TRUE(TakeConversions().empty()) << "a fresh install's first start sends nothing";
  const std::string first = Saved("ApplicationOpenMetadata");
  const std::int32_t minutes = ConversionApplicationOpen::LaunchClockNow();
  // The record holds the first start's minute twice: as the timestamp and as the only entry in the
  // launch list.
  EXPECT_EQ(first, R"({"timestamp":)" + std::to_string(minutes) + R"(,"launch":[)" + std::to_string(minutes) + "]}");
  EXPECT_EQ(Module::User().FirstDate(), stage::DateTime::Now());

  AdvanceHours(2);
  Launch();
  EXPECT_EQ(TakeConversions(), std::vector<std::string>{"conversion_app_open_2_times_in_d1"});

  AdvanceHours(2);
  Launch();
  EXPECT_EQ(TakeConversions(), std::vector<std::string>{"conversion_app_open_3_times_in_d1"});

  // 2 + 2 + 20 hours is exactly 24 after the first start. This start opens the second window, so
  // it is not counted as a fourth one in d1.
  AdvanceHours(20);  // the next local day: its first start
  Launch();
  EXPECT_EQ(TakeConversions(), std::vector<std::string>{"retention_D1"});

  AdvanceHours(1);
  Launch();
  // This is the second start in the second window and the fifth overall, so the d2 count and both
  // totals are sent together. retention_D1 comes again because it is sent at each of the two
  // starts made that day.
  EXPECT_EQ(TakeConversions(), (std::vector<std::string>{"conversion_app_open_2_times_in_d2",
                                                        "conversion_app_open_5_times_in_first_d2",
                                                        "conversion_app_open_5_times_in_first_d3", "retention_D1"}));

  AdvanceHours(24 * 2);  // day 4, third calendar day after the first
  Launch();
  EXPECT_EQ(TakeConversions(), std::vector<std::string>{"retention_D3"});
}

TEST_F(PlayerRecordTest, StartsAcrossMidnightWithinTheFirstDayCountTogether) {
  // The clock begins at 11:00, so twelve hours lead to 23:00.
  AdvanceHours(12);  // the first start at 23:00 local
  Launch();
  (void)TakeConversions();
  AdvanceHours(2);  // 01:00 of the next calendar date, still within the first 24 hours
  Launch();
  // Retention counts calendar days, so this is already its day 1.
  EXPECT_EQ(TakeConversions(), (std::vector<std::string>{"conversion_app_open_2_times_in_d1", "retention_D1"}));
}

// The starts fall on January 2, 3, 4, 6, 11 and 12, which are days 1, 2, 3, 5, 10 and 11 after the
// first. Days 2 and 11 have no retention event, hence the empty lists.
TEST_F(PlayerRecordTest, RetentionCountsCalendarDays) {
  struct Case {
    double hoursLater;
    std::vector<std::string> sent;
  };
  // First start at 23:00 local; the next morning is already day 1.
  AdvanceHours(12);
  Launch();
  (void)TakeConversions();
  // Hours are relative to the previous case, not to the first start, so inserting or removing a
  // case shifts all later ones.
  const std::vector<Case> cases{{9, {"retention_D1"}}, {24, {}}, {24, {"retention_D3"}}, {48, {"retention_D5"}},
                                {24 * 5, {"retention_D10"}}, {24, {}}};
  for (const auto& c : cases) {
    AdvanceHours(c.hoursLater);
    Launch();
    std::vector<std::string> retention;
    for (const auto& name : TakeConversions()) {
      // Launch-count conversions can be sent by the same start and are left out here, so the case
      // depends on the calendar alone.
      if (name.starts_with("retention_")) retention.push_back(name);
    }
    EXPECT_EQ(retention, c.sent) << "after " << c.hoursLater << " more hours";
  }
}

TEST_F(PlayerRecordTest, LaunchRecordsOfTheOldClockAreRecreated) {
  Save("ApplicationOpenMetadata", R"({"timestamp":512,"launch":[512,17,900]})");
  Launch();
  const std::int32_t minutes = ConversionApplicationOpen::LaunchClockNow();
  // The old entries are discarded rather than extended: the list holds this start only. It then
  // counts as a first start, which sends nothing.
  EXPECT_EQ(Saved("ApplicationOpenMetadata"),
            R"({"timestamp":)" + std::to_string(minutes) + R"(,"launch":[)" + std::to_string(minutes) + "]}");
  EXPECT_TRUE(TakeConversions().empty());

  // Text that is not JSON is handled the same way, again without sending a conversion.
  Save("ApplicationOpenMetadata", "garbage");
  Launch();
  EXPECT_TRUE(TakeConversions().empty());
}

// Tracking reads the current count and sends only at 2, 3 and 5, so 1, 4 and 6 leave no trace. It
// has to be called after the setter, once for each new count, and the ad event precedes the gems
// event in every round.
TEST_F(PlayerRecordTest, BoosterCountConversionsAtTheTrackedCounts) {
  Module::User().Initialize();
  for (std::int32_t count = 1; count <= 6; ++count) {
    Module::User().SetPurchaseBoosterByAdsCount(count);
    Module::Tracking().TrackConversionPurchaseBoosterByAdNTimes();
    Module::User().SetPurchaseBoosterByGemCount(count);
    Module::Tracking().TrackConversionPurchaseBoosterByGemsNTimes();
  }
  EXPECT_EQ(TakeConversions(),
            (std::vector<std::string>{"conversion_buy_booster_by_ad_2_times", "conversion_buy_booster_by_gems_2_times",
                                      "conversion_buy_booster_by_ad_3_times", "conversion_buy_booster_by_gems_3_times",
                                      "conversion_buy_booster_by_ad_5_times", "conversion_buy_booster_by_gems_5_times"}));
}

TEST_F(PlayerRecordTest, ScreensAreTrackedOnlyOnceTheManagerIsSetAndPopAllPopsOnce) {
  auto stack = std::make_shared<ScreenStack>();
  // These calls come before a manager is set. They are dropped and not queued, as the empty stack
  // after InitializeAsync shows.
  Module::Tracking().ScreenPush("display_menu");
  Module::Tracking().ScreenPop();
  EXPECT_TRUE(Module::Tracking().InitializeAsync(stack).Result());
  EXPECT_TRUE(stack->screens.empty());
  for (const char* screen : {"display_menu", "display_shop", "display_settings"}) Module::Tracking().ScreenPush(screen);
  Module::Tracking().ScreenPopAll();
  // Three screens were pushed and only the last is gone, so ScreenPopAll removes one screen.
  EXPECT_EQ(stack->screens, (std::vector<std::string>{"display_menu", "display_shop"}));
}

TEST_F(PlayerRecordTest, TimeSpentConversionsFollowTheRunningTime) {
  stage::Engine engine;
  auto& timer = stage::Object::Create("ConversionTimeSpend").AddComponent<Manager::ConversionTimeSpend>();
  timer.Initialize();
  // Sixteen minutes in steps of one second pass both marks, at 600 and 900 seconds, with a minute
  // to spare. The clock moves together with the engine tick so that the two agree on the elapsed
  // time.
  for (int second = 0; second < 16 * 60; ++second) {
    clock_.Advance(1.0);
    engine.Tick(1.0);
  }
  // Comparing the whole list also shows that neither event is repeated in later ticks.
  EXPECT_EQ(TakeConversions(),
            (std::vector<std::string>{"conversion_10_min_time_spend", "conversion_15_min_time_spend"}));
}

}  // namespace
}  // namespace Varnhold::Analytics::Testing
