/*
 * Checks which events the analytics controller sends, with which parameters, and how units,
 * boosters and display names turn into tracking names. Catalogue() pairs a call with the events
 * expected from it, and one test walks the rows and compares them with what the fixture recorded.
 * The other controller tests cover what depends on state outside the call: the clock, the tutorial
 * flag, the selected empire and the registered services. Events and parameters are compared as
 * sequences, so their order is part of the contract.
 */
#include "Varnhold/Analytics/AnalyticsController.h"

#include <gtest/gtest.h>

#include <functional>

#include "AnalyticsFixture.h"
#include "Varnhold/Analytics/ConvertTotName.h"
#include "Varnhold/Analytics/Time.h"
#include "Varnhold/Manager/PlayerData/Record.h"

namespace Varnhold::Analytics::Testing {
namespace {

using Engine::Entities::EntityType;
using Engine::Strategy::BoosterType;
using Engine::Strategy::DefeatBonus;

AnalyticParameter S(const std::string& text) { return AnalyticParameter(text); }
AnalyticParameter I(std::int32_t value) { return AnalyticParameter(value); }

// Any value but 0 would do: LevelIsZeroDuringTheTutorial needs to tell the real level from the 0
// sent in the tutorial.
constexpr std::int32_t kLevel = 7;

// One operation with its expected outcome. The expectation is a function rather than a fixed list
// because some events carry the current time as their id, which is known only when the row runs.
// Rows whose id comes from the caller, or which have none, ignore the argument.
struct CatalogueRow {
  std::string label;
  std::function<void(const AnalyticsController&)> call;
  // The events expected, given the id the clock gives at the moment of the call.
  std::function<std::vector<RecordedEvent>(const std::string& now)> expected;
};

// Builds the expected track_iap event. Unlike the soft currency event it has no level, and the id
// comes before the category. The category is fixed, so a row using this helper has to pass
// "display_shop" in its call.
RecordedEvent Iap(const std::string& id, const std::string& result, const std::string& sink, const std::string& source,
                  const std::string& product, std::int32_t value, const std::string& reason) {
  return {"track_iap",
          {{"id", S(id)},
           {"category", S("display_shop")},
           {"result", S(result)},
           {"sink_type", S(sink)},
           {"source_type", S(source)},
           {"product_id", S(product)},
           {"value", I(value)},
           {"reason", S(reason)}}};
}

// Here the id comes third, after the category and the level. The level is not an argument because
// the controller adds it itself, from the value the test fixture sets.
RecordedEvent SoftCurrency(const std::string& id, const std::string& sink, const std::string& source,
                           std::int32_t value, const std::string& reason) {
  return {"track_soft_currency",
          {{"category", S("display_shop")},
           {"level", I(kLevel)},
           {"id", S(id)},
           {"sink_type", S(sink)},
           {"source_type", S(source)},
           {"value", I(value)},
           {"reason", S(reason)}}};
}

// A booster event has neither an id nor a reason, so in a combined purchase only the currency
// event carries those.
RecordedEvent Booster(const std::string& name, const std::string& result, std::int32_t value) {
  return {"track_booster",
          {{"category", S("display_shop")},
           {"level", I(kLevel)},
           {"booster_name", S(name)},
           {"result", S(result)},
           {"value", I(value)}}};
}

// The empire is "base" because the catalogue test selects none. Its place, index 3, is relied on
// by EmpireNameIsTheSelectedEmpire, so moving it means changing that test too.
RecordedEvent Upgrade(const std::string& result, const std::string& name, const std::string& sink,
                      const std::string& source, std::int32_t value) {
  return {"track_upgrade",
          {{"category", S("display_shop")},
           {"upgrade_result", S(result)},
           {"upgrade_name", S(name)},
           {"empire_name", S("base")},
           {"level", I(kLevel)},
           {"sink_type", S(sink)},
           {"source_type", S(source)},
           {"value", I(value)}}};
}

// Each row is a label for failure messages, the call, and the events it must produce. A new
// operation of the controller needs a row here, since nothing else notices that one is missing.
// Rows do not depend on each other, because the recorded events are cleared before each.
std::vector<CatalogueRow> Catalogue() {
  using C = const AnalyticsController&;
  using Events = std::vector<RecordedEvent>;
  return {
      {"click", [](C c) { c.TrackEventClick("display_menu", "Play Button"); },
       [](const std::string&) {
         // Clicks carry no level, unlike the play and "not enough" events.
         return Events{{"track_click", {{"category", S("display_menu")}, {"button_name", S("Play Button")}}}};
       }},
      {"play", [](C c) { c.TrackEventPlay("play_start"); },
       [](const std::string&) { return Events{{"track_play", {{"level", I(kLevel)}, {"result", S("play_start")}}}}; }},
      {"statistic play", [](C c) { c.TrackEventStatisticPlay("play_completed", "miner", "class_buy_done", 3); },
       [](const std::string&) {
         // The level is put first by the controller; the caller's four arguments follow in the
         // order they were passed.
         return Events{{"track_statistic_play",
                        {{"level", I(kLevel)},
                         {"result", S("play_completed")},
                         {"class_name", S("miner")},
                         {"class_result", S("class_buy_done")},
                         {"value", I(3)}}}};
       }},
      {"ad", [](C c) { c.TrackAd("display_playing", "rewarded", "ad_start"); },
       [](const std::string&) {
         return Events{{"track_ad",
                        {{"category", S("display_playing")}, {"ad_format", S("rewarded")}, {"ad_result", S("ad_start")}}}};
       }},
      {"not enough gems", [](C c) { c.TrackEventNotEnoughGems("display_shop", "Reinforcements"); },
       [](const std::string&) {
         // The event name has the singular "gem" while the method has the plural, and the recorded
         // name is what counts. The coin event below follows the same pattern.
         return Events{{"track_not_enough_gem",
                        {{"category", S("display_shop")}, {"level", I(kLevel)}, {"label", S("Reinforcements")}}}};
       }},
      {"not enough coins", [](C c) { c.TrackEventNotEnoughCoins("display_upgrade", "miner_bag"); },
       [](const std::string&) {
         return Events{{"track_not_enough_coin",
                        {{"category", S("display_upgrade")}, {"level", I(kLevel)}, {"label", S("miner_bag")}}}};
       }},
      {"not enough points", [](C c) { c.TrackEventNotEnoughPoint("display_empire", "roman"); },
       [](const std::string&) {
         return Events{{"track_not_enough_point",
                        {{"category", S("display_empire")}, {"level", I(kLevel)}, {"label", S("roman")}}}};
       }},
      {"iap has no level and puts the id first",
       [](C c) { c.TrackEventIAP("display_shop", "42", "iap_buy_done", "sink_gem", "source_booster", "griffon", 30, "r"); },
       [](const std::string&) { return Events{Iap("42", "iap_buy_done", "sink_gem", "source_booster", "griffon", 30, "r")}; }},
      {"soft currency", [](C c) { c.TrackEventSoftCurrency("display_shop", "9", "sink_free", "source_coin", 100, "r"); },
       [](const std::string&) { return Events{SoftCurrency("9", "sink_free", "source_coin", 100, "r")}; }},
      {"booster", [](C c) { c.TrackEventBooster("display_shop", "rain_arrow", "booster_used", 1); },
       [](const std::string&) { return Events{Booster("rain_arrow", "booster_used", 1)}; }},
      {"upgrade carries the empire before the level",
       [](C c) { c.TrackEventUpgrade("display_shop", "upgrade_buy_done", "miner_bag", "sink_coin", "source_upgrade", 2); },
       [](const std::string&) {
         // The method takes the result before the upgrade's name, and both are plain strings, so
         // swapped arguments would compile and show up only in this comparison.
         return Events{Upgrade("upgrade_buy_done", "miner_bag", "sink_coin", "source_upgrade", 2)};
       }},
      {"unlock", [](C c) { c.TrackEventUnlock("display_skins", "golden_knight"); },
       [](const std::string&) {
         return Events{{"track_unlock", {{"category", S("display_skins")}, {"skin_name", S("golden_knight")}}}};
       }},
      {"select", [](C c) { c.TrackEventSelect("display_skins", "golden_knight"); },
       [](const std::string&) {
         return Events{{"track_select", {{"category", S("display_skins")}, {"skin_name", S("golden_knight")}}}};
       }},
      {"latency", [](C c) { c.TrackLatency(10, 90, 40); },
       [](const std::string&) {
         // The caller passes minimum, maximum and average in that order. Three different numbers
         // are used so that a mix-up between them cannot go unnoticed.
         return Events{{"track_latency", {{"min_latency", I(10)}, {"max_latency", I(90)}, {"average_latency", I(40)}}}};
       }},
      {"pvp win", [](C c) { c.TrackPvpResult(true, 4); },
       [](const std::string&) { return Events{{"pvp_result", {{"result", S("pvp_win")}, {"match", I(4)}}}}; }},
      {"pvp lose", [](C c) { c.TrackPvpResult(false, 5); },
       [](const std::string&) { return Events{{"pvp_result", {{"result", S("pvp_lose")}, {"match", I(5)}}}}; }},
      {"server", [](C c) { c.TrackServerLogin("10.0.0.1", 35); },
       [](const std::string&) { return Events{{"track_server", {{"server_ip", S("10.0.0.1")}, {"latency", I(35)}}}}; }},
      {"gems rewarded", [](C c) { c.TrackEventGemsRewarded("display_shop", "free_gems", 5); },
       [](const std::string& now) {
         // A reward is reported as an iap event although nothing is bought. The caller gives only
         // category, product and amount; the controller fills in the result, sink, source and
         // reason, and takes the id from the clock.
         return Events{Iap(now, "iap_rewarded", "sink_rewarded_ad", "source_gem", "free_gems", 5, "hard_currency_by_ads")};
       }},
      {"coins rewarded", [](C c) { c.TrackEventCointRewarded("display_shop", 200); },
       [](const std::string& now) {
         // The coin counterpart uses the soft currency event, so it names no product and has no
         // result; the 200 coins are its value.
         return Events{SoftCurrency(now, "sink_rewarded_ad", "source_coin", 200, "soft_currency_by_ads")};
       }},
      {"booster rewarded", [](C c) { c.TrackEventBoosterRewarded("display_shop", "griffon", 1); },
       [](const std::string&) { return Events{Booster("griffon", "booster_rewarded", 1)}; }},
      {"gems buy coins share one id and one reason", [](C c) { c.TrackEventGemsBuyCoins("display_shop", "coins_pack_1", 20, 500); },
       [](const std::string& now) {
         // One purchase gives two events: first the 20 gems spent, then the 500 coins gained. Both
         // carry the same id and reason, which ties the two halves together. The source of the
         // first is an empty text, but the parameter is still sent.
         return Events{Iap(now, "iap_buy_done", "sink_gem", "", "coins_pack_1", 20, "buy_soft_currency_pack_1"),
                       SoftCurrency(now, "sink_gem", "source_coin", 500, "buy_soft_currency_pack_1")};
       }},
      {"gems buy booster", [](C c) { c.TrackEventGemsBuyBooster("display_shop", "ambush", 15, 2, "booster_by_hard_currency"); },
       [](const std::string& now) {
         // The two numbers go to different events: 15 is the price in gems and 2 the number of
         // boosters. The caller's reason appears only in the first event, since booster events
         // have no such field.
         return Events{Iap(now, "iap_buy_done", "sink_gem", "source_booster", "ambush", 15, "booster_by_hard_currency"),
                       Booster("ambush", "booster_buy_done", 2)};
       }},
      {"gems buy reinforcements keep the caller's id",
       [](C c) { c.TrackEventGemsBuyReinforcements("display_shop", "caller-id", 8, "reinforcements_by_hard_currency"); },
       [](const std::string&) {
         // The id is the caller's, so the clock's value is ignored. The product name is fixed by
         // the controller, and no second event follows.
         return Events{Iap("caller-id", "iap_buy_done", "sink_gem", "", "Reinforcements", 8, "reinforcements_by_hard_currency")};
       }},
      {"coins buy upgrade", [](C c) { c.TrackEventCoinBuyUpgrade("display_shop", "sword_helmet", 300, 3); },
       [](const std::string& now) {
         // The 300 coins spent go into the currency event and the 3 into the upgrade event. The id
         // and the reason stay with the first; the second repeats only the sink and the source.
         return Events{SoftCurrency(now, "sink_coin", "source_upgrade", 300, "upgrade_by_soft_currency"),
                       Upgrade("upgrade_buy_done", "sword_helmet", "sink_coin", "source_upgrade", 3)};
       }},
  };
}

class AnalyticsControllerTest : public AnalyticsFixture {
 protected:
  // Uses levels_ during construction, so the base fixture must have created it by the end of its
  // own constructor; SetUp() would run too late.
  AnalyticsControllerTest() { levels_->lastLevel = kLevel; }
};

TEST_F(AnalyticsControllerTest, EveryOperationSendsItsEventsWithParametersInOrder) {
  const auto& controller = AnalyticsController::GetInstance();
  for (const auto& row : Catalogue()) {
    // Adds the row's label to any failure below, which would otherwise point at the same line for
    // every row.
    SCOPED_TRACE(row.label);
    // Without this, events of earlier rows would remain and the whole-list comparison would fail
    // from the second row on.
    analytics_->events.clear();
    // Read before the call, because the clock may have moved by the time the call returns. The
    // controller must see this same time when it makes its id, so nothing that moves the clock may
    // come between the two lines.
    const std::string now = std::to_string(Time::Milliseconds());
    row.call(controller);
    EXPECT_EQ(analytics_->events, row.expected(now));
  }
}

// The operation has to read the clock once and hand the result to both events; a second read after
// the first event would give a different id. The last check keeps the test meaningful, because
// with a clock standing still two separate reads would match as well.
TEST_F(AnalyticsControllerTest, CombinedOperationsTakeOneIdAlthoughTheClockMovesBetweenEvents) {
  AnalyticsController::GetInstance().TrackEventGemsBuyCoins("display_shop", "coins_pack_2", 40, 1200);
  ASSERT_EQ(analytics_->events.size(), 2U);
  // Looks the id up by key, because it comes first in track_iap but third in track_soft_currency.
  const auto idOf = [](const RecordedEvent& event) {
    for (const auto& [key, value] : event.parameters) {
      if (key == "id") return value.GetStringValue();
    }
    return std::string();
  };
  EXPECT_EQ(idOf(analytics_->events[0]), idOf(analytics_->events[1]));
  EXPECT_NE(std::to_string(Time::Milliseconds()), idOf(analytics_->events[0])) << "the clock did move";
}

// The fixture's last level is still 7 here, so the 0 shows that the tutorial flag takes precedence
// over it. A play event has the level as its first parameter, hence front().
TEST_F(AnalyticsControllerTest, LevelIsZeroDuringTheTutorial) {
  levels_->tutorial = true;
  AnalyticsController::GetInstance().TrackEventPlay("play_completed");
  ASSERT_EQ(analytics_->events.size(), 1U);
  EXPECT_EQ(analytics_->events[0].parameters.front(), (std::pair<std::string, AnalyticParameter>{"level", I(0)}));
}

TEST_F(AnalyticsControllerTest, ClickWritesItsBreadcrumbFirst) {
  AnalyticsController::GetInstance().TrackEventClick("display_menu", "Shop Button");
  ASSERT_EQ(logger_->lines.size(), 1U);
  // Only the start and the end of the line are compared, because the source line number between
  // them changes whenever the controller's file is edited. The line ends with the method name, so
  // the breadcrumb has no message of its own.
  EXPECT_TRUE(logger_->lines[0].starts_with("AnalyticsController.cpp:")) << logger_->lines[0];
  EXPECT_TRUE(logger_->lines[0].ends_with(": TrackEventClick")) << logger_->lines[0];
}

TEST_F(AnalyticsControllerTest, WithoutServicesEventsAreDroppedAndLogged) {
  // From here on the controller finds no services. Analytics must not bring down its caller, so
  // both a single and a combined operation have to return normally, and the loss shows only in the
  // log.
  Manager::ServiceLocator::Reset();
  EXPECT_NO_THROW(AnalyticsController::GetInstance().TrackEventClick("display_menu", "Play Button"));
  EXPECT_NO_THROW(AnalyticsController::GetInstance().TrackEventGemsBuyCoins("display_shop", "coins_pack_1", 1, 2));
  EXPECT_TRUE(log_.Sink().Contains("dropped \"track_click\""));
}

TEST_F(AnalyticsControllerTest, EmpireNameIsTheSelectedEmpire) {
  Manager::Record::SetSelectedEmpire("viking");
  AnalyticsController::GetInstance().TrackEventUpgrade("display_upgrade", "upgrade_buy_done", "miner_bag", "sink_coin",
                                                       "source_upgrade", 1);
  ASSERT_EQ(analytics_->events.size(), 1U);
  // Index 3 follows the category, the result and the upgrade's name. "viking" replaces the "base"
  // seen in the catalogue, so the name is read from the record and not fixed in the controller.
  EXPECT_EQ(analytics_->events[0].parameters[3], (std::pair<std::string, AnalyticParameter>{"empire_name", S("viking")}));
}

// The same unit and skill can have different names in the two tables: Sword with skill 2 is
// "buy_speed_sword" in one and "sword_shield" in the other. A pair without a name, including a
// negative skill, gives an empty text instead of an error.
TEST(ConvertTotNameTest, UpgradeNamesFollowTheEmpireTable) {
  struct Case {
    bool roman;
    EntityType unit;
    std::int32_t skill;
    std::string name;
  };
  const std::vector<Case> cases{
      {false, EntityType::Statue, 3, "statue_unit"},     {false, EntityType::Miner, 2, "endurance"},
      {false, EntityType::Sword, 2, "buy_speed_sword"},  {false, EntityType::Archer, 1, "buy_speed_archer"},
      {false, EntityType::Spear, 3, "buy_speed_miner"},  {false, EntityType::Wizard, 0, "wizzard_minion"},
      {false, EntityType::Giant, 1, "giant_weapon"},     {false, EntityType::Catapult, 0, ""},
      {false, EntityType::Sword, 3, ""},                 {false, EntityType::Miner, -1, ""},
      {true, EntityType::Sword, 2, "sword_shield"},      {true, EntityType::Wizard, 0, "wizard_staff"},
      {true, EntityType::Catapult, 2, "catapult_fire_rate"}, {true, EntityType::Giant, 0, ""},
      {true, EntityType::Statue, 0, "statue_size"},
  };
  // Has to exist before the loop, because the message checked at the end is logged while the cases
  // run.
  stage::ScopedLogCapture log;
  for (const auto& c : cases) {
    Manager::Record::SetIsRoman(c.roman);
    EXPECT_EQ(ConvertTotName::ConvertToUpgradeName(c.unit, c.skill), c.name)
        << "roman " << c.roman << " unit " << static_cast<int>(c.unit) << " skill " << c.skill;
  }
  // The flag is static state of Record and would outlive this test, so it is set back for those
  // that follow. A failed EXPECT does not leave the function, so this line is still reached.
  Manager::Record::SetIsRoman(false);
  EXPECT_TRUE(log.Sink().Contains("ConvertToUpgradeName: no name for unit 14 skill 0"));
}

// The names follow no common rule: MinerHarder becomes "mine_harder" and the bonus SpearMen
// becomes "shield_wall". They therefore cannot be derived from the enumerators, and each needs its
// own entry.
TEST(ConvertTotNameTest, BoosterAndDefeatBonusNames) {
  const std::vector<std::pair<BoosterType, std::string>> boosters{
      {BoosterType::MinerHarder, "mine_harder"},   {BoosterType::SwordRage, "swordman_rage"},
      {BoosterType::Healer, "healer"},             {BoosterType::RainArrow, "rain_arrow"},
      {BoosterType::SpearMadness, "spear_madness"}, {BoosterType::GoldenSpear, "golden_spear"},
      {BoosterType::StatueTurret, "statue_turret"}, {BoosterType::Griffon, "griffon"},
      {BoosterType::Ambush, "ambush"},             {BoosterType::Training, "training"},
      {BoosterType::Unknown, ""},
  };
  for (const auto& [type, name] : boosters) EXPECT_EQ(ConvertTotName::ConvertToBoosterName(type), name);
  // A separate overload, chosen by the enum's type. The cast value 9 matches no known bonus and
  // must give an empty text, just as Unknown does for boosters.
  const std::vector<std::pair<DefeatBonus, std::string>> bonuses{{DefeatBonus::MinerArmy, "miner_army"},
                                                                 {DefeatBonus::Reinforcement, "reinforcement"},
                                                                 {DefeatBonus::SpearMen, "shield_wall"},
                                                                 {DefeatBonus::Giant, "giant_call"},
                                                                 {static_cast<DefeatBonus>(9), ""}};
  for (const auto& [bonus, name] : bonuses) EXPECT_EQ(ConvertTotName::ConvertToBoosterName(bonus), name);
}

TEST(ConvertTotNameTest, TrackingNamesAreLowerCaseWithUnderscores) {
  EXPECT_EQ(AnalyticsController::ConvertToTrackingName("Golden Knight"), "golden_knight");
  // Each space turns into its own underscore, so two spaces give two underscores; runs are not
  // merged. Merging them would change names for such titles.
  EXPECT_EQ(AnalyticsController::ConvertToTrackingName("Dark  Lord X"), "dark__lord_x");
  EXPECT_EQ(AnalyticsController::ConvertToTrackingName(""), "");
}

}  // namespace
}  // namespace Varnhold::Analytics::Testing
