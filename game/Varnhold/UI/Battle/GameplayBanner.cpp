#include "Varnhold/UI/Battle/GameplayBanner.h"

#include <exception>

#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"

namespace Varnhold::UI {

void GameplayBanner::OnCreate() {
  using Manager::ServiceLocator;
  if (!ServiceLocator::HasService<Manager::ConfigManager>()) return;
  try {
    isOn_ = ServiceLocator::Resolve<Manager::ConfigManager>().GetIntFromKeyConfig(kConfigKey, kMember) == 1;
  } catch (const std::exception&) {
    isOn_ = false;  // a missing member or an unreadable text is off
  }
}

}  // namespace Varnhold::UI
