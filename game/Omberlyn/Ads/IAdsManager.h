// The library's advertising service: one banner, one rectangle and four full-screen ads, shown
// one full-screen ad at a time.
#pragma once

#include <functional>
#include <string_view>

#include "Omberlyn/Ads/AdResult.h"
#include "Omberlyn/Runtime/Manager/AdFormat.h"
#include "stage/core/Vector.h"
#include "stage/task/Task.h"

namespace Omberlyn {

class IAdsManager {
 public:
  static constexpr std::string_view ServiceName = "Omberlyn.IAdsManager";
  using ServiceType = IAdsManager;

  virtual ~IAdsManager() = default;

  [[nodiscard]] virtual bool IsBannerAdLoaded() const = 0;
  [[nodiscard]] virtual bool IsBannerAdVisible() const = 0;
  virtual void SetIsBannerAdVisible(bool value) = 0;
  [[nodiscard]] virtual AdPosition BannerAdRelativePosition() const = 0;
  virtual void SetBannerAdRelativePosition(AdPosition value) = 0;
  [[nodiscard]] virtual stage::Vector2 BannerAdPosition() const = 0;
  virtual void SetBannerAdPosition(stage::Vector2 value) = 0;
  [[nodiscard]] virtual stage::Vector2 BannerAdAnchor() const = 0;
  virtual void SetBannerAdAnchor(stage::Vector2 value) = 0;
  [[nodiscard]] virtual stage::Vector2 BannerAdSize() const = 0;
  [[nodiscard]] virtual bool IsRectAdLoaded() const = 0;
  [[nodiscard]] virtual bool IsRectAdVisible() const = 0;
  virtual void SetIsRectAdVisible(bool value) = 0;
  [[nodiscard]] virtual stage::Vector2 RectAdPosition() const = 0;
  virtual void SetRectAdPosition(stage::Vector2 value) = 0;
  [[nodiscard]] virtual stage::Vector2 RectAdAnchor() const = 0;
  virtual void SetRectAdAnchor(stage::Vector2 value) = 0;
  [[nodiscard]] virtual stage::Vector2 RectAdSize() const = 0;

  // Memoised: later calls return the first task and ignore their arguments. The callback runs
  // exactly once, with the network's answer within the time-out, else with false at the time-out.
  [[nodiscard]] virtual stage::Task<void> Initialize(float timeOut, std::function<void(bool)> callback) = 0;
  [[nodiscard]] virtual stage::Task<void> OpenInspector() = 0;
  // For the four full-screen formats; Banner and Rect throw std::out_of_range.
  [[nodiscard]] virtual bool IsAdLoaded(AdFormat format) const = 0;
  [[nodiscard]] virtual stage::Task<AdOutcome> ShowFullScreenAd(AdFormat format) = 0;
};

}  // namespace Omberlyn
