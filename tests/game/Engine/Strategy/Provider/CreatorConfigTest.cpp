/*
 * Checks how unit and mine records are parsed, when a remote text is refused, and how create
 * buttons map to unit kinds. The configuration tests build JSON with FullRecords, change it where
 * needed and dump it to text for Parse, whose result must be tested before Value is used. The
 * fallback test goes through Read, so it installs the text as remote configuration first. One bad
 * record there discards the whole remote text, not just that record.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Engine/Strategy/Provider/CreatorConfig.h"
#include "game/Engine/Strategy/RemoteConfigFixture.h"
#include "stage/base/Json.h"
#include "stage/base/Log.h"

namespace Engine::Strategy::Provider {
namespace {

using Entities::EntityType;

// Every record present and usable; each unit's health tells the records apart.
stage::Json FullRecords() {
  stage::Json root = stage::Json::object();
  std::int32_t health = 100;
  // The order of this list fixes the health values, counting up from 100: statue gets 100, sword
  // 102, spear 105 and catapult 112. The tests check such numbers, so a key inserted in the middle
  // shifts the values after it.
  for (const char* key : {"statue", "miner", "sword", "archer", "archer_tower", "spear", "wizard", "giant", "minion",
                          "boss", "healer", "spear_legend", "catapult"}) {
    root[key] = {{"health", health++}, {"damage", {3, 7}}, {"damage_charge", 10}, {"speed_move", 1.5},
                 {"speed_attack", 1.0}, {"range", 2},       {"cost", 125},        {"time", 12}};
  }
  // The other units carry no "type" and still parse, so the text is optional, though an unknown
  // one is refused.
  root["sword"]["type"] = "Sword";
  root["spear"]["type"] = "Sword";
  root["mine"] = {{"max_gold", 3000}, {"max_miner", 2}, {"bag_gold", 25}, {"gold_dig", 5}, {"time_dig", 1.5}};
  root["magic_minion"] = {{"minion", 3}, {"delay", 8}};
  return root;
}

TEST(CreatorConfigTest, ReadsEveryRecordByItsMember) {
  const auto config = CreatorConfig::Parse(stage::DumpCompact(FullRecords()));
  ASSERT_TRUE(config) << config.Error();
  const IEntityCreator* sword = config.Value().GetEntityCreator(EntityType::Sword);
  ASSERT_NE(sword, nullptr);
  EXPECT_EQ(sword->Type(), EntityType::Sword);
  EXPECT_EQ(sword->Health(), 102);
  EXPECT_EQ(sword->Damage(), (std::vector<std::int32_t>{3, 7}));
  EXPECT_EQ(sword->DamageCharge(), 10);
  EXPECT_FLOAT_EQ(sword->SpeedMove(), 1.5F);
  EXPECT_FLOAT_EQ(sword->SpeedAttack(), 1.0F);
  EXPECT_EQ(sword->Range(), 2);
  EXPECT_EQ(sword->Cost(), 125);
  EXPECT_FLOAT_EQ(sword->Time(), 12.0F);
  // The member decides the kind a record is for, not its "type".
  EXPECT_EQ(config.Value().GetEntityCreator(EntityType::Spear)->Health(), 105);
  EXPECT_EQ(config.Value().GetEntityCreator(EntityType::Catapult)->Health(), 112);
  EXPECT_EQ(config.Value().Mine().MaxGold, 3000);
  EXPECT_EQ(config.Value().Mine().MaxMiner, 2);
  EXPECT_EQ(config.Value().Mine().BagGold, 25);
  EXPECT_EQ(config.Value().Mine().GoldEachDig, 5);
  EXPECT_FLOAT_EQ(config.Value().Mine().TimeForEachDig, 1.5F);
  EXPECT_EQ(config.Value().Minion().Minion, 3);
  EXPECT_EQ(config.Value().Minion().Delay, 8);
}

// Mines have their own record shape and are read through Mine(), so asking for them as a unit
// gives nullptr although "mine" is present.
TEST(CreatorConfigTest, MinesAndUnlistedKindsHaveNoUnitRecord) {
  const auto config = CreatorConfig::Parse(stage::DumpCompact(FullRecords()));
  ASSERT_TRUE(config);
  EXPECT_EQ(config.Value().GetEntityCreator(EntityType::Mine), nullptr);
  EXPECT_EQ(config.Value().GetEntityCreator(EntityType::Unknown), nullptr);
}

TEST(CreatorConfigTest, RecordsThatWouldBreakABattleFallBackToTheDefault) {
  struct Case {
    std::string name;
    std::function<void(stage::Json&)> spoil;
  };
  const Case cases[] = {
      {"unknown type", [](stage::Json& r) { r["giant"]["type"] = "Dragon"; }},
      {"a member missing", [](stage::Json& r) { r.erase("healer"); }},
      {"the mines missing", [](stage::Json& r) { r.erase("mine"); }},
      {"no damage", [](stage::Json& r) { r["archer"].erase("damage"); }},
      {"one damage value", [](stage::Json& r) { r["archer"]["damage"] = {5}; }},
      {"damage the wrong way round", [](stage::Json& r) { r["archer"]["damage"] = {9, 4}; }},
      {"no attack period", [](stage::Json& r) { r["sword"]["speed_attack"] = 0; }},
      {"a walking unit without speed", [](stage::Json& r) { r["miner"].erase("speed_move"); }},
  };
  const auto shipped = CreatorConfig::Parse(testing::AssetText("Configs/entity_creator_v2"));
  ASSERT_TRUE(shipped);
  const std::int32_t shippedHealth = shipped.Value().GetEntityCreator(EntityType::Sword)->Health();
  // Guards the loop below: if the shipped sword also had health 102, an accepted remote text could
  // not be told from the default.
  ASSERT_NE(shippedHealth, FullRecords()["sword"]["health"].get<std::int32_t>());
  for (const Case& c : cases) {
    // A fresh copy per case keeps an earlier defect from causing the fallback.
    stage::Json records = FullRecords();
    c.spoil(records);
    // The remote text has to be in place before Read looks it up. It and the log capture end with
    // the round, so the logged key must come from the present case.
    const testing::ScopedRemoteText remote(CreatorConfig::kConfigKey, stage::DumpCompact(records));
    stage::ScopedLogCapture capture;
    const CreatorConfig config = CreatorConfig::Read();
    EXPECT_EQ(config.GetEntityCreator(EntityType::Sword)->Health(), shippedHealth) << c.name;
    EXPECT_TRUE(capture.Sink().Contains("\"entity_creator_v2\"")) << c.name;
  }
}

// Zero and absent speeds pass for these two kinds, while a miner without speed is refused above.
// Damage needs low <= high: {40, 40} passes, {9, 4} does not.
TEST(CreatorConfigTest, StandingKindsNeedNoSpeedAndEqualDamageBoundsAreARange) {
  stage::Json records = FullRecords();
  records["statue"]["speed_move"] = 0;
  records["archer_tower"].erase("speed_move");
  records["giant"]["damage"] = {40, 40};
  EXPECT_TRUE(CreatorConfig::Parse(stage::DumpCompact(records)));
}

TEST(EntityCreatorTest, CreateButtonNumbersMapToTheirKinds) {
  struct Case {
    std::int32_t button;
    EntityType type;
  };
  // Buttons 1 to 7 have kinds; the values just outside, 0 and 8, and a negative one give Unknown.
  const Case cases[] = {{1, EntityType::Miner},  {2, EntityType::Sword}, {3, EntityType::Archer},
                        {4, EntityType::Spear},  {5, EntityType::Wizard}, {6, EntityType::Giant},
                        {7, EntityType::Catapult}, {0, EntityType::Unknown}, {8, EntityType::Unknown},
                        {-1, EntityType::Unknown}};
  for (const Case& c : cases) EXPECT_EQ(EntityCreator::ConvertToEntityType(c.button), c.type) << c.button;
}

}  // namespace
}  // namespace Engine::Strategy::Provider
