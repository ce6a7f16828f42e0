/*
 * Checks the boss's blows and its march on the player. The fixture's journal gets an entry when a
 * blow hurts its target, noting whether the throw came first, so its length doubles as a count of
 * landed blows. Most tests drive the boss directly with a target and a shot; the last leaves
 * everything to its behavior tree.
 */
#include "Engine/Entities/Boss.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Manager/ControlCommand.h"
#include "game/Engine/HeavyBlowFixture.h"

namespace Engine::testing {
namespace {

using Entities::EntityType;
using Entities::FactionType;

TEST_F(HeavyBlowTest, TheBossThrowsBeforeItsDamageLands) {
  Entities::Boss& boss = MakeHeavy<Entities::Boss>(EntityType::Boss);
  SoldierUnit target = MakeTarget(0.5F);
  FirstBlow(boss, target);
  EXPECT_EQ(journal_, std::vector<std::string>{"thrown, then hurt"});
}

TEST_F(HeavyBlowTest, TheBossDeveloperStompShowsItsBlowAndHurtsNobody) {
  SoldierUnit target = MakeTarget(0.5F);
  // The target stands well within the stomp's radius, so its untouched health comes from the
  // show-only call and not from distance.
  Entities::Boss& boss = MakeHeavy<Entities::Boss>(EntityType::Boss);
  boss.ShowAttack(Components::ActionAnimation::Attack3);
  Play(60);
  EXPECT_EQ(boss.CurrentRange(), Entities::Boss::kStompRadius);
  EXPECT_TRUE(journal_.empty());
  EXPECT_FLOAT_EQ(target.health->GetCurrentHealth(), 1000.0F);
  EXPECT_EQ(boss.NumAttack(), 0) << "not counted among its blows";
}

TEST_F(HeavyBlowTest, EverySixthBossBlowIsAStompThatReachesFarther) {
  Entities::Boss& boss = MakeHeavy<Entities::Boss>(EntityType::Boss, 2.5F);
  SoldierUnit target = MakeTarget(3.0F);
  SoldierUnit bystander = MakeFighter<MeleeSoldier>(
      {.name = "Bystander", .side = FactionType::Enemy, .position = {6.0F, 0.0F, 0.0F}, .maxHealth = 1000.0F});
  boss.SetEnemy(target.soldier);
  boss.Shoot();
  std::vector<float> radii;
  ASSERT_TRUE(PlayUntil(
      [&] {
        // The range changes from blow to blow, so it is sampled in the step in which the journal
        // grows, before the next blow can replace it.
        if (journal_.size() > radii.size()) radii.push_back(boss.CurrentRange());
        return radii.size() == 12U;
      },
      20 * 60));
  // Five ordinary blows of radius 2, then a stomp of radius 4. Twelve blows cover the cycle twice,
  // which also shows that the count starts over.
  const std::vector<float> cycle = {2.0F, 2.0F, 2.0F, 2.0F, 2.0F, 4.0F};
  std::vector<float> expected = cycle;
  expected.insert(expected.end(), cycle.begin(), cycle.end());
  EXPECT_EQ(radii, expected);
  // The bystander at 6 is 3.5 from the effect, outside radius 2 but inside 4. Two stomps of 30
  // each take it from 1000 to 940.
  EXPECT_FLOAT_EQ(bystander.health->GetCurrentHealth(), 940.0F) << "only the two stomps reached 3.5 from the effect";
}

TEST_F(HeavyBlowTest, TheBossMarchesOnThePlayerWhateverItsArmysOrderAndFightsWhatItMeets) {
  // A retreat order would send an ordinary army back, so the walk from 5 to below 0 shows that the
  // boss's tree does not heed it.
  enemyControl_->SetCommand(Manager::ControlCommand::Retreat);
  auto boss = MakeFighter<Entities::Boss>({.name = "Boss",
                                           .side = FactionType::Enemy,
                                           .position = {5.0F, 0.0F, 0.0F},
                                           .sight = 3.0F,
                                           .script = "behavior/Boss",
                                           .type = EntityType::Boss});
  SoldierUnit sword = MakeFighter<MeleeSoldier>({.name = "Sword", .position = {-3.0F, 0.0F, 0.0F}});
  ASSERT_TRUE(PlayUntil([&] { return sword.health->GetCurrentHealth() < 100.0F; }));
  EXPECT_EQ(boss.State(), Components::SoldierState::Fight);
  EXPECT_LT(boss.X(), 0.0F) << "it walked up to the sword";
}

}  // namespace
}  // namespace Engine::testing
