/*
 * Follows a wizard's two activities, summoning minions and casting blasts, and how they share its
 * time. StartToSpawn begins the summoning loop, which calls the fixture's summon function until
 * the cap is reached, and a minion's death starts it again. SetEnemy and Shoot set the blasts
 * going. The tests play frames until a condition holds, with limits given in seconds times 60.
 */
#include "Engine/Entities/Wizard.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Entities/Magic.h"
#include "Engine/Entities/Minion.h"
#include "game/Engine/FighterFixture.h"

namespace Engine::testing {
namespace {

using Entities::EntityType;
using Entities::FactionType;

constexpr int kDelaySeconds = 2;
constexpr int kStepsPerSecond = 60;

class WizardTest : public FighterBattleTest {
 protected:
  WizardTest() {
    // The level's summon hook makes a real minion and returns it to the caller, so the wizard has
    // an entity whose death it can notice. The lambda refers to this fixture and uses its members.
    level_->summon = [this](FactionType side, stage::Vector3 at) -> Entities::Entity* {
      auto minion =
          MakeFighter<Entities::Minion>({.name = "Minion", .side = side, .position = at, .type = EntityType::Minion});
      minions_.emplace_back(minion.soldier);
      return minion.soldier;
    };
  }

  // A wizard keeping two minions, summoning every `summonSeconds` and casting every two seconds.
  Entities::Wizard& MakeWizard(int summonSeconds = kDelaySeconds) {
    auto wizard = MakeFighter<Entities::Wizard, Components::RangeDamageDealer>(
        {.name = "Wizard", .position = {-2.0F, 0.0F, 0.0F}, .attackSeconds = kDelaySeconds, .type = EntityType::Wizard},
        false);
    // Cap and delay are set before the wizard joins the world in the call below.
    wizard.soldier->SetMaxMinion(2);
    wizard.soldier->DelayForMininon = summonSeconds;
    world_->AddEntity(*wizard.soldier);
    return *wizard.soldier;
  }

