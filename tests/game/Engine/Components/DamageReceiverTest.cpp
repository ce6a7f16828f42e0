/*
 * Strikes and heals targets through their damage receiver and reads the outcome from their health.
 * A blow may be blocked by the defence percentage, which is reported through a callback, while
 * healing skips that roll. Dealers that are null or dead have no effect in either direction.
 */
#include "Engine/Components/DamageReceiver.h"

#include <gtest/gtest.h>

#include "game/Engine/UnitFixture.h"
#include "stage/base/Random.h"

namespace Engine::testing {
namespace {

class DamageReceiverTest : public UnitTest {
 protected:
  // A fixed seed makes the defence rolls the same on each run, which the test of a half defence
  // relies on.
  stage::ScopedRandom random_{7};
};

TEST_F(DamageReceiverTest, DefenceBlocksByItsPercentage) {
  struct Case {
    std::optional<float> defense;
    int landed;
  };
  // Full defence stops all 50 blows; a defence of zero and none at all both let 50 through.
  const Case cases[] = {{100.0F, 0}, {0.0F, 50}, {std::nullopt, 50}};
  Unit dealer = MakeUnit({.name = "Dealer", .side = Entities::FactionType::Ally});
  for (const Case& c : cases) {
    Unit target = MakeUnit({.name = "Target", .maxHealth = 1000, .defense = c.defense});
    int blocked = 0;
    target.receiver->SetOnDefense([&blocked] { ++blocked; });
    for (int blow = 0; blow < 50; ++blow) target.receiver->TakeDamage(dealer.entity, 1.0F);
    // Each blow takes 1, so the health lost equals the number of blows that landed.
    EXPECT_FLOAT_EQ(target.health->Value(), 1000.0F - static_cast<float>(c.landed)) << c.defense.value_or(-1);
    EXPECT_EQ(blocked, 50 - c.landed);
  }
}

TEST_F(DamageReceiverTest, HalfADefenceBlocksAboutHalf) {
  Unit dealer = MakeUnit({.name = "Dealer", .side = Entities::FactionType::Ally});
  Unit target = MakeUnit({.name = "Target", .maxHealth = 100000, .defense = 50.0F});
  for (int blow = 0; blow < 1000; ++blow) target.receiver->TakeDamage(dealer.entity, 1.0F);
  // About 500 of 1000 blows should land. The spread is the root of 1000 times a quarter, near 16,
  // so a margin of 60 is almost four times that.
  EXPECT_NEAR(target.health->Value(), 100000.0F - 500.0F, 60.0F);
}

TEST_F(DamageReceiverTest, AMissingOrDeadDealerNeitherHurtsNorHeals) {
  Unit dealer = MakeUnit({.name = "Dealer", .side = Entities::FactionType::Ally});
  Unit target = MakeUnit({.name = "Target"});
  // Taken straight from the health, past the receiver, so there is room for wrongful healing to
  // show as well as wrongful damage.
  target.health->TakeDamage(50);
  target.receiver->TakeDamage(nullptr, 10);
  target.receiver->GiveHealth(nullptr, 10);
  dealer.entity->KillMe();
  target.receiver->TakeDamage(dealer.entity, 10);
  target.receiver->GiveHealth(dealer.entity, 10);
  EXPECT_FLOAT_EQ(target.health->Value(), 50.0F);
}

TEST_F(DamageReceiverTest, HealingIsNeverBlocked) {
  Unit healer = MakeUnit({.name = "Healer"});
  Unit target = MakeUnit({.name = "Target", .defense = 100.0F});
  target.health->TakeDamage(50);
  target.receiver->GiveHealth(healer.entity, 20);
  EXPECT_FLOAT_EQ(target.health->Value(), 70.0F);
}

}  // namespace
}  // namespace Engine::testing
