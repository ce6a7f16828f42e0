#include "ShopWorld.h"

#include "Varnhold/Manager/Config/ConfigDefaults.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"

namespace Varnhold::UI::Testing {

using Manager::ServiceLocator;

void ShopTest::SetUp() {
  MenuDialogsTest::SetUp();
  auto config = std::make_unique<Manager::NullConfigManager>();
  Manager::ConfigDefaults::Register(*config);
  remoteConfig_ = config.get();
  ServiceLocator::Register<Manager::NullConfigManager>(std::move(config));
  auto free = std::make_unique<Manager::FreeDataManager>(data_);
  ASSERT_TRUE(free->Initialize().Result());
  freeData_ = free.get();
  ServiceLocator::Register<Manager::FreeDataManager>(std::move(free));
  auto levels = std::make_unique<Manager::DefaultLevelStoreManager>(data_, *remoteConfig_);
  ASSERT_TRUE(levels->Initialize().Result());
  levels_ = levels.get();
  ServiceLocator::Register<Manager::DefaultLevelStoreManager>(std::move(levels));
  auto ads = std::make_unique<ScriptedAds>();
  ads_ = ads.get();
  ServiceLocator::Register<ScriptedAds>(std::move(ads));
}

}  // namespace Varnhold::UI::Testing
