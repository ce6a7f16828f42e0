#include "Engine/Entities/Giant.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Engine/HeavyBlowFixture.h"

namespace Engine::testing {
namespace {

using Components::SoldierState;
using Entities::EntityType;
using Entities::FactionType;

TEST_F(HeavyBlowTest, TheGiantsClosestBlowThrowsAfterTheDamageAndTheNextOnesFell) {
  struct Case {
    float targetX;
    float radius;
    bool thrown;
  };
  for (const Case c :
       {Case{0.5F, 1.0F, true}, Case{1.5F, 1.0F, false}, Case{2.8F, Entities::Giant::kWideRadius, false}}) {
    journal_.clear();
    Entities::Giant& giant = MakeHeavy<Entities::Giant>(EntityType::Giant);
    SoldierUnit target = MakeTarget(c.targetX);
    FirstBlow(giant, target);
    EXPECT_EQ(giant.CurrentRange(), c.radius) << c.targetX;
    EXPECT_EQ(journal_, std::vector<std::string>{"hurt"}) << c.targetX;
    EXPECT_FLOAT_EQ(target.health->GetCurrentHealth(), 970.0F);
    EXPECT_EQ(target.State() == SoldierState::Beaten, c.thrown) << c.targetX;
    if (c.thrown) {
      ASSERT_TRUE(PlayUntil([&] { return target.State() != SoldierState::Beaten; }));
      EXPECT_GT(target.X(), c.targetX + 2.0F) << "knocked back away from the giant";
    }
    giant.GetObject().Destroy();
    target.soldier->GetObject().Destroy();
    Frame(kStep);
  }
}

}  // namespace
}  // namespace Engine::testing
