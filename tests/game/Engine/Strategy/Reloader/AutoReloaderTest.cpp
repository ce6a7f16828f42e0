/*
 * Drives the cooldown timer by hand with Update and checks when Reload succeeds and what Progress
 * reports.
 */
#include <gtest/gtest.h>

#include "Engine/Strategy/Reloader/AutoReloader.h"

namespace Engine::Strategy::Reloader {
namespace {

TEST(AutoReloaderTest, ReadyAfterAFullCooldownAndReloadsOnce) {
  AutoReloader reloader(1.0F);
  reloader.Update(0.4F);
  reloader.Update(0.4F);
  EXPECT_FALSE(reloader.IsReady());
  // A refused Reload keeps the elapsed time, so progress stays at 0.8.
  EXPECT_FALSE(reloader.Reload());
  EXPECT_NEAR(reloader.Progress(), 0.8F, 1e-6F);
  reloader.Update(0.4F);
  EXPECT_TRUE(reloader.IsReady());
  // Elapsed time is about 1.2 of 1.0, but progress stops at 1; the reload then drops the surplus
  // and starts from 0.
  EXPECT_EQ(reloader.Progress(), 1.0F);
  EXPECT_TRUE(reloader.Reload());
  EXPECT_FALSE(reloader.Reload());
  EXPECT_EQ(reloader.Progress(), 0.0F);
}

TEST(AutoReloaderTest, ZeroCooldownIsAlwaysReadyWithFullProgress) {
  AutoReloader reloader(0.0F);
  EXPECT_TRUE(reloader.IsReady());
  EXPECT_EQ(reloader.Progress(), 1.0F);
  EXPECT_TRUE(reloader.Reload());
}

}  // namespace
}  // namespace Engine::Strategy::Reloader
