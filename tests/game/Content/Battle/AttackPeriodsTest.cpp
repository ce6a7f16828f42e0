// The shipped unit records against the generated skeletons: every unit's attack period is at least
// as long as each attack animation it plays, so that no blow is cut off by the next one and lost.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Content/Battle/UnitLooks.h"
#include "Engine/Strategy/Provider/CreatorConfig.h"
#include "stage/anim/SkeletonData.h"
#include "stage/anim/SkeletonDataCache.h"
#include "stage/res/Resources.h"

namespace Content {
namespace {

using Engine::Entities::EntityType;

struct Attacks {
  EntityType kind;
  // The attack animations the kind's fight plays.
  std::vector<std::string> animations;
};

TEST(AttackPeriodsTest, EveryAttackAnimationEndsWithinItsUnitsAttackPeriod) {
  if (stage::SkeletonDataCache::GeneratedRoot().empty()) GTEST_SKIP() << "built without the skeleton generator";
  const auto config =
      Engine::Strategy::Provider::CreatorConfig::Parse(stage::Resources::LoadText("Configs/entity_creator_v2").ValueOr(""));
  ASSERT_TRUE(config) << config.Error();
  const Attacks table[] = {
      {EntityType::Miner, {"Attack", "Attack_Running"}},
      {EntityType::Sword, {"Slash_combo", "Slash", "Stab", "Attack_Running", "Jump_slash"}},
      {EntityType::Archer, {"Shot", "Attack_Running"}},
      {EntityType::Spear, {"Stab", "Stab2", "Attack_Running"}},
      {EntityType::Wizard, {"Magic", "Magic2", "Attack_Running"}},
      {EntityType::Giant, {"Attack1", "Attack2", "Attack1_1", "Attack1_2", "Attack_Running"}},
      {EntityType::Minion, {"Slash", "Attack"}},
      {EntityType::Boss, {"Attack1", "Attack2", "Attack3", "Attack1_1", "Attack1_2"}},
      {EntityType::Healer, {"Healing"}},
      {EntityType::SpearLegend, {"Stab", "Stab2", "Attack_Running"}},
      {EntityType::ArcherTower, {"Shot"}},
  };
  for (const Attacks& row : table) {
    const auto* record = config.Value().GetEntityCreator(row.kind);
    const UnitLook* look = FindUnitLook(row.kind);
    ASSERT_NE(record, nullptr);
    ASSERT_NE(look, nullptr);
    const auto data = stage::SkeletonDataCache::Load(std::string(stage::SkeletonDataCache::kPrefix) + look->skeleton);
    ASSERT_TRUE(data) << data.Error();
    for (const std::string& name : row.animations) {
      const stage::Animation* animation = data.Value()->FindAnimation(name);
      ASSERT_NE(animation, nullptr) << look->skeleton << " " << name;
      EXPECT_GE(record->SpeedAttack(), animation->DurationSeconds()) << look->skeleton << " " << name;
    }
  }
}

}  // namespace
}  // namespace Content
