// Swordsmen driven by the melee tree script (assets/behavior/Soldier.json) on the small
// battlefield: a duel to the death, the army's three orders, a knock-back and the enemy statue felled.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Engine/Entities/Statue.h"
#include "Engine/Entities/Sword.h"
#include "game/Engine/FighterFixture.h"

namespace Engine::testing {
namespace {

using Components::SoldierState;
using Entities::FactionType;
using Manager::ControlCommand;

class SoldierScenarioTest : public FighterBattleTest {
 protected:
  SoldierScenarioTest() { AddMarkers(); }

  // The definition is taken by value, so setting the script leaves the caller's own untouched.
  SoldierUnitOf<Entities::Sword> Swordsman(SoldierDef def) {
    def.script = "behavior/Soldier";
    return MakeFighter<Entities::Sword>(def);
  }

  // On the enemy base line, the near edge of its base zone, as the battlefield places the statue.
  static constexpr float kStatueX = kBaseX - kZoneWidth / 2.0F;

  Entities::Statue& EnemyStatue(float maxHealth) {
    stage::Object& object = stage::Object::Create("EnemyStatue");
    object.GetTransform().SetLocalPosition({kStatueX, 0.0F, 0.0F});
    object.AddComponent<Components::Updater>();
    // First, as in the templates: the other components find their entity when they are made.
    auto& statue = object.AddComponent<Entities::Statue>();
    auto& faction = object.AddComponent<Components::FactionComponent>();
    faction.SetFaction(FactionType::Enemy);
    faction.SetReceiver(Components::ReceiverType::Statue);
    auto& health = object.AddComponent<Components::Health>();
    health.SetMaxHealth(maxHealth);
    // The faction component gets pointers to the health and receiver on the same object. They are
    // set before the statue joins the world.
    faction.SetHealth(&health);
    faction.SetDamageReceiver(&object.AddComponent<Components::DamageReceiver>());
    world_->AddEntity(statue);
    return statue;
  }
};

TEST_F(SoldierScenarioTest, TwoSwordsMeetAndTheStrongerKillsTheOther) {
  allyControl_->SetCommand(ControlCommand::Attack);
  enemyControl_->SetCommand(ControlCommand::Attack);
  auto ally = Swordsman({.name = "Ally", .position = {-3.0F, 0.0F, 0.0F}, .damage = 20.0F});
  auto enemy = Swordsman({.name = "Enemy", .side = FactionType::Enemy, .position = {3.0F, 0.0F, 0.0F}, .damage = 10.0F});
  // The handle turns empty when the sword is destroyed, which a plain pointer could not tell.
  const stage::Handle<Entities::Sword> loser(enemy.soldier);

  bool fought = false;
  // At most 1800 frames, thirty seconds, and fewer if the loser is gone sooner.
  for (int i = 0; i < 30 * 60 && loser; ++i) {
    Play(1);
    // Remembers a frame in which both were fighting, since the state itself does not last until
    // the loop ends.
    fought = fought || (ally.State() == SoldierState::Fight && enemy.State() == SoldierState::Fight);
  }
  EXPECT_TRUE(fought) << "both fought each other";
  EXPECT_FALSE(loser) << "the weaker sword died and was destroyed";
  ASSERT_TRUE(ally.soldier->IsAlive());
  // With 100 health each, the ally needs five blows of 20 and its enemy ten of 10, so the ally
  // should win, though not unhurt.
  EXPECT_LT(ally.health->GetCurrentHealth(), 100.0F) << "it was hit back";
  EXPECT_GT(ally.health->GetCurrentHealth(), 0.0F);
  EXPECT_LT(std::abs(ally.X()), 2.0F) << "they met in the middle";

  Play(60);
  EXPECT_NE(ally.State(), SoldierState::Fight) << "with its enemy gone it marches on";
  // Positive x leads to the enemy base.
  EXPECT_GT(ally.move->currentVelocity().x, 0.0F);
}

TEST_F(SoldierScenarioTest, TheArmyHoldsOnDefenceMarchesOnAttackAndFallsBackOnRetreat) {
  auto unit = Swordsman({.name = "Ally", .position = {-6.0F, 0.0F, 0.0F}});
  // The place is two units ahead of the start, so the soldier has to walk there before it can
  // hold.
  unit.soldier->MoveToDefensePosition({-4.0F, 0.5F, 0.0F});

  Play(5 * 60);
  EXPECT_EQ(unit.State(), SoldierState::Defense);
  EXPECT_NEAR(unit.X(), -4.0F, 0.2F) << "at its place in the formation";
  const float held = unit.X();
  Play(5 * 60);
  // Compared with no allowance for drift: a soldier in its place must not creep over five seconds.
  EXPECT_FLOAT_EQ(unit.X(), held) << "and it holds it";

  allyControl_->SetCommand(ControlCommand::Attack);
  Play(3 * 60);
  EXPECT_EQ(unit.State(), SoldierState::Attack);
  EXPECT_GT(unit.X(), held + 2.0F) << "marching on the enemy";
  // Followed frame by frame because the soldier turns back at the base; its position after fifteen
  // seconds would not show how far it got.
  float furthest = unit.X();
  for (int i = 0; i < 15 * 60; ++i) {
    Play(1);
    furthest = std::max(furthest, unit.X());
  }
  EXPECT_GT(furthest, kBaseX - kZoneWidth) << "it reached the enemy base";
  EXPECT_LT(furthest, kBaseX + 1.0F) << "and turned back there";

  allyControl_->SetCommand(ControlCommand::Retreat);
  // Stops as soon as the rear area is reached, or after twenty seconds, so that the checks below
  // fail instead of the loop hanging.
  for (int i = 0; i < 20 * 60 && !unit.faction->InRearArea(); ++i) Play(1);
  EXPECT_EQ(unit.State(), SoldierState::Retreat);
  EXPECT_TRUE(unit.faction->InRearArea()) << "it fell back to the rear area";
  const float home = unit.X();
  // The rear area lies behind the army's own base line.
  EXPECT_LT(home, -kBaseX);
  Play(60);
  EXPECT_FLOAT_EQ(unit.X(), home) << "and stays there";

  allyControl_->SetCommand(ControlCommand::Defense);
  Play(10 * 60);
  EXPECT_EQ(unit.State(), SoldierState::Defense);
  // The place given at the start is still remembered after an attack and a retreat, with no new
  // call to set it.
  EXPECT_NEAR(unit.X(), -4.0F, 0.2F) << "back in the formation";
  EXPECT_FALSE(unit.faction->InRearArea());
}

TEST_F(SoldierScenarioTest, AThrownSoldierLandsAndGoesBackToItsPlace) {
  auto unit = Swordsman({.name = "Ally", .position = {-4.0F, 0.0F, 0.0F}});
  unit.soldier->MoveToDefensePosition({-4.0F, 0.0F, 0.0F});
  // Gives the soldier a second to settle, so the throw starts from Defense.
  Play(60);
  ASSERT_EQ(unit.State(), SoldierState::Defense);
  // The argument is how far to throw, not where to: from -4 it carries the soldier towards -7,
  // past the -6 checked below.
  unit.soldier->ThrowMe({-3.0F, 0.0F, 0.0F});
  EXPECT_EQ(unit.State(), SoldierState::Beaten);
  ASSERT_TRUE(PlayUntil([&] { return unit.State() != SoldierState::Beaten; }));
  EXPECT_LT(unit.X(), -6.0F) << "landed where it was thrown";
  // Both conditions are needed: near its place alone would also be true while it is still walking
  // up to it.
  ASSERT_TRUE(PlayUntil([&] { return std::abs(unit.X() + 4.0F) < 0.2F && unit.move->IsStanding(); }));
  EXPECT_EQ(unit.State(), SoldierState::Defense) << "back at its place, holding it";
}

TEST_F(SoldierScenarioTest, SmallArmiesFightItOutAndTheWinnersMarchOn) {
  allyControl_->SetCommand(ControlCommand::Attack);
  enemyControl_->SetCommand(ControlCommand::Attack);
  // Handles: the fallen are destroyed.
  std::vector<stage::Handle<Entities::Sword>> allies;
  std::vector<stage::Handle<Entities::Sword>> enemies;
  for (int i = 0; i < 3; ++i) {
    // The armies mirror each other in three lanes 0.6 apart, with x from 4 to 6 on either side.
    // The allies' damage of 25 is what tips the fight.
    const float y = 0.6F * static_cast<float>(i);
    const float x = 4.0F + static_cast<float>(i);
    allies.emplace_back(Swordsman({.name = "Ally", .position = {-x, y, 0.0F}, .damage = 25.0F}).soldier);
    enemies.emplace_back(Swordsman({.name = "Enemy", .side = FactionType::Enemy, .position = {x, y, 0.0F}}).soldier);
  }
  const auto standing = [](const std::vector<stage::Handle<Entities::Sword>>& army) {
    // A fallen soldier may still exist for a while, so the handle is checked first and then
    // whether the soldier lives.
    return std::count_if(army.begin(), army.end(), [](const auto& unit) { return unit && unit->IsAlive(); });
  };
  ASSERT_TRUE(PlayUntil([&] { return standing(enemies) == 0; }, 60 * 60)) << "every enemy fell";
  // Matters for the next check too: with no survivors, that one would pass without anyone having
  // marched.
  EXPECT_GE(standing(allies), 1);
  ASSERT_TRUE(PlayUntil(
      [&] {
        return std::all_of(allies.begin(), allies.end(), [](const auto& unit) {
          // The fallen are skipped, so it is enough that each survivor has reached the base.
          return !unit || !unit->IsAlive() || unit->soldiering()->IsReachEnemyBase;
        });
      },
      30 * 60))
      << "the survivors marched on to the enemy base";
}

TEST_F(SoldierScenarioTest, AnAttackingArmyFellsTheEnemyStatueFromInFrontOfTheBase) {
  allyControl_->SetCommand(ControlCommand::Attack);
  std::vector<SoldierUnitOf<Entities::Sword>> army;
  for (int i = 0; i < 3; ++i) {
    army.push_back(Swordsman({.name = "Ally", .position = {-4.0F, 0.6F * static_cast<float>(i), 0.0F}}));
  }
  Entities::Statue& statue = EnemyStatue(300.0F);
  const stage::Handle<Entities::Statue> standing(&statue);
  // Starts at the army's own base line, behind where the soldiers stand, so the first check
  // replaces it.
  float furthest = -kBaseX;
  ASSERT_TRUE(PlayUntil(
      [&] {
        // Measured inside the condition, so the furthest point is taken at each check and not just
        // at the end.
        for (const auto& unit : army) furthest = std::max(furthest, unit.X());
        // The handle comes first: once the statue is destroyed, the reference must not be used.
        return !standing || !statue.IsAlive();
      },
      60 * 60))
      << "the statue fell";
  EXPECT_LT(furthest, kStatueX) << "struck from in front of it, never walking past";
  for (const auto& unit : army) EXPECT_TRUE(unit.soldier->IsAlive());
}

TEST_F(SoldierScenarioTest, AnAttackerOnAFarLaneTurnedBackAtTheBaseComesAgainOnTheMiddleLineAndFellsTheStatue) {
  allyControl_->SetCommand(ControlCommand::Attack);
  // Its lane runs four above the statue: it meets the base zone out of its reach.
  auto sword = Swordsman({.name = "Ally", .position = {-4.0F, 4.0F, 0.0F}, .sight = 1.5F});
  // From its lane the statue is four units off, while the soldier sees 1.5, so marching straight
  // ahead would never bring it into view.
  Entities::Statue& statue = EnemyStatue(100.0F);
  const stage::Handle<Entities::Statue> standing(&statue);
  ASSERT_TRUE(PlayUntil([&] { return !standing || !statue.IsAlive(); }, 60 * 60)) << "the statue fell";
  // It started at y 4, so ending within 0.5 of the centre marker shows that it changed lanes
  // before the statue fell.
  EXPECT_NEAR(sword.soldier->GetTransform().LocalPosition().y, centre_->GetTransform().LocalPosition().y, 0.5F)
      << "on the middle line";
}

}  // namespace
}  // namespace Engine::testing
