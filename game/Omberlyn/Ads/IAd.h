// An ad of any format: observers of its loads, its loaded state, its start and its load.
#pragma once

#include "Omberlyn/Ads/AdObserver.h"
#include "Omberlyn/Runtime/Manager/ObserverManager.h"
#include "stage/task/Task.h"

namespace Omberlyn::Internal {

class IAd : public IObserverManager<AdObserver> {
 public:
  [[nodiscard]] virtual bool IsLoaded() const = 0;
  virtual void Initialize() = 0;
  [[nodiscard]] virtual stage::Task<bool> Load() = 0;
  virtual void Dispose() = 0;
};

}  // namespace Omberlyn::Internal
