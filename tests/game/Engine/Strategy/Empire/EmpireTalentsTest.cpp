/*
 * Checks what empire talents do in a battle. One method changes the enemy's stats through the
 * skill manager, the other gives a single unit its phalanx bonuses, depending on its kind, its
 * side and the number of spears.
 */
#include "Engine/Strategy/Empire/EmpireTalents.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "Engine/Components/BuffPhalanx.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Stats.h"
#include "Engine/Strategy/Skill/DefaultSkillManager.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"

namespace Engine::Strategy::Empire {
namespace {

using Entities::EntityType;

TEST(EmpireTalentsTest, EmbargoLengthensOnlyTheEnemysTrainingAndOtherTalentsActNotOnTheBattle) {
  Skill::DefaultSkillManager skills{Skill::SkillConfig{}};
  // Repeated talents add up: the two embargo values give 2 + 3 = 5. The 7 and 9 of the other
  // talents must not leak into the training time.
  const EmpireTalents talents({{"embargo", 2.0F}, {"corruption", 7.0F}, {"phalanx-1", 9.0F}, {"embargo", 3.0F}});
  talents.ApplyEmpireTalent(skills);
  EXPECT_EQ(skills.EnemyStats().GetValue(StatId::TrainingTime), 5.0F);
  EXPECT_EQ(skills.AllyStats().GetValue(StatId::TrainingTime), 0.0F);
}

TEST(EmpireTalentsTest, OnlyAnAlliedSpearmanTakesThePhalanxTalentsOnce) {
  const auto engine = std::make_unique<stage::Engine>();
  const EmpireTalents talents({{"phalanx-1", 0.0F}, {"phalanx-2", 0.0F}, {"embargo", 2.0F}});
  struct Case {
    EntityType type;
    bool isAlly;
    std::int32_t spears;
    std::map<std::string, std::int32_t> defense;
  };
  // The first bonus is present at 5 spears and absent at 4. The second is absent at 5 and present
  // at 10. The talents carry the value 0 here, so the bonus of 10 does not come from the talent's
  // own value.
  const Case cases[] = {
      {EntityType::Spear, true, 10, {{"phalanx-1", 10}, {"phalanx-2", 10}}},
      {EntityType::Spear, true, 5, {{"phalanx-1", 10}}},
      {EntityType::Spear, true, 4, {}},
      {EntityType::Spear, false, 15, {}},
      {EntityType::Sword, true, 15, {}},
  };
  for (const Case& c : cases) {
    stage::Object& object = stage::Object::Create("Unit");
    auto& unit = object.AddComponent<Entities::Entity>();
    unit.SetType(c.type);
    auto& shootable = object.AddComponent<Components::Shootable>();
    talents.ApplyTalentEmpire(unit, c.isAlly, c.spears);
    // The second call on the same unit must change nothing, so the defense stays at 10 and does
    // not become 20.
    talents.ApplyTalentEmpire(unit, c.isAlly, c.spears);
    EXPECT_EQ(shootable.DefenseStats, c.defense) << static_cast<int>(c.type) << " " << c.isAlly << " " << c.spears;
    EXPECT_EQ(shootable.DamageStats.size(), c.defense.size());
    // The component depends on side and kind only: the allied spearman with 4 spears has it
    // although he gets no bonus.
    EXPECT_EQ(object.GetComponents<Components::BuffPhalanx1>().size(), c.isAlly && c.type == EntityType::Spear ? 1U : 0U);
  }
}

}  // namespace
}  // namespace Engine::Strategy::Empire
