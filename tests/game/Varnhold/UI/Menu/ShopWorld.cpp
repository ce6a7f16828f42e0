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
}

}  // namespace Varnhold::UI::Testing
