// The banner of a unit without an id: keeps what is written and never loads.
#pragma once

#include "Omberlyn/Ads/IBannerAd.h"
#include "Omberlyn/Ads/ObservableAd.h"

namespace Omberlyn::Internal {

// Stands in for a banner with no network view: setters write plain fields, getters read them back,
// and nothing is placed on a screen. It needs no Initialize call, and its loaded state, load
// answer and size stay fixed.
class NullBannerAd final : public ObservableAd<IBannerAd> {
 public:
  // Never loads, so it never tells its observers anything.
  void DispatchEvent(const std::function<void(AdObserver&)>&) override {}

  [[nodiscard]] bool IsVisible() const override { return isVisible_; }
  // The last value wins, with no counting: true, true, false leaves it hidden, where BaseBannerAd
  // would still be visible.
  void SetIsVisible(bool value) override { isVisible_ = value; }
  [[nodiscard]] AdPosition RelativePosition() const override { return relativePosition_; }
  void SetRelativePosition(AdPosition value) override { relativePosition_ = value; }
  [[nodiscard]] stage::Vector2 Position() const override { return position_; }
  void SetPosition(stage::Vector2 value) override { position_ = value; }
  [[nodiscard]] stage::Vector2 Anchor() const override { return anchor_; }
  void SetAnchor(stage::Vector2 value) override { anchor_ = value; }
  // Zero size, so layout code that makes room for the banner reserves none.
  [[nodiscard]] stage::Vector2 Size() const override { return {}; }
  [[nodiscard]] bool IsLoaded() const override { return false; }
  void Initialize() override {}
  [[nodiscard]] stage::Task<bool> Load() override { return stage::Task<bool>::FromResult(false); }
  void Dispose() override {}

 private:
  bool isVisible_ = false;
  // Differs from BaseBannerAd, which reports Bottom until a position is set.
  AdPosition relativePosition_ = AdPosition::Top;
  stage::Vector2 position_;
  stage::Vector2 anchor_;
};

}  // namespace Omberlyn::Internal
