/*
 * Checks that a GoldSpawner calls its callback once per reload period, and only between BeginSpawn
 * and EndSpawn.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Strategy/Reloader/AutoReloader.h"
#include "Engine/Strategy/Weapon/GoldSpawner.h"

namespace Engine::Strategy::Weapon {
namespace {

std::unique_ptr<Reloader::AutoReloader> Reload(float seconds) { return std::make_unique<Reloader::AutoReloader>(seconds); }

TEST(GoldSpawnerTest, PaysEveryPeriodWhileSpawning) {
  GoldSpawner spawner(WeaponType::Spawn, Reload(20.0F));
  int payments = 0;
  spawner.SetOnSpawn([&payments] { ++payments; });
  spawner.Update(20.0F);
  EXPECT_EQ(payments, 0);
  EXPECT_TRUE(spawner.BeginSpawn());
  EXPECT_FALSE(spawner.BeginSpawn());
  // The 20 idle seconds already filled the timer, so a zero-length update pays at once; the next
  // 20 seconds bring the second payment.
  spawner.Update(0.0F);
  spawner.Update(20.0F);
  EXPECT_EQ(payments, 2);
  EXPECT_TRUE(spawner.EndSpawn());
  spawner.Update(40.0F);
  EXPECT_EQ(payments, 2);
  EXPECT_FALSE(spawner.BeginShoot(nullptr));
}

}  // namespace
}  // namespace Engine::Strategy::Weapon
