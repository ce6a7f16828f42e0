/*
 * Drives a MeleeWeapon directly, counting attack callbacks and begin events. Time is whatever the
 * tests pass to Update, so the attack moments are exact.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Strategy/Reloader/AutoReloader.h"
#include "Engine/Strategy/Weapon/MeleeWeapon.h"

namespace Engine::Strategy::Weapon {
namespace {

std::unique_ptr<Reloader::AutoReloader> Reload(float seconds) { return std::make_unique<Reloader::AutoReloader>(seconds); }

TEST(MeleeWeaponTest, BeginAndEndChangeTheStateOnceAndTellTheListenersOnce) {
  MeleeWeapon weapon(WeaponType::Melee, Reload(1.0F), nullptr);
  int began = 0;
  const auto connection = weapon.EventShootBegan.Connect([&began] { ++began; });
  EXPECT_TRUE(weapon.BeginShoot(nullptr));
  EXPECT_FALSE(weapon.BeginShoot(nullptr));
  EXPECT_EQ(began, 1);
  EXPECT_TRUE(weapon.EndShoot());
  EXPECT_FALSE(weapon.EndShoot());
  EXPECT_FALSE(weapon.BeginSpawn());
  EXPECT_FALSE(weapon.EndSpawn());
}

TEST(MeleeWeaponTest, TheTimerRunsWhileIdleSoTheFirstAttackComesAtOnce) {
  MeleeWeapon weapon(WeaponType::Melee, Reload(1.0F), nullptr);
  int attacks = 0;
  weapon.SetOnShoot([&attacks] { ++attacks; });
  // The idle time fills the one-second timer, so the zero-length update after BeginShoot attacks.
  // The surplus half second is not carried over: the next attack needs two more updates of 0.5.
  weapon.Update(1.5F);
  EXPECT_EQ(attacks, 0);
  weapon.BeginShoot(nullptr);
  weapon.Update(0.0F);
  EXPECT_EQ(attacks, 1);
  weapon.Update(0.5F);
  EXPECT_EQ(attacks, 1);
  weapon.Update(0.5F);
  EXPECT_EQ(attacks, 2);
}

TEST(MeleeWeaponTest, WithoutATimerItStrikesOnce) {
  // With no reloader nothing can come due again, so later updates add no attack to the first.
  MeleeWeapon weapon(WeaponType::Melee, nullptr, nullptr);
  int attacks = 0;
  weapon.SetOnShoot([&attacks] { ++attacks; });
  weapon.BeginShoot(nullptr);
  weapon.Update(0.1F);
  weapon.Update(0.1F);
  EXPECT_EQ(attacks, 1);
}

}  // namespace
}  // namespace Engine::Strategy::Weapon
