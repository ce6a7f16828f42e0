/*
 * Checks how an opponent's settings are assembled from the registered configuration, and what
 * remains when no service is registered. Each test fills the global service locator, or leaves it
 * empty, before it calls FromServices. The results are then compared with the built-in values, the
 * replaced values or the defaults.
 */
#include "Engine/Entities/EnemyControlSettings.h"

#include <gtest/gtest.h>

#include <memory>

#include "Varnhold/Manager/Config/ConfigDefaults.h"
#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"

namespace Engine::testing {
namespace {

using Entities::EnemyControlSettings;
using Varnhold::Manager::ServiceLocator;

// The locator is shared by the whole process. Resetting it before and after each test keeps one
// test's configuration out of the next.
class EnemyControlSettingsTest : public ::testing::Test {
 protected:
  EnemyControlSettingsTest() { ServiceLocator::Reset(); }
  ~EnemyControlSettingsTest() override { ServiceLocator::Reset(); }

  Varnhold::Manager::NullConfigManager& Config() {
    auto config = std::make_unique<Varnhold::Manager::NullConfigManager>();
    // The reference is taken before ownership moves to the locator. It stays usable until the
    // locator is reset, so tests can still change values through it.
    auto& raw = *config;
    Varnhold::Manager::ConfigDefaults::Register(raw);
    ServiceLocator::Register<Varnhold::Manager::ConfigManager>(std::move(config));
    return raw;
  }
};

TEST_F(EnemyControlSettingsTest, TheBuiltInTuningIsRead) {
  Config();
  const EnemyControlSettings settings = EnemyControlSettings::FromServices();
  EXPECT_FLOAT_EQ(settings.strongerForAttack, 0.3F);
  EXPECT_FLOAT_EQ(settings.weakerForDefense, 0.5F);
  EXPECT_FLOAT_EQ(settings.statueWeakerForDefense, 0.3F);
  EXPECT_TRUE(settings.createExtraSoldier);
}

TEST_F(EnemyControlSettingsTest, RemoteTuningReplacesTheDefaults) {
  Varnhold::Manager::NullConfigManager& config = Config();
  // The new values are set after the built-in ones were registered, so they replace them, and
  // before FromServices reads them.
  config.SetDefaultString("enemy_control",
                          R"({"stronger_for_attack": 0.6, "weaker_for_defense": 0.2, "statue_weaker_for_defense": 0.4})");
  // The switch is given as a number, and zero turns extra soldiers off.
  config.SetDefaultString("behavior_config_v2", R"({"create_extra_soldier": 0})");
  const EnemyControlSettings settings = EnemyControlSettings::FromServices();
  EXPECT_FLOAT_EQ(settings.strongerForAttack, 0.6F);
  EXPECT_FLOAT_EQ(settings.weakerForDefense, 0.2F);
  EXPECT_FLOAT_EQ(settings.statueWeakerForDefense, 0.4F);
  EXPECT_FALSE(settings.createExtraSoldier);
}

TEST_F(EnemyControlSettingsTest, WithoutServicesTheOpponentKeepsItsDefaults) {
  // Config() is not called here, so the locator is empty.
  const EnemyControlSettings settings = EnemyControlSettings::FromServices();
  EXPECT_EQ(settings.lowLevel, 25);
  EXPECT_FALSE(settings.isTutorial);
  // The lose chain is a callback, and it can be called even without services.
  EXPECT_EQ(settings.LoseChain(), 0);
}

}  // namespace
}  // namespace Engine::testing
