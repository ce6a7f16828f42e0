// The shipped default texts pass the same checks as a remote text, so a fallback always works.
#include <gtest/gtest.h>

#include <string>

#include "Engine/Strategy/Booster/BoosterConfig.h"
#include "Engine/Strategy/Provider/CreatorConfig.h"
#include "Engine/Strategy/Reward/DefaultVipManager.h"
#include "Engine/Strategy/Skill/SkillConfig.h"
#include "game/Engine/Strategy/RemoteConfigFixture.h"
#include "stage/base/Log.h"

namespace Engine::Strategy {
namespace {

using Entities::EntityType;

// A parse failure stops the test and prints the parser's own message, which tells what is wrong
// with the shipped text.
TEST(BuiltInDefaultsTest, UnitStatRecordsAreComplete) {
  const auto config = Provider::CreatorConfig::Parse(testing::AssetText("Configs/entity_creator_v2"));
  ASSERT_TRUE(config) << config.Error();
}

TEST(BuiltInDefaultsTest, EveryBoosterTypeHasItsEffects) {
  const auto config = Booster::BoosterConfig::Parse(testing::AssetText("Configs/entity_booster_lang"));
  ASSERT_TRUE(config) << config.Error();
  // Walks the enum's name table and not a list written here, so a new booster type without an
  // entry in the shipped text fails by itself. Unknown is the fallback value and has no effects to
  // look for.
  for (const auto& [type, name] : BoosterTypeNames().Entries()) {
    if (type == BoosterType::Unknown) continue;
    const auto found = config.Value().EntityBoosters.find(type);
    // Must be an ASSERT: the next line dereferences the iterator, which is not allowed at the end
    // of the map.
    ASSERT_NE(found, config.Value().EntityBoosters.end()) << name;
    EXPECT_FALSE(found->second.Elements.empty()) << name;
  }
}

TEST(BuiltInDefaultsTest, EveryUpgradableKindHasSkills) {
  const auto config = Skill::SkillConfig::Parse(testing::AssetText("Configs/entity_skills_lang"));
  ASSERT_TRUE(config) << config.Error();
  // These kinds are listed by hand, so a newly upgradable kind is checked only after it is added
  // here.
  for (EntityType type : {EntityType::Statue, EntityType::Miner, EntityType::Sword, EntityType::Archer,
                          EntityType::Spear, EntityType::Wizard, EntityType::Giant}) {
    const Skill::EntitySkill* entity = config.Value().Find(type);
    ASSERT_NE(entity, nullptr) << Entities::EntityTypeNames().Name(type);
    EXPECT_FALSE(entity->Skills.empty()) << Entities::EntityTypeNames().Name(type);
  }
}

TEST(BuiltInDefaultsTest, TheGiftTracksHaveEveryRewardTheirDialogShows) {
  // Opened before the manager is built, since building it reads the text and any line about a
  // skipped row would be logged then.
  stage::ScopedLogCapture log;
  const Subscription::DefaultVipManager vip(testing::AssetText("Configs/vip_config"));
  for (const auto type : {Subscription::SubscriptionType::Normal, Subscription::SubscriptionType::Vip}) {
    const Subscription::VipReward* row = vip.GetVipReward(type);
    ASSERT_NE(row, nullptr) << static_cast<int>(type);
    EXPECT_EQ(row->Elements.size(), 6U) << static_cast<int>(type);
  }
  // The count of six alone would not reveal an extra row or reward that was dropped. An empty log
  // does.
  EXPECT_TRUE(log.Sink().Records().empty()) << "no row or reward is skipped";
}

}  // namespace
}  // namespace Engine::Strategy
