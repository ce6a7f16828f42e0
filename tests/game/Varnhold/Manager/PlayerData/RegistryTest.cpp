/*
 * Checks that the player-data services can be found in the service locator, both by name and by
 * type, and that the built-in gift track is usable. The first test registers eight services over
 * the fixture's stores and then looks them up; the second builds a VIP manager from the default
 * configuration text and walks its two reward rows.
 */
#include <gtest/gtest.h>

#include "Engine/Strategy/Reward/DefaultVipManager.h"
#include "PlayerDataFixture.h"
#include "Varnhold/Manager/PlayerData/BonusManager.h"
#include "Varnhold/Manager/PlayerData/DefaultBoosterStoreManager.h"
#include "Varnhold/Manager/PlayerData/DefaultLevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/DefaultStoreManager.h"
#include "Varnhold/Manager/PlayerData/DefaultUpgradeManager.h"
#include "Varnhold/Manager/PlayerData/FreeDataManager.h"
#include "Varnhold/Manager/PlayerData/GameDifficultManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/PlayerData/VipDataManager.h"

namespace Varnhold::Manager::Testing {
namespace {

class PlayerDataRegistryTest : public PlayerDataTest {
 protected:
  // The locator is static and would carry its services into the next test. This destructor runs
  // before the fixture's own members go, so the services are dropped while their stores still
  // exist.
  ~PlayerDataRegistryTest() override { ServiceLocator::Reset(); }
};

TEST_F(PlayerDataRegistryTest, EveryServiceResolvesByItsRegistryName) {
  ServiceLocator::Register(std::make_unique<DefaultStoreManager>(second_, config_));
  ServiceLocator::Register(std::make_unique<DefaultLevelStoreManager>(second_, config_));
  ServiceLocator::Register(std::make_unique<DefaultUpgradeManager>(second_));
  ServiceLocator::Register(std::make_unique<DefaultBoosterStoreManager>(second_));
  ServiceLocator::Register(std::make_unique<BonusManager>(first_));
  ServiceLocator::Register(std::make_unique<GameDifficultManager>());
  ServiceLocator::Register(std::make_unique<VipDataManager>(first_));
  ServiceLocator::Register(std::make_unique<FreeDataManager>(first_));
  // The default implementations are found under names without the "Default" prefix.
  for (const char* name : {"StoreManager", "LevelStoreManager", "UpgradeManager", "BoosterStoreManager", "BonusManager",
                           "GameDifficultManager", "VipDataManager", "FreeDataManager"}) {
    EXPECT_TRUE(ServiceLocator::HasService(name)) << name;
  }
  // Resolving works through the interface type as well as the concrete one; the test asks only
  // that nothing is thrown.
  EXPECT_NO_THROW((void)ServiceLocator::Resolve<StoreManager>());
  EXPECT_NO_THROW((void)ServiceLocator::Resolve<DefaultLevelStoreManager>());
  EXPECT_NO_THROW((void)ServiceLocator::Resolve<BoosterStoreManager>());
}

TEST_F(PlayerDataRegistryTest, TheBuiltInGiftTrackHasBothRows) {
  using namespace Engine::Strategy::Subscription;
  const DefaultVipManager manager(config_.GetString("vip_config"));
  for (const SubscriptionType type : {SubscriptionType::Normal, SubscriptionType::Vip}) {
    const VipReward* row = manager.GetVipReward(type);
    // A fatal check, because the lines below dereference the row.
    ASSERT_NE(row, nullptr);
    // Without this an empty row would pass, since the loop would have nothing to check.
    EXPECT_FALSE(row->Elements.empty());
    for (const ElementReward& element : row->Elements) EXPECT_GT(element.Amount, 0) << element.Reward;
  }
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
