/*
 * Feeds minions to a summoning counter and checks when it starts and stops the weapon's spawn
 * loop. Counting a minion raises the total, StopWhenFull ends the loop at the cap or for a full
 * army, and CountOffDead lowers the total and starts the loop again. The weapon just counts its
 * begin and end calls, so the tests see how often the loop was really switched.
 */
#include "Engine/Entities/MinionSummoning.h"

#include <gtest/gtest.h>

#include "Engine/Strategy/Weapon/IWeapon.h"
#include "game/Engine/WorldFixture.h"

namespace Engine::testing {
namespace {

// Accepts each spawn call and counts it; shooting is refused, as these tests need the spawn side
// alone.
class SpawnChannel final : public Strategy::Weapon::IWeapon {
 public:
  [[nodiscard]] Strategy::Weapon::WeaponType Type() const override { return Strategy::Weapon::WeaponType::Magic; }
  bool BeginShoot(Entities::Entity* /*target*/) override { return false; }
  bool BeginSpawn() override {
    ++begins;
    return true;
  }
  bool EndShoot() override { return false; }
  bool EndSpawn() override {
    ++ends;
    return true;
  }
  void Update(float /*deltaSeconds*/) override {}

  int begins = 0;
  int ends = 0;
};

class MinionSummoningTest : public WorldTest {
 protected:
  MinionSummoningTest() { summoning_.SetMaxMinion(2); }

  Entities::Entity& Minion() {
    return Make<Sword>("Minion", Entities::FactionType::Ally, Entities::EntityType::Minion);
  }

  SpawnChannel weapon_;
  Entities::MinionSummoning summoning_;
};

TEST_F(MinionSummoningTest, TheLoopStartsOnceAndStopsAtTheCap) {
  summoning_.StartToSpawn(weapon_);
  // A second start while the loop is running must not reach the weapon again.
  summoning_.StartToSpawn(weapon_);
  EXPECT_EQ(weapon_.begins, 1);
  summoning_.Count(&Minion());
  EXPECT_FALSE(summoning_.StopWhenFull(weapon_, false));
  // A null minion leaves the total at 1, so the next real one brings it to the cap of 2.
  summoning_.Count(nullptr);
  summoning_.Count(&Minion());
  EXPECT_EQ(summoning_.CurrentMinion(), 2);
  EXPECT_TRUE(summoning_.StopWhenFull(weapon_, false));
  EXPECT_EQ(weapon_.ends, 1);
  EXPECT_FALSE(summoning_.SpawHadBegan());
}

TEST_F(MinionSummoningTest, OnlyADeathStartsTheStoppedLoopAgain) {
  Entities::Entity& first = Minion();
  summoning_.Count(&first);
  summoning_.Count(&Minion());
  // With both minions alive, repeated passes must change nothing, even though the loop is not
  // running.
  for (int step = 0; step < 3; ++step) summoning_.CountOffDead(weapon_);
  EXPECT_EQ(weapon_.begins, 0);
  first.KillMe();
  // The total falls from 2 to 1, below the cap, and the same call begins the loop.
  summoning_.CountOffDead(weapon_);
  EXPECT_EQ(summoning_.CurrentMinion(), 1);
  EXPECT_EQ(weapon_.begins, 1);
  EXPECT_TRUE(summoning_.SpawHadBegan());
}

TEST_F(MinionSummoningTest, AMinionDestroyedOrBackInItsPoolIsCountedOff) {
  Entities::Entity& destroyed = Minion();
  Entities::Entity& pooled = Minion();
  summoning_.Count(&destroyed);
  summoning_.Count(&pooled);
  destroyed.GetObject().Destroy();
  // Lets the destruction take effect, so the counter has to cope with a minion that no longer
  // exists.
  Frame(kStep);
  // This one goes back to its pool without being killed or destroyed; a single pass must count off
  // both.
  pooled.GetObject().EndUse();
  summoning_.CountOffDead(weapon_);
  EXPECT_EQ(summoning_.CurrentMinion(), 0);
}

TEST_F(MinionSummoningTest, AFullArmyStopsTheLoopBelowTheCap) {
  summoning_.StartToSpawn(weapon_);
  // The second argument reports a full army, which stops the loop with 0 of 2 minions counted.
  EXPECT_TRUE(summoning_.StopWhenFull(weapon_, true));
  EXPECT_EQ(summoning_.CurrentMinion(), 0);
  EXPECT_FALSE(summoning_.SpawHadBegan());
}

}  // namespace
}  // namespace Engine::testing
