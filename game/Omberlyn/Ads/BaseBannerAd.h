// A banner or rectangle ad over a network view: counted visibility, and placement by relative
// position or by pixel position and anchor (measured from the bottom-left, y up).
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "Omberlyn/Ads/IBannerAd.h"
#include "Omberlyn/Ads/ObservableAd.h"
#include "Omberlyn/Ads/IBannerAdBridge.h"
#include "stage/base/Liveness.h"

namespace Omberlyn::Internal {

class BaseBannerAd final : public ObservableAd<IBannerAd> {
 public:
  // The screen height in pixels, read at each placement.
  using ScreenHeight = std::function<float()>;

  BaseBannerAd(std::unique_ptr<IBannerAdBridge> bridge, ScreenHeight screenHeight);

  [[nodiscard]] bool IsVisible() const override { return counter_ > 0; }
  void SetIsVisible(bool value) override;
  [[nodiscard]] AdPosition RelativePosition() const override { return relativePosition_.value_or(AdPosition::Bottom); }
  void SetRelativePosition(AdPosition value) override;
  [[nodiscard]] stage::Vector2 Position() const override { return position_.value_or(stage::Vector2{}); }
  void SetPosition(stage::Vector2 value) override;
  [[nodiscard]] stage::Vector2 Anchor() const override { return anchor_.value_or(stage::Vector2{}); }
  void SetAnchor(stage::Vector2 value) override;
  [[nodiscard]] stage::Vector2 Size() const override { return bridge_->Size(); }
  [[nodiscard]] bool IsLoaded() const override { return bridge_->IsLoaded(); }
  void Initialize() override;
  [[nodiscard]] stage::Task<bool> Load() override { return stage::Task<bool>::FromResult(initialized_); }
  void Dispose() override { bridge_->Dispose(); }

 private:
  // Writes v into slot unless it is already there (within 1e-5 pixels); true when it changed.
  [[nodiscard]] static bool Store(std::optional<stage::Vector2>& slot, stage::Vector2 value);
  void OnLoad(bool loaded, const std::string& message);
  void RefreshVisibility();
  void RefreshPosition();

  std::unique_ptr<IBannerAdBridge> bridge_;
  ScreenHeight screenHeight_;
  bool initialized_ = false;
  int counter_ = 0;
  bool useRelativePosition_ = true;
  std::optional<AdPosition> relativePosition_;
  std::optional<stage::Vector2> position_;
  std::optional<stage::Vector2> anchor_;
  stage::LifeAnchor life_;
};

}  // namespace Omberlyn::Internal
