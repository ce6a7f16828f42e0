/*
 * Builds the shop tests' services on top of the menu dialogs' world, keeping a raw pointer or
 * reference to each so that a test can steer it after the service locator has taken it over. The
 * configuration gets its defaults before the level store is built on it.
 */
#include "ShopWorld.h"

#include "Varnhold/Manager/Config/ConfigDefaults.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "game/Varnhold/Manager/Startup/RegisterStarted.h"

namespace Varnhold::UI::Testing {

using Manager::ServiceLocator;

void ShopTest::SetUp() {
  MenuDialogsTest::SetUp();
  auto config = std::make_unique<Manager::NullConfigManager>();
  Manager::ConfigDefaults::Register(*config);
  // Taken before the move below, which leaves `config` empty.
  remoteConfig_ = config.get();
  ServiceLocator::Register<Manager::NullConfigManager>(std::move(config));
  freeData_ = &Manager::Testing::RegisterStarted<Manager::FreeDataManager>(data_);
  levels_ = &Manager::Testing::RegisterStarted<Manager::DefaultLevelStoreManager>(data_, *remoteConfig_);
  auto ads = std::make_unique<ScriptedAds>();
  ads_ = ads.get();
  ServiceLocator::Register<ScriptedAds>(std::move(ads));
}

}  // namespace Varnhold::UI::Testing
