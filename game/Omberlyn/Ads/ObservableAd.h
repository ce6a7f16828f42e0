// The observer registry every ad object keeps, over the interface of its kind.
#pragma once

#include <functional>

#include "Omberlyn/Ads/AdObserver.h"

namespace Omberlyn::Internal {

template <typename AdInterface>
class ObservableAd : public AdInterface {
 public:
  int AddObserver(AdObserver observer) override { return observers_.AddObserver(std::move(observer)); }
  bool RemoveObserver(int id) override { return observers_.RemoveObserver(id); }
  void DispatchEvent(const std::function<void(AdObserver&)>& dispatcher) override { observers_.DispatchEvent(dispatcher); }

 protected:
  [[nodiscard]] ObserverManager<AdObserver>& Observers() { return observers_; }

 private:
  ObserverManager<AdObserver> observers_;
};

}  // namespace Omberlyn::Internal