  // Handles to all minions summoned so far. Dead ones stay in the list, so its size counts
  // summonings, while CurrentMinion counts the living.
  std::vector<stage::Handle<Entities::Minion>> minions_;
};

// With a cap of 2, the third attempt finds no room and stops the loop. Killing one minion lowers
// the count to 1 and restarts it, and the third summoning brings it back to 2.
TEST_F(WizardTest, AWizardSummonsUpToItsCapAndAgainOnceAMinionDies) {
  Entities::Wizard& wizard = MakeWizard();
  Play(3 * kDelaySeconds * kStepsPerSecond);
  EXPECT_TRUE(minions_.empty()) << "the loop starts when the wizard leaves its base";

  wizard.StartToSpawn();
  ASSERT_TRUE(PlayUntil([&] { return wizard.CurrentMinion() == 2; }));
  EXPECT_EQ(minions_.size(), 2U);
  EXPECT_EQ(minions_[0]->Faction()->Faction(), FactionType::Ally);
  EXPECT_NEAR(minions_[0]->GetTransform().LocalPosition().x, -2.0F + 0.9F, 0.01F) << "in front of the wizard";
  ASSERT_TRUE(PlayUntil([&] { return !wizard.SpawHadBegan(); })) << "the third attempt stops the loop";
  // Six seconds, time enough for three more summonings if the loop were still running.
  Play(3 * kDelaySeconds * kStepsPerSecond);
  EXPECT_EQ(minions_.size(), 2U) << "nothing is summoned while the loop is stopped";

  minions_[0]->KillMe();
  Play(1);
  EXPECT_EQ(wizard.CurrentMinion(), 1);
  EXPECT_TRUE(wizard.SpawHadBegan()) << "the death started the loop again";
  // One delay of two seconds plus one spare second for the summoning itself.
  ASSERT_TRUE(PlayUntil([&] { return minions_.size() == 3U; }, (kDelaySeconds + 1) * kStepsPerSecond));
  EXPECT_EQ(wizard.CurrentMinion(), 2);
}

// If a ready timer could restart a summoning in progress, none would ever reach its hit and the
// count would stay at 0.
TEST_F(WizardTest, ASummoningUnderWayIsNotStartedAgainByTheNextReload) {
  // With no wait between summonings the spawn timer is ready on every step.
  Entities::Wizard& wizard = MakeWizard(0);
  wizard.StartToSpawn();
  ASSERT_TRUE(PlayUntil([&] { return wizard.CurrentMinion() == 2; }, 5 * kStepsPerSecond))
      << "each summoning plays to its end";
  EXPECT_EQ(minions_.size(), 2U);
}

// The wizard has no minions and a cap of 2, so the full army alone must hold it back. The attempt
// also ends the loop, as it does at the cap.
TEST_F(WizardTest, AFullArmySummonsNothingBelowTheCap) {
  Entities::Wizard& wizard = MakeWizard();
  level_->full = true;
  wizard.StartToSpawn();
  Play((kDelaySeconds + 1) * kStepsPerSecond);
  EXPECT_TRUE(minions_.empty());
  EXPECT_FALSE(wizard.SpawHadBegan());
  EXPECT_FALSE(wizard.IsSpawning());
}

// Both activities are started together. The wait ends with the first Magic in the world, and by
// then the wizard must already have its two minions.
TEST_F(WizardTest, ASummoningReadyWithABlastWinsAndTheBlastWaitsForTheCap) {
  Entities::Wizard& wizard = MakeWizard();
  SoldierUnit enemy =
      MakeFighter<MeleeSoldier>({.name = "Enemy", .side = FactionType::Enemy, .position = {1.0F, 0.0F, 0.0F}});
  wizard.SetEnemy(enemy.soldier);
  wizard.Shoot();
  wizard.StartToSpawn();
  bool castWhileSummoning = false;
  ASSERT_TRUE(PlayUntil([&] {
    // Looked at on each round of the wait, since an overlap could be over before the blast
    // appears.
    castWhileSummoning |= wizard.IsSpawning() && wizard.IsShooting();
    return !world_->FindEntities<Entities::Magic>().Empty();
  }));
  EXPECT_FALSE(castWhileSummoning);
  EXPECT_EQ(wizard.CurrentMinion(), 2) << "both summonings came before the first blast";
}

// One pass interrupts a summoning and the other a blast. In both, the flags must drop at once and
// a later summoning must still succeed; a flag left standing would block it.
TEST_F(WizardTest, AThrowCutsTheSummoningOrTheBlastShortWithoutBlockingTheOther) {
  for (const bool summoning : {true, false}) {
    Entities::Wizard& wizard = MakeWizard();
    SoldierUnit enemy =
        MakeFighter<MeleeSoldier>({.name = "Enemy", .side = FactionType::Enemy, .position = {1.0F, 0.0F, 0.0F}});
    if (summoning) {
      wizard.StartToSpawn();
    } else {
      wizard.SetEnemy(enemy.soldier);
      wizard.Shoot();
    }
    ASSERT_TRUE(PlayUntil([&] { return wizard.IsSpawning() || wizard.IsShooting(); }));
    wizard.ThrowMe({-1.0F, 0.0F, 0.0F});
    EXPECT_FALSE(wizard.IsSpawning() || wizard.IsShooting());
    // The minion appears at the hit of the summoning animation, so cutting it short before that
    // leaves the count at 0.
    EXPECT_EQ(wizard.CurrentMinion(), 0) << "no minion without the summoning's hit";
    wizard.StartToSpawn();
    ASSERT_TRUE(PlayUntil([&] { return wizard.CurrentMinion() == 1; }, 3 * kDelaySeconds * kStepsPerSecond))
        << "the next summoning comes";
    wizard.GetObject().Destroy();
    enemy.soldier->GetObject().Destroy();
    Frame(kStep);
  }
}

// Near stands 1.5 units from the target and Far 2.5, so the blast's reach lies between the two.
// The soldiers it hits lose 10 of their 100 health and fall.
TEST_F(WizardTest, ABlastHurtsAndFellsTheSoldiersAboutItsTarget) {
  Entities::Wizard& wizard = MakeWizard();
  SoldierUnit target =
      MakeFighter<MeleeSoldier>({.name = "Target", .side = FactionType::Enemy, .position = {1.0F, 0.0F, 0.0F}});
  SoldierUnit near =
      MakeFighter<MeleeSoldier>({.name = "Near", .side = FactionType::Enemy, .position = {2.5F, 0.0F, 0.0F}});
  SoldierUnit far =
      MakeFighter<MeleeSoldier>({.name = "Far", .side = FactionType::Enemy, .position = {3.5F, 0.0F, 0.0F}});
  wizard.SetEnemy(target.soldier);
  wizard.Shoot();
  ASSERT_TRUE(PlayUntil([&] { return target.health->GetCurrentHealth() < 100.0F; }));
  for (const SoldierUnit* hit : {&target, &near}) {
    EXPECT_FLOAT_EQ(hit->health->GetCurrentHealth(), 90.0F) << hit->soldier->GetObject().Name();
    EXPECT_EQ(hit->soldier->skeletonAnimation()->CurrentAnimation(), Components::ActionAnimation::Fall);
  }
  EXPECT_FLOAT_EQ(far.health->GetCurrentHealth(), 100.0F);
}

}  // namespace
}  // namespace Engine::testing
