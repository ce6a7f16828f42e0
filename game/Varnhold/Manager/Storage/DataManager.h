// A data store: the saved values of the player-data services that were handed it, with the same
// six operations as the storage under it.
#pragma once

#include <string_view>

#include "Varnhold/Manager/Storage/IDataStorage.h"
#include "Varnhold/Manager/Startup/IService.h"

namespace Varnhold::Manager {

class DataManager : public IService, public IDataStorage {
 public:
  static constexpr std::string_view kServiceName = "DataManager";
};

}  // namespace Varnhold::Manager
