/*
 * Plays a healer on its behaviour tree beside allies and checks whom it heals, by how much and
 * from where. A heal is one fight: the healer enters Fight, gives 10 health and leaves the state
 * before it can heal again. Allies at full health or beyond its sight are passed over, and it does
 * not walk to reach them.
 */
#include "Engine/Entities/Healer.h"

#include <gtest/gtest.h>

#include "game/Engine/FighterFixture.h"

namespace Engine::testing {
namespace {

using Components::SoldierState;
using Entities::EntityType;

class HealerTest : public FighterBattleTest {
 protected:
  // A healer holding its place at x -2 on its own tree; each heal gives 10.
  SoldierUnitOf<Entities::Healer, Components::RangeDamageDealer> MakeHealer() {
    auto healer = MakeFighter<Entities::Healer, Components::RangeDamageDealer>({.name = "Healer",
                                                                                .position = {-2.0F, 0.0F, 0.0F},
                                                                                .damage = 10.0F,
                                                                                .sight = 5.0F,
                                                                                .script = "behavior/Healer",
                                                                                .type = EntityType::Healer});
    // Its defence place is where it starts, so holding position gives it no reason to move and any
    // change of x would come from approaching an ally.
    healer.soldier->DefensePosition = {-2.0F, 0.0F, 0.0F};
    return healer;
  }
};

TEST_F(HealerTest, AHealerHealsTheWoundedAllyInReachOneHealAtATime) {
  auto healer = MakeHealer();
  SoldierUnit wounded = MakeFighter<MeleeSoldier>({.name = "Wounded", .position = {0.0F, 0.0F, 0.0F}});
  wounded.soldier->DefensePosition = {0.0F, 0.0F, 0.0F};
  // Seven units from the healer, past its sight of 5; the other ally is two units away.
  SoldierUnit far = MakeFighter<MeleeSoldier>({.name = "Far", .position = {5.0F, 0.0F, 0.0F}});
  far.soldier->DefensePosition = {5.0F, 0.0F, 0.0F};
  // Both allies drop from 100 to 50, so distance is what separates them.
  wounded.health->TakeDamage(50.0F);
  far.health->TakeDamage(50.0F);
  // Stops at the first gain, which must be one whole heal: 50 + 10 = 60.
  ASSERT_TRUE(PlayUntil([&] { return wounded.health->GetCurrentHealth() > 50.0F; }));
  EXPECT_FLOAT_EQ(wounded.health->GetCurrentHealth(), 60.0F);
  ASSERT_TRUE(PlayUntil([&] { return healer.State() != SoldierState::Fight; }, 20)) << "the heal's end ends the fight";
  EXPECT_FLOAT_EQ(wounded.health->GetCurrentHealth(), 60.0F) << "one heal per fight";
  // Going from 60 to 100 takes four more heals, so the healer has to start new fights by itself.
  ASSERT_TRUE(PlayUntil([&] { return wounded.health->HealthIsFull(); }));
  EXPECT_FLOAT_EQ(far.health->GetCurrentHealth(), 50.0F) << "out of reach";
  EXPECT_NEAR(healer.X(), -2.0F, 0.01F) << "a healer does not approach";
}

TEST_F(HealerTest, AlliesAtFullHealthGiveNoTarget) {
  auto healer = MakeHealer();
  MakeFighter<MeleeSoldier>({.name = "Healthy", .position = {0.0F, 0.0F, 0.0F}});
  // The ally stands well within sight, so its full health alone rules it out.
  EXPECT_FALSE(healer.soldier->FindNearestAlly());
  EXPECT_EQ(healer.soldier->Enemy(), nullptr);
}

}  // namespace
}  // namespace Engine::testing
