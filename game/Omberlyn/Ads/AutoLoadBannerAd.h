// The automatic loader over a banner ad; the banner members go straight to the wrapped ad.
#pragma once

#include <memory>

#include "Omberlyn/Ads/AutoLoadAd.h"
#include "Omberlyn/Ads/IBannerAd.h"

namespace Omberlyn::Internal {

class AutoLoadBannerAd final : public AutoLoadAd, public IBannerAd {
 public:
  explicit AutoLoadBannerAd(std::unique_ptr<IBannerAd> ad);

  [[nodiscard]] bool IsVisible() const override { return ad_.IsVisible(); }
  void SetIsVisible(bool value) override { ad_.SetIsVisible(value); }
  [[nodiscard]] AdPosition RelativePosition() const override { return ad_.RelativePosition(); }
  void SetRelativePosition(AdPosition value) override { ad_.SetRelativePosition(value); }
  [[nodiscard]] stage::Vector2 Position() const override { return ad_.Position(); }
  void SetPosition(stage::Vector2 value) override { ad_.SetPosition(value); }
  [[nodiscard]] stage::Vector2 Anchor() const override { return ad_.Anchor(); }
  void SetAnchor(stage::Vector2 value) override { ad_.SetAnchor(value); }
  [[nodiscard]] stage::Vector2 Size() const override { return ad_.Size(); }

 private:
  IBannerAd& ad_;  // owned by the base
};

}  // namespace Omberlyn::Internal
