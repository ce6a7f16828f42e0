// The first namespace of the preference store.
#pragma once

#include "Varnhold/Manager/Storage/PreferenceDataStorage.h"

namespace Varnhold::Manager {

class LocalDataStorage final : public PreferenceDataStorage {
 public:
  LocalDataStorage() : PreferenceDataStorage(stage::PreferenceNamespace::Primary) {}
};

}  // namespace Varnhold::Manager
