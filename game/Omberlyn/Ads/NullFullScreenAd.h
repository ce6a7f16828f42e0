// The full-screen ad of a unit without an id: never loads, answers (NotConfigured, "No ads").
#pragma once

#include "Omberlyn/Ads/IFullScreenAd.h"
#include "Omberlyn/Ads/ObservableAd.h"

namespace Omberlyn::Internal {

class NullFullScreenAd final : public ObservableAd<IFullScreenAd> {
 public:
  // Never loads, so it never tells its observers anything.
  void DispatchEvent(const std::function<void(AdObserver&)>&) override {}

  [[nodiscard]] stage::Task<AdOutcome> Show() override {
    return stage::Task<AdOutcome>::FromResult({AdResult::NotConfigured, "No ads"});
  }
  [[nodiscard]] bool IsLoaded() const override { return false; }
  void Initialize() override {}
  [[nodiscard]] stage::Task<bool> Load() override { return stage::Task<bool>::FromResult(false); }
  void Dispose() override {}
};

}  // namespace Omberlyn::Internal
