/*
 * Checks the built-in configuration texts that start-up registers: that they parse, carry the
 * members their readers need and keep to the sizes and names the game relies on. Default registers
 * everything into a new NullConfigManager and parses one key, and Require and RequireIntArray then
 * check the shape of the result. Tests add the rules that tie a table together, such as counts,
 * order and allowed names. The last test replaces the resource root to show that a failed load
 * leaves no default behind, and resets it afterwards.
 */
#include "Varnhold/Manager/Config/ConfigDefaults.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Pvp/OnlineSettings.h"
#include "stage/base/Json.h"
#include "stage/base/TempDirectory.h"
#include "stage/res/Resources.h"

namespace Varnhold::Manager {
namespace {

using stage::Json;

// Unit kinds that a record or an element may name as its type or target. A new kind has to be
// added here before a table can use it.
const std::set<std::string> kUnitTypes{"Statue", "Miner", "Sword", "Archer", "ArcherTower", "Spear", "Wizard",
                                       "Giant", "Minion", "Boss", "Healer", "SpearLegend", "Catapult"};
// Booster names, used in two ways: the booster table must cover the set exactly, and the gift
// track may hand out any of them.
const std::set<std::string> kBoosterTypes{"MinerHarder", "SwordRage", "Healer", "RainArrow", "SpearMadness",
                                          "GoldenSpear", "StatueTurret", "Griffon", "Ambush", "Training"};

// Every default as start-up registers it.
Json Default(const std::string& key) {
  NullConfigManager config;
  ConfigDefaults::Register(config);
  auto parsed = stage::ParseJson(config.GetString(key));
  EXPECT_TRUE(parsed) << key << ": " << parsed.Error();
  EXPECT_TRUE(parsed && parsed.Value().is_object()) << key;
  return parsed ? parsed.Value() : Json::object();
}

// Fails the test for every named member that is absent or not of the expected kind.
void Require(const Json& object, std::initializer_list<std::pair<const char*, Json::value_t>> members,
             const std::string& where) {
  // An ASSERT in a helper leaves just the helper, so the calling test goes on after a failure
  // here. Members beyond the listed ones are accepted.
  ASSERT_TRUE(object.is_object()) << where;
  for (const auto& [name, kind] : members) {
    const auto found = object.find(name);
    ASSERT_NE(found, object.end()) << where << " lacks \"" << name << "\"";
    // Numbers are not compared by exact type, because the parser gives non-negative integers an
    // unsigned type of their own. A member asked for as kNumber may be whole or fractional, so
    // both 1 and 1.5 pass; one asked for as kInt must be whole, so 1.5 fails.
    const bool numberKind = kind == Json::value_t::number_integer || kind == Json::value_t::number_float;
    if (numberKind) {
      EXPECT_TRUE(found->is_number()) << where << "." << name;
      if (kind == Json::value_t::number_integer) {
        EXPECT_TRUE(found->is_number_integer()) << where << "." << name;
      }
    } else {
      EXPECT_EQ(found->type(), kind) << where << "." << name;
    }
  }
}

// Short names for the member tables below. kNumber stands for any number, not strictly for a
// fractional one, because of the way Require treats it.
constexpr auto kInt = Json::value_t::number_integer;
constexpr auto kNumber = Json::value_t::number_float;
constexpr auto kText = Json::value_t::string;
constexpr auto kArray = Json::value_t::array;
constexpr auto kObject = Json::value_t::object;
constexpr auto kBool = Json::value_t::boolean;

// A wrong size is reported without stopping, so the items are still checked; a value that is not
// an array ends the helper at once.
void RequireIntArray(const Json& array, std::size_t size, const std::string& where) {
  ASSERT_TRUE(array.is_array()) << where;
  EXPECT_EQ(array.size(), size) << where;
  for (const Json& item : array) EXPECT_TRUE(item.is_number_integer()) << where;
}

// Gives the names in the order the object holds them. The expected lists below are not
// alphabetical, so comparing them relies on stage::Json keeping the order of the text.
std::vector<std::string> MemberNames(const Json& object) {
  std::vector<std::string> names;
  for (const auto& [name, value] : object.items()) names.push_back(name);
  return names;
}

// ElementsAre compares the whole list, so an added, dropped or moved member fails, unlike in
// Require, which lets extra members pass. Adding a switch to one of these texts therefore means
// adding it here, in the same place.
TEST(ConfigDefaultsTest, InlineTextsHoldExactlyTheirMembersInOrder) {
  using ::testing::ElementsAre;
  EXPECT_THAT(MemberNames(Default("function_config")),
              ElementsAre("pvp_button_in_booster_dialog", "reinforcement_popup", "blood_effect", "ads_soldiers_in_game",
                          "random_rewards_in_defeated", "hourly_gift_delay_minute", "hourly_gift_reset_hours",
                          "enemy_die_half", "enemy_delay_retreat", "gem_free_in_game"));
  EXPECT_THAT(MemberNames(Default("behavior_config_v2")),
              ElementsAre("swordman_combo", "beaten_thrown", "attack_random_y", "change_target", "miner_attack",
                          "miner_change_soldier", "recommend_booster", "create_extra_soldier"));
  EXPECT_THAT(MemberNames(Default("option_config_v2")),
              ElementsAre("show_popup_hourly", "gems_ads_button_booster_dialog", "coins_ads_button_upgrade_dialog",
                          "show_watch_more_video", "popup_vip_2x", "total_free_gems", "reset_free_gems_hour",
                          "total_free_coins", "reset_free_coins_hour", "free_coins_amounts"));
  EXPECT_THAT(MemberNames(Default("tutorial_level")), ElementsAre("use_booster_tutorial", "retreat_attack_tutorial"));
  EXPECT_THAT(MemberNames(Default("general_config")),
              ElementsAre("begin_coins", "begin_gems", "play_cost", "threshold_levels", "levelcosts", "win_rewarded",
                          "win_bonus_min_10", "win_bonus_min_5", "total_free_gems", "reset_free_gems_hour",
                          "total_free_coins", "reset_free_coins_hour", "gems_for_reinforcements"));
  EXPECT_THAT(MemberNames(Default("ads_config_v2")),
              ElementsAre("interstitial_on", "interstitial_start_game", "interstitial_end_game",
                          "interstitial_end_game_level_1", "interstitial_end_game_level_2",
                          "interstitial_end_game_level_3", "interstitial_end_game_level_win",
                          "interstitial_end_game_level_lose", "banner_on", "banner_gameplay_on"));
  EXPECT_THAT(MemberNames(Default("enemy_control")),
              ElementsAre("stronger_for_attack", "weaker_for_retreat", "weaker_for_defense", "statue_weaker_for_defense"));
  const Json general = Default("general_config");
  // The values are compared as parsed JSON, so spacing in the text does not matter but the order
  // of the items does.
  EXPECT_EQ(general["threshold_levels"], Json::parse("[5,10,20,30,1000]"));
  EXPECT_EQ(general["win_bonus_min_5"], 400);
  EXPECT_EQ(Default("option_config_v2")["free_coins_amounts"], Json::parse("[1000,2000,4000,6000,10000]"));
}

TEST(ConfigDefaultsTest, UnitRecordsCarryEveryMemberTheProvidersRead) {
  const Json creator = Default("entity_creator_v2");
  // Pairs the member name in the table with the type the record must state, since the two are
  // spelled differently: archer_tower holds the type ArcherTower.
  const std::pair<const char*, const char*> records[] = {
      {"statue", "Statue"}, {"miner", "Miner"},   {"sword", "Sword"},   {"archer", "Archer"},
      {"archer_tower", "ArcherTower"},             {"spear", "Spear"},   {"wizard", "Wizard"},
      {"giant", "Giant"},   {"minion", "Minion"}, {"boss", "Boss"},     {"healer", "Healer"},
      {"spear_legend", "SpearLegend"},             {"catapult", "Catapult"}};
  for (const auto& [member, type] : records) {
    // Checked first, and ending the test on failure, because indexing a const object with an
    // absent name is undefined.
    ASSERT_TRUE(creator.contains(member)) << member;
    const Json& record = creator[member];
    Require(record, {{"type", kText}, {"health", kInt}, {"damage", kArray}, {"damage_charge", kInt},
                     {"speed_move", kNumber}, {"speed_attack", kNumber}, {"range", kInt}, {"cost", kInt}, {"time", kInt}},
            member);
    EXPECT_EQ(record["type"], type) << member;
    // Damage is a pair of whole numbers; a single number or a list of three fails.
    RequireIntArray(record["damage"], 2, std::string(member) + ".damage");
    EXPECT_GT(record["health"].get<int>(), 0) << member;
  }
  Require(creator["mine"], {{"max_gold", kInt}, {"max_miner", kInt}, {"bag_gold", kInt}, {"gold_dig", kInt}, {"time_dig", kNumber}},
          "mine");
  Require(creator["magic_minion"], {{"minion", kInt}, {"delay", kInt}}, "magic_minion");
}

TEST(ConfigDefaultsTest, SkillTableCoversEveryUpgradableKindWithTheRowsTheUpgradeScreenShows) {
  const Json table = Default("entity_skills_v4");
  Require(table, {{"entities", kArray}}, "entity_skills_v4");
  // Effect ids that a skill element may use. The booster table has its own, different set: gold
  // and bag appear just here, for example.
  const std::set<std::string> ids{"health", "gold", "damage", "defense", "range", "bag", "speed_attack", "speed_move",
                                  "speed_buy", "minion"};
  // Number of skills for each upgradable kind. Kinds beyond these seven would pass unnoticed,
  // since the check below walks this map and not the table.
  const std::map<std::string, std::size_t> skillCounts{{"Statue", 4}, {"Miner", 4}, {"Sword", 3}, {"Archer", 2},
                                                       {"Spear", 4},  {"Wizard", 3}, {"Giant", 3}};
  std::map<std::string, Json> byType;
  for (const Json& entity : table["entities"]) {
    Require(entity, {{"type", kText}, {"skills", kArray}}, "entity");
    // Keyed by type, so if a type came twice the later entry would replace the earlier one and be
    // the one checked.
    byType[entity["type"].get<std::string>()] = entity["skills"];
  }
  for (const auto& [type, count] : skillCounts) {
    ASSERT_TRUE(byType.contains(type)) << type;
    const Json& skills = byType[type];
    // Stops the test on a wrong count, which also guarantees that skills.back() below has an
    // element to return.
    ASSERT_EQ(skills.size(), count) << type;
    for (const Json& skill : skills) {
      Require(skill, {{"name", kText}, {"description", kText}, {"price", kInt}, {"max", kInt}, {"elements", kArray}}, type);
      EXPECT_FALSE(skill["elements"].empty()) << type;
      for (const Json& element : skill["elements"]) {
        Require(element, {{"id", kText}, {"target", kText}, {"amount", kInt}}, type);
        EXPECT_TRUE(ids.contains(element["id"].get<std::string>())) << type << " " << element["id"];
        EXPECT_TRUE(kUnitTypes.contains(element["target"].get<std::string>())) << type << " " << element["target"];
      }
    }
    // The training-speed skill is each unit kind's last one, shown as a time.
    if (type != "Statue") {
      EXPECT_EQ(skills.back()["name"], "skill_buy_speed") << type;
    }
  }
  // The first skill of these two kinds must act on several things at once: at least two elements
  // for Sword and three for Wizard.
  EXPECT_GE(byType["Sword"][0]["elements"].size(), 2u);
  EXPECT_GE(byType["Wizard"][0]["elements"].size(), 3u);
}

TEST(ConfigDefaultsTest, BoosterTableCoversEveryBoosterWithItsDescriptionArguments) {
  const Json table = Default("entity_booster_v3");
  Require(table, {{"boosters", kArray}}, "entity_booster_v3");
  const std::set<std::string> ids{"speed_dig", "speed_attack", "provider", "defense", "damage", "health",
                                  "laser_attack", "speed_training", "ambush"};
  // The ids that run a countdown. The other three allowed ids, provider, health and ambush, may
  // occur more than once in a booster.
  const std::set<std::string> timedIds{"speed_dig", "speed_attack", "defense", "damage", "laser_attack", "speed_training"};
  std::set<std::string> seen;
  for (const Json& booster : table["boosters"]) {
    Require(booster, {{"type", kText}, {"name", kText}, {"description", kText}, {"price", kInt}, {"elements", kArray}},
            "booster");
    const std::string type = booster["type"].get<std::string>();
    EXPECT_TRUE(kBoosterTypes.contains(type)) << type;
    seen.insert(type);
    std::set<std::string> elementIds;
    for (const Json& element : booster["elements"]) {
      Require(element, {{"id", kText}, {"target", kText}, {"amount", kInt}, {"time_effect", kInt}}, type);
      EXPECT_TRUE(ids.contains(element["id"].get<std::string>())) << type;
      // One countdown per timed effect id: a repeated one would only stretch the first element.
      const std::string id = element["id"].get<std::string>();
      if (timedIds.contains(id)) {
        // insert reports false in second when the id is already there. Two damage elements in one
        // booster would fail on the second, even if they had different targets.
        EXPECT_TRUE(elementIds.insert(id).second) << type;
      }
    }
    // The comparison binds tighter than the conditional, so both named boosters need two elements
    // and the others one.
    const std::size_t needed = type == "SpearMadness" || type == "StatueTurret" ? 2 : 1;
    EXPECT_GE(booster["elements"].size(), needed) << type;
  }
  // Catches a booster missing from the table. Two rows of the same type would still pass, because
  // a set keeps one of them.
  EXPECT_EQ(seen, kBoosterTypes);
}

TEST(ConfigDefaultsTest, LevelListHoldsEveryCampaignLevelInTheLevelRecordFormat) {
  const Json list = Default("pve_level_v2");
  Require(list, {{"levels", kArray}}, "pve_level_v2");
  const Json& levels = list["levels"];
  // Levels are numbered from 0, so 121 entries run from level 0 to level 120. The count ends the
  // test on failure, while a fault in a single level is reported and the loop goes on.
  ASSERT_EQ(levels.size(), 121u);
  for (std::size_t index = 0; index < levels.size(); ++index) {
    const Json& level = levels[index];
    const std::string where = "level " + std::to_string(index);
    Require(level, {{"level", kInt}, {"mode", kText}, {"starters", kArray}, {"soldiers", kArray}, {"skills", kArray},
                    {"reinforcements", kArray}, {"attack_waves", kArray}, {"attack_delay", kNumber}},
            where);
    // Position and number must agree, so a level can be found by its index in the list. Inserting
    // one in the middle means renumbering those after it.
    EXPECT_EQ(level["level"], index);
    const std::string mode = level["mode"].get<std::string>();
    EXPECT_TRUE(mode == "dual" || mode == "defense" || mode == "boss") << where;
    RequireIntArray(level["soldiers"], 7, where + ".soldiers");
    RequireIntArray(level["skills"], 7, where + ".skills");
    // Must hold before the two fixed positions are read: the ally comes first and the enemy
    // second.
    ASSERT_EQ(level["starters"].size(), 2u) << where;
    EXPECT_EQ(level["starters"][0]["faction"], "ally");
    EXPECT_EQ(level["starters"][1]["faction"], "enemy");
    for (const Json& starter : level["starters"]) {
      Require(starter, {{"faction", kText}, {"gold", kInt}, {"mine", kInt}, {"soldiers", kArray}}, where);
      // A starter lists six soldier counts, one fewer than the seven used by the level's own
      // soldiers, skills, reinforcements and waves.
      RequireIntArray(starter["soldiers"], 6, where + ".starter");
      EXPECT_LE(starter["mine"].get<int>(), 4) << where;
    }
    // An empty list means no reinforcements and is allowed; otherwise all seven numbers have to be
    // there.
    if (!level["reinforcements"].empty()) RequireIntArray(level["reinforcements"], 7, where + ".reinforcements");
    // A defense level needs at least one wave and a delay above zero. For the dual and boss modes
    // both members must exist, but their contents are not checked.
    if (mode == "defense") {
      EXPECT_FALSE(level["attack_waves"].empty()) << where;
      EXPECT_GT(level["attack_delay"].get<double>(), 0.0) << where;
      for (const Json& wave : level["attack_waves"]) RequireIntArray(wave, 7, where + ".wave");
    }
  }
}

TEST(ConfigDefaultsTest, ShopCatalogueHasTheRowsTheShopAddresses) {
  const Json catalogue = Default("iap_config_v5");
  Require(catalogue, {{"shops", kArray}}, "iap_config_v5");
  std::map<std::string, Json> sections;
  for (const Json& section : catalogue["shops"]) {
    Require(section, {{"type", kText}, {"elements", kArray}}, "section");
    sections[section["type"].get<std::string>()] = section["elements"];
  }
  ASSERT_EQ(sections.size(), 2u);
  // Indexing the map with an absent name adds a null value of size 0, so a misnamed section fails
  // here even if the count of two was right.
  ASSERT_GE(sections["coins"].size(), 6u);
  ASSERT_GE(sections["gems"].size(), 2u);
  for (const auto& [type, rows] : sections) {
    for (const Json& row : rows) Require(row, {{"package", kText}, {"amount", kInt}, {"price", kNumber}, {"sale", kText}}, type);
  }
  // Row 1 is read by position, which the size check above has made possible.
  EXPECT_GT(sections["gems"][1]["amount"].get<int>(), 0);
}

// Out of the box a player starts the server on this machine and plays online from two windows:
// both the single address and the probed list name it, on the port the server listens on.
TEST(ConfigDefaultsTest, OnlineDefaultsPointAtTheServerOnThisMachine) {
  const Json online = Default("pvp_config_v2");
  // The fallback given to value differs from the expected result in each of these reads, so an
  // absent member fails: a missing port would read as 0, not 9933.
  EXPECT_EQ(online.value("enable", false), true);
  EXPECT_EQ(online.value("server_ip", ""), "127.0.0.1");
  EXPECT_EQ(online.value("server_ips", ""), "127.0.0.1");
  EXPECT_EQ(online.value("server_port", 0), Varnhold::Pvp::kProbePort);
  // Pins the number itself. The line above would still pass if the constant and the default moved
  // together.
  EXPECT_EQ(Varnhold::Pvp::kProbePort, 9933);
}

TEST(ConfigDefaultsTest, OnlineGiftTrackAndEmpireRecordsCarryTheirMembers) {
  Require(Default("pvp_config_v2"), {{"enable", kBool}, {"server_ip", kText}, {"server_ips", kText}, {"level_unlock", kInt},
                                     {"server_port", kInt}, {"test_id_devices", kArray}},
          "pvp_config_v2");

  const Json vip = Default("vip_config");
  Require(vip, {{"subscriptions", kArray}}, "vip_config");
  std::set<std::string> rows;
  for (const Json& row : vip["subscriptions"]) {
    Require(row, {{"type", kText}, {"elements", kArray}}, "vip row");
    rows.insert(row["type"].get<std::string>());
    // Both rows hold six gifts, so the free and the paid track stay the same length.
    EXPECT_EQ(row["elements"].size(), 6u);
    for (const Json& gift : row["elements"]) {
      Require(gift, {{"reward", kText}, {"amount", kInt}}, "gift");
      const std::string reward = gift["reward"].get<std::string>();
      // A gift is gold, gems or a booster named exactly as in the booster table.
      EXPECT_TRUE(reward == "gold" || reward == "gem" || kBoosterTypes.contains(reward)) << reward;
    }
  }
  EXPECT_EQ(rows, (std::set<std::string>{"normal", "vip"}));

  const Json empire = Default("empire");
  // Both ids must exist with these members. Their talent and troop lists may be empty, in which
  // case the inner loops check nothing.
  for (const char* id : {"base", "roman"}) {
    ASSERT_TRUE(empire.contains(id)) << id;
    Require(empire[id], {{"name", kText}, {"talent", kArray}, {"troop", kArray}}, id);
    for (const Json& talent : empire[id]["talent"]) {
      Require(talent, {{"id", kText}, {"header", kText}, {"icon", kText}, {"text", kText}, {"value", kNumber}}, id);
    }
    for (const Json& troop : empire[id]["troop"]) Require(troop, {{"icon", kText}, {"text", kText}}, id);
  }
}

TEST(ConfigDefaultsTest, AMissingResourceFailsBeforeAnyDefaultIsSet) {
  const stage::test::TempDirectory directory;
  const std::filesystem::path& root = directory.Path();
  std::filesystem::create_directories(root / "Configs");
  // The one file present is a valid object, so the failure has to come from another resource that
  // is not there. The temporary stream closes at the end of the statement, which puts the text on
  // disk before Register reads it.
  std::ofstream(root / "Configs" / "entity_creator_v2.json") << "{}";
  stage::Resources::SetRoot(root);

  NullConfigManager config;
  EXPECT_ANY_THROW(ConfigDefaults::Register(config));
  // function_config is an inline text that needs no resource. Its absence shows that the resources
  // are loaded before the first default is set, so a failed start-up leaves no half-filled
  // manager.
  EXPECT_EQ(config.GetString("function_config"), "");

  // A resource that is not an object fails too.
  std::ofstream(root / "Configs" / "entity_creator_v2.json", std::ios::trunc) << "[1]";
  EXPECT_ANY_THROW((void)ServiceLocator::GetMinifyJsonFromFile("Configs/entity_creator_v2"));

  // The root is shared by the whole process. Without this reset, later tests would go on looking
  // for their resources in this test's directory.
  stage::Resources::SetRoot({});
}

}  // namespace
}  // namespace Varnhold::Manager
