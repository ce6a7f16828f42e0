// Keeps a wrapped ad loaded without anyone asking: the first load starts with Initialize, failed
// attempts are retried for as long as the decorator lives, with pauses of 2, 4 ... 64 s.
#pragma once

#include <cstdint>
#include <memory>

#include "Omberlyn/Ads/IAd.h"
#include "stage/base/Liveness.h"

namespace Omberlyn::Internal {

class AutoLoadAd : public virtual IAd {
 public:
  explicit AutoLoadAd(std::unique_ptr<IAd> ad);

  [[nodiscard]] bool IsLoaded() const override { return ad_->IsLoaded(); }
  void Initialize() override;
  // Completes with true once the ad has loaded; callers during a load join it.
  [[nodiscard]] stage::Task<bool> Load() override;
  int AddObserver(AdObserver observer) override { return ad_->AddObserver(std::move(observer)); }
  bool RemoveObserver(int id) override { return ad_->RemoveObserver(id); }
  void DispatchEvent(const std::function<void(AdObserver&)>& dispatcher) override { ad_->DispatchEvent(dispatcher); }
  void Dispose() override;

  // The pause after the given number of failed attempts: 1000 << min(retries, 6) ms.
  [[nodiscard]] static std::int64_t RetryPauseMs(int retries);

 protected:
  // Starts a load without waiting; its fault is logged.
  void StartLoad();
  // The wrapped ad, for decorators that forward more of it.
  [[nodiscard]] IAd& Wrapped() const { return *ad_; }

 private:
  [[nodiscard]] stage::Task<bool> JoinLoad(stage::Task<void> loop);
  [[nodiscard]] stage::Task<void> LoadLoop();

  std::unique_ptr<IAd> ad_;
  stage::Task<void> loadTask_;
  stage::LifeAnchor life_;
};

}  // namespace Omberlyn::Internal
