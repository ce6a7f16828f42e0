/*
 * Checks which opponent each level mode's template carries, then runs two of those opponents. The
 * mode test reads components straight off the loaded prototypes. The two battlefield tests
 * instantiate a template through Place, step the fixture, and compare what level_ collected: units
 * ordered, wave units and calls. The level record is filled in the constructor, so it is ready
 * before an opponent is placed.
 */
#include "Content/Battle/EnemyControlTemplates.h"

#include <gtest/gtest.h>

#include "Engine/Entities/EnemyControlDefense.h"
#include "Engine/Entities/EnemyControlDual.h"
#include "game/Engine/Entities/OpponentFixture.h"
#include "stage/core/Templates.h"

namespace Content {
namespace {

using Engine::Entities::EntityType;
using Engine::Manager::LevelMode;

class EnemyControlTemplatesTest : public Engine::testing::OpponentTest {
 protected:
  EnemyControlTemplatesTest() {
    RegisterEnemyControlTemplates();
    level_->level = 3;
    level_->record.Soldiers = {1, 2};
    // The single wave listed here is what the defence test sees as "wave 1/1".
    level_->record.AttackWaves = {{0, 1}};
  }

  // The battlefield's opponent, registered in the world as the level view does.
  template <typename Opponent>
  Opponent* Place(LevelMode mode) {
    stage::Handle<stage::Object> object = stage::Templates::Instantiate(EnemyControlTemplate(mode));
    auto* opponent = object ? object->GetComponent<Opponent>() : nullptr;
    // Null covers both a failed instantiation and a template without this opponent type, so
    // callers assert on it before stepping.
    if (opponent == nullptr) return nullptr;
    opponent->SetSettings({});
    level_->opponent = opponent;
    world_->AddEntity(*opponent);
    return opponent;
  }
};

TEST_F(EnemyControlTemplatesTest, EachModeCarriesItsOpponent) {
  struct Case {
    LevelMode mode;
    bool duel;
  };
  for (const Case& c : {Case{LevelMode::Dual, true}, Case{LevelMode::Boss, true}, Case{LevelMode::Defense, false}}) {
    const stage::Object* object = stage::Templates::Load(EnemyControlTemplate(c.mode));
    ASSERT_NE(object, nullptr);
    // Both lines test presence and absence: for Defense, duel is false, so EnemyControlDual must
    // be missing and EnemyControlDefense present.
    EXPECT_EQ(object->GetComponent<Engine::Entities::EnemyControlDual>() != nullptr, c.duel);
    EXPECT_EQ(object->GetComponent<Engine::Entities::EnemyControlDefense>() != nullptr, !c.duel);
  }
}

TEST_F(EnemyControlTemplatesTest, TheDuelBattlefieldTrainsItsArmyByItsTree) {
  ASSERT_NE(Place<Engine::Entities::EnemyControlDual>(LevelMode::Dual), nullptr);
  Steps(2 * 60);
  EXPECT_EQ(level_->ordered, (std::vector<EntityType>{EntityType::Sword, EntityType::Sword}));
}

TEST_F(EnemyControlTemplatesTest, TheDefenceBattlefieldSendsItsWavesAndCounterAttacks) {
  ASSERT_NE(Place<Engine::Entities::EnemyControlDefense>(LevelMode::Defense), nullptr);
  Steps(2);
  EXPECT_EQ(level_->waveUnits, (std::vector<Engine::testing::TimedUnit>{{EntityType::Sword, 0.0F}}));
  EXPECT_EQ(level_->calls, (std::vector<std::string>{"wave 1/1", "attack"}));
}

}  // namespace
}  // namespace Content
