// What the four full-screen format bridges share: one awaited answer per load and per show, made
// from the network's events of the format, with time-outs so that a lost event cannot hold a
// load or a show for ever. The rewarded kinds report a reward only when it came no later than
// 500 ms after hidden.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Omberlyn/Ads/IFullScreenAdBridge.h"
#include "stage/base/Event.h"
#include "stage/base/Liveness.h"
#include "stage/sdk/AdNetworkSdk.h"
#include "stage/task/CompletionSource.h"

namespace Omberlyn::Internal {

class AdwaveFullScreenAdBridge : public IFullScreenAdBridge {
 public:
  static constexpr std::int64_t kLoadTimeOutMs = 30'000;
  static constexpr std::int64_t kDisplayTimeOutMs = 10'000;
  static constexpr std::int64_t kHiddenTimeOutMs = 180'000;
  static constexpr std::int64_t kRewardGraceMs = 500;

  void Initialize() override;
  [[nodiscard]] bool IsLoaded() const override { return sdk_->IsReady(format_, id_); }
  [[nodiscard]] stage::Task<AdLoadAnswer> Load() override;
  [[nodiscard]] stage::Task<AdOutcome> Show() override;
  // Ends the subscriptions, so a disposed bridge never answers the network's events.
  void Dispose() override { subscriptions_.clear(); }

 protected:
  AdwaveFullScreenAdBridge(std::shared_ptr<stage::sdk::AdNetworkSdk> sdk, stage::sdk::AdNetworkFormat format,
                           std::string id);

 private:
  void OnLoaded();
  void OnLoadFailed(const std::string& message);
  void OnDisplayed();
  void OnDisplayFailed(const std::string& message);
  void OnHidden();
  // Waits for the answer a Start... call set up, then forgets its source.
  template <typename T>
  [[nodiscard]] stage::Task<T> AwaitAnswer(stage::Task<T> pending, std::optional<stage::CompletionSource<T>>& slot);
  [[nodiscard]] stage::Task<AdLoadAnswer> StartLoad();
  [[nodiscard]] stage::Task<AdOutcome> StartShow();

  std::shared_ptr<stage::sdk::AdNetworkSdk> sdk_;
  stage::sdk::AdNetworkFormat format_;
  bool rewardedKind_;
  std::string id_;
  bool isRewarded_ = false;
  std::optional<stage::CompletionSource<AdLoadAnswer>> loadTcs_;
  std::optional<stage::CompletionSource<AdOutcome>> displayTcs_;
  // Which show the watchdogs belong to, and how far it got.
  int showSerial_ = 0;
  bool displayed_ = false;
  bool hidden_ = false;
  std::vector<stage::ScopedConnection> subscriptions_;
  stage::LifeAnchor life_;
};

}  // namespace Omberlyn::Internal
