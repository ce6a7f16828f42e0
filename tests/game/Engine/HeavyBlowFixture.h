// Heavy units' blows on the fighters' battlefield: a giant or boss at x 0 facing the enemy, its
// attack effect in front of it, and targets whose receivers write down whether each blow landed
// before or after they were thrown.
#pragma once

#include <string>
#include <vector>

#include "game/Engine/FighterFixture.h"

namespace Engine::testing {

class HeavyBlowTest : public FighterBattleTest {
 protected:
  // Its attack effect `effectX` in front of it.
  template <typename Heavy>
  Heavy& MakeHeavy(Entities::EntityType type, float effectX = 1.5F) {
    auto heavy = MakeFighter<Heavy>({.name = "Heavy", .damage = 30.0F, .sight = 5.0F, .type = type});
    heavy.soldier->IsBeatenThrown = true;
    stage::Object& effect = heavy.soldier->GetObject().AddChild("AttackEffect");
    effect.GetTransform().SetLocalPosition({effectX, 0.0F, 0.0F});
    heavy.soldier->SetAttackEffect(&effect);
    return *heavy.soldier;
  }

  SoldierUnit MakeTarget(float targetX) {
    SoldierUnit target = MakeFighter<MeleeSoldier>({.name = "Target",
                                                    .side = Entities::FactionType::Enemy,
                                                    .position = {targetX, 0.0F, 0.0F},
                                                    .maxHealth = 1000.0F});
    Components::Health* health = target.health;
    Components::Soldiering* soldiering = target.soldiering;
    target.receiver->SetOnTakeDamage([this, health, soldiering](Entities::Entity& /*dealer*/, float amount) {
      journal_.push_back(soldiering->State == Components::SoldierState::Beaten ? "thrown, then hurt" : "hurt");
      health->TakeDamage(amount);
    });
    return target;
  }

  // Attacks the target until its first blow has landed.
  void FirstBlow(Entities::Soldier& heavy, const SoldierUnit& target) {
    heavy.SetEnemy(target.soldier);
    heavy.Shoot();
    ASSERT_TRUE(PlayUntil([&] { return !journal_.empty(); }));
  }
};

}  // namespace Engine::testing
