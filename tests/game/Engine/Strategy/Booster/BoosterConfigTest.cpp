/*
 * Pins how a booster table is read from JSON, when it gives way to the built-in default, and how
 * an effect's texts become enum values. Parse is tried on literal texts and returns a result that
 * can fail. Read takes its text from the remote configuration, which a scoped fixture sets for one
 * test or one loop pass. The mapping helpers work on hand-built elements and need no table.
 */
#include <gtest/gtest.h>

#include <string>

#include "Engine/Strategy/Booster/BoosterConfig.h"
#include "game/Engine/Strategy/RemoteConfigFixture.h"
#include "stage/base/Log.h"

namespace Engine::Strategy::Booster {
namespace {

using Entities::EntityType;

// The second element has only an id, so its amount reads as 0 and its target as an empty text.
// Griffon has no elements array and still gets an entry, with an empty list.
TEST(BoosterConfigTest, ReadsEveryMemberWithAbsentOnesAsZeroOrEmpty) {
  const auto config = BoosterConfig::Parse(R"({"boosters":[
    {"type":"SwordRage","name":"n","description":"d","price":25,
     "elements":[{"id":"damage","target":"Sword","amount":50,"time_effect":20},{"id":"speed_attack"}]},
    {"type":"Griffon"}]})");
  ASSERT_TRUE(config);
  const EntityBooster& rage = config.Value().EntityBoosters.at(BoosterType::SwordRage);
  EXPECT_EQ(rage.Name, "n");
  EXPECT_EQ(rage.Description, "d");
  EXPECT_EQ(rage.Price, 25);
  ASSERT_EQ(rage.Elements.size(), 2U);
  EXPECT_EQ(rage.Elements[0].TimeEffect, 20);
  EXPECT_EQ(rage.Elements[1].Amount, 0);
  EXPECT_EQ(rage.Elements[1].Target, "");
  EXPECT_TRUE(config.Value().EntityBoosters.at(BoosterType::Griffon).Elements.empty());
}

// Entries are keyed by type, so two Ambush entries leave a map of size 1 holding the price 2.
TEST(BoosterConfigTest, ALaterEntryOfTheSameTypeReplacesTheEarlierOne) {
  const auto config = BoosterConfig::Parse(R"({"boosters":[{"type":"Ambush","price":1},{"type":"Ambush","price":2}]})");
  ASSERT_TRUE(config);
  EXPECT_EQ(config.Value().EntityBoosters.size(), 1U);
  EXPECT_EQ(config.Value().EntityBoosters.at(BoosterType::Ambush).Price, 2);
}

TEST(BoosterConfigTest, TheCurrentTextIsReadFromTheConfiguration) {
  const testing::ScopedRemoteText remote(BoosterConfig::kConfigKey, R"({"boosters":[{"type":"Griffon","price":3}]})");
  const BoosterConfig config = BoosterConfig::Read();
  ASSERT_EQ(config.EntityBoosters.size(), 1U);
  EXPECT_EQ(config.EntityBoosters.at(BoosterType::Griffon).Price, 3);
}

TEST(BoosterConfigTest, UnusableTextsFallBackToTheBuiltInDefaultWithALogLine) {
  const auto shipped = BoosterConfig::Parse(testing::AssetText("Configs/entity_booster_lang"));
  ASSERT_TRUE(shipped);
  // Empty text, invalid JSON, a root that is no object, an unmatched type, the literal name
  // "Unknown" and an entry that is no object must each bring back the whole default table.
  const std::string broken[] = {"", "not json", "[1,2]", R"({"boosters":[{"type":"Teleport"}]})",
                                R"({"boosters":[{"type":"Unknown"}]})", R"({"boosters":[3]})"};
  for (const std::string& text : broken) {
    const testing::ScopedRemoteText remote(BoosterConfig::kConfigKey, text);
    // A fresh capture for each text keeps the log line of an earlier text from satisfying this
    // check.
    stage::ScopedLogCapture capture;
    const BoosterConfig config = BoosterConfig::Read();
    EXPECT_EQ(config.EntityBoosters.size(), shipped.Value().EntityBoosters.size()) << text;
    EXPECT_TRUE(capture.Sink().Contains("\"entity_booster_v3\"")) << text;
  }
}

TEST(BoosterConfigTest, EffectIdsAndTargetsMapToTheirTables) {
  struct Case {
    ElementBooster element;
    IDBooster id;
    EntityType target;
  };
  // Id and target are resolved independently: "speed_training" with "Minion" keeps its id while
  // the target becomes Unknown, and "teleport" with "Catapult" loses both.
  const Case cases[] = {
      {{"damage", "ArcherTower", 0, 0}, IDBooster::Damage, EntityType::ArcherTower},
      {{"provider", "SpearLegend", 0, 0}, IDBooster::Provider, EntityType::SpearLegend},
      {{"ambush", "Healer", 0, 0}, IDBooster::Ambush, EntityType::Healer},
      {{"speed_training", "Minion", 0, 0}, IDBooster::SpeedTraining, EntityType::Unknown},
      {{"teleport", "Catapult", 0, 0}, IDBooster::Unknown, EntityType::Unknown},
      {{"health", "Dragon", 0, 0}, IDBooster::Health, EntityType::Unknown},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BoosterId(c.element), c.id) << c.element.Id;
    EXPECT_EQ(BoosterTarget(c.element), c.target) << c.element.Target;
  }
}

}  // namespace
}  // namespace Engine::Strategy::Booster
