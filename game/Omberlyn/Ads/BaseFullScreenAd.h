// A full-screen ad over a network format: load events for its observers, the "No ads" answers,
// and a log line for every failed load and every show.
#pragma once

#include <memory>

#include "Omberlyn/Ads/IFullScreenAd.h"
#include "Omberlyn/Ads/ObservableAd.h"
#include "Omberlyn/Ads/IFullScreenAdBridge.h"
#include "Omberlyn/Runtime/Manager/ILogManager.h"
#include "Omberlyn/Runtime/Manager/ServiceLocator.h"
#include "stage/base/Liveness.h"

namespace Omberlyn::Internal {

class BaseFullScreenAd final : public ObservableAd<IFullScreenAd> {
 public:
  // The log manager comes from the locator.
  BaseFullScreenAd(const ServiceLocator& serviceLocator, std::unique_ptr<IFullScreenAdBridge> bridge);

  [[nodiscard]] stage::Task<AdOutcome> Show() override;
  [[nodiscard]] bool IsLoaded() const override { return bridge_->IsLoaded(); }
  void Initialize() override;
  [[nodiscard]] stage::Task<bool> Load() override;
  void Dispose() override { bridge_->Dispose(); }

 private:
  [[nodiscard]] stage::Task<bool> RunLoad();
  [[nodiscard]] stage::Task<AdOutcome> RunShow();
  [[nodiscard]] AdOutcome Logged(AdOutcome outcome, int line);

  std::shared_ptr<ILogManager> logManager_;
  std::unique_ptr<IFullScreenAdBridge> bridge_;
  bool initialized_ = false;
  stage::LifeAnchor life_;
};

}  // namespace Omberlyn::Internal
