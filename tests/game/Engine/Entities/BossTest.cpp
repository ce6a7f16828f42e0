#include "Engine/Entities/Boss.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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
        if (journal_.size() > radii.size()) radii.push_back(boss.CurrentRange());
        return radii.size() == 12U;
      },
      20 * 60));
  const std::vector<float> cycle = {2.0F, 2.0F, 2.0F, 2.0F, 2.0F, 4.0F};
  std::vector<float> expected = cycle;
  expected.insert(expected.end(), cycle.begin(), cycle.end());
  EXPECT_EQ(radii, expected);
  EXPECT_FLOAT_EQ(bystander.health->GetCurrentHealth(), 940.0F) << "only the two stomps reached 3.5 from the effect";
}

}  // namespace
}  // namespace Engine::testing
