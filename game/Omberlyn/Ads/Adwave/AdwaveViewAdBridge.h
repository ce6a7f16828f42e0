// What the banner and rectangle bridges share: the network view is created once at the bottom
// centre, reports every load (refreshes included) to the callback, and is moved, shown and hidden.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Omberlyn/Ads/IBannerAdBridge.h"
#include "stage/base/Event.h"
#include "stage/base/Liveness.h"
#include "stage/sdk/AdNetworkSdk.h"

namespace Omberlyn::Internal {

class AdwaveViewAdBridge : public IBannerAdBridge {
 public:
  ~AdwaveViewAdBridge() override;
  AdwaveViewAdBridge(const AdwaveViewAdBridge&) = delete;
  AdwaveViewAdBridge& operator=(const AdwaveViewAdBridge&) = delete;

  void Initialize(LoadCallback loadCallback) override;
  [[nodiscard]] bool IsLoaded() const override { return isLoaded_; }
  [[nodiscard]] stage::Vector2 Size() const override { return size_; }
  void SetVisible(bool visible) override;
  // Top and Bottom only; any other value throws std::out_of_range.
  void SetPosition(AdPosition position) override;
  void SetPosition(stage::Vector2 position) override;
  void Dispose() override;

 protected:
  // adaptive: the banner's "adaptive_banner" parameter; empty for views without it.
  AdwaveViewAdBridge(std::shared_ptr<stage::sdk::AdNetworkSdk> sdk, stage::sdk::AdNetworkFormat format,
                     std::string id, std::optional<bool> adaptive);

 private:
  void OnLoaded();

  std::shared_ptr<stage::sdk::AdNetworkSdk> sdk_;
  stage::sdk::AdNetworkFormat format_;
  std::string id_;
  std::optional<bool> isAdaptive_;
  bool isLoaded_ = false;
  stage::Vector2 size_;
  bool created_ = false;
  LoadCallback loadCallback_;
  std::vector<stage::ScopedConnection> subscriptions_;
  stage::LifeAnchor life_;
};

}  // namespace Omberlyn::Internal
