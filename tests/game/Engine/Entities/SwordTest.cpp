/*
 * Measures a sword's attacks by the health they take from a sturdy target, where a plain blow
 * costs 10 and a strike 30. One test watches whether the combo throws its target, the other
 * whether the strike bonus stays with the strike it belongs to.
 */
#include "Engine/Entities/Sword.h"

#include <gtest/gtest.h>

#include "Engine/Manager/ControlCommand.h"
#include "game/Engine/FighterFixture.h"

namespace Engine::testing {
namespace {

using Components::SoldierState;
using Entities::EntityType;
using Entities::FactionType;

class SwordTest : public FighterBattleTest {
 protected:
  // A sword at x 0 whose blows do 10, already fighting a sturdy enemy at x 1.
  SoldierUnitOf<Entities::Sword> MakeSword(bool combo, bool thrown) {
    auto sword = MakeFighter<Entities::Sword>({.name = "Sword", .damage = 10.0F, .type = EntityType::Sword});
    sword.soldier->IsCombo = combo;
    sword.soldier->IsBeatenThrown = thrown;
    target_ = MakeFighter<MeleeSoldier>(
        {.name = "Target", .side = FactionType::Enemy, .position = {1.0F, 0.0F, 0.0F}, .maxHealth = 10000.0F});
    sword.soldier->SetEnemy(target_.soldier);
    return sword;
  }

  // The total since the target was made, not the last blow. It relies on the target's 10000
  // health, which no test here comes near to using up.
  [[nodiscard]] float Taken() const { return 10000.0F - target_.health->GetCurrentHealth(); }

  SoldierUnit target_;
};

// Three blows of 10 make the 30 that ends the wait, so a throw on the third hit falls within it.
TEST_F(SwordTest, TheComboSlashThrowsOnItsThirdHitOnlyWithBothSwitchesOn) {
  struct Case {
    bool combo;
    bool thrown;
    bool throws;
  };
  for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, false, false}}) {
    auto sword = MakeSword(c.combo, c.thrown);
    sword.soldier->Shoot();
    bool everThrown = false;
    ASSERT_TRUE(PlayUntil([&] {
      // Noted while playing, because the target may have left the Beaten state again by the time
      // the wait ends.
      everThrown |= target_.State() == SoldierState::Beaten;
      return Taken() >= 30.0F;
    }));
    EXPECT_EQ(everThrown, c.throws) << c.combo << c.thrown;
    EXPECT_FALSE(sword.soldier->IsFirstAttack());
    sword.soldier->GetObject().Destroy();
    target_.soldier->GetObject().Destroy();
    Frame(kStep);
  }
}

// Two strikes of 10 + 20 bring the total to 30 and then 60. The third is broken off before its
// blow, and the plain attack after it must add just 10. A bonus left over from the broken strike
// would give 90 instead of 70.
TEST_F(SwordTest, EveryAttackStrikesWhileTheArmyAttacksAndACutShortStrikeLeavesNoBonus) {
  auto sword = MakeSword(false, false);
  sword.soldier->SetIsStrike(true);
  allyControl_->SetCommand(Manager::ControlCommand::Attack);
  sword.soldier->Shoot();
  ASSERT_TRUE(PlayUntil([&] { return Taken() > 0.0F; }));
  EXPECT_FLOAT_EQ(Taken(), 30.0F) << "a strike adds 20";
  ASSERT_TRUE(PlayUntil([&] { return Taken() > 30.0F; }));
  EXPECT_FLOAT_EQ(Taken(), 60.0F) << "and the sword strikes again";

  // The next strike is thrown off before its blow; the army then holds.
  ASSERT_TRUE(PlayUntil([&] {
    return sword.soldier->skeletonAnimation()->CurrentAnimation() == Components::ActionAnimation::Attack_Running;
  }));
  sword.soldier->ThrowMe({2.0F, 0.0F, 0.0F});
  allyControl_->SetCommand(Manager::ControlCommand::Defense);
  ASSERT_TRUE(PlayUntil([&] { return sword.State() != SoldierState::Beaten; }));
  sword.soldier->SetEnemy(target_.soldier);
  sword.soldier->Shoot();
  ASSERT_TRUE(PlayUntil([&] { return Taken() > 60.0F; }));
  EXPECT_FLOAT_EQ(Taken(), 70.0F) << "no strike bonus left over";
}

}  // namespace
}  // namespace Engine::testing
