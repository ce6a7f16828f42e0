// The second namespace of the preference store, disjoint from the first.
#pragma once

#include "Varnhold/Manager/Storage/PreferenceDataStorage.h"

namespace Varnhold::Manager {

class LocalSecondDataStorage final : public PreferenceDataStorage {
 public:
  LocalSecondDataStorage() : PreferenceDataStorage(stage::PreferenceNamespace::Secondary) {}
};

}  // namespace Varnhold::Manager
