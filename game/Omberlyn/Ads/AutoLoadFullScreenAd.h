// The automatic loader over a full-screen ad: every show, whatever its end, starts the next load.
#pragma once

#include <memory>

#include "Omberlyn/Ads/AutoLoadAd.h"
#include "Omberlyn/Ads/IFullScreenAd.h"

namespace Omberlyn::Internal {

class AutoLoadFullScreenAd final : public AutoLoadAd, public IFullScreenAd {
 public:
  explicit AutoLoadFullScreenAd(std::unique_ptr<IFullScreenAd> ad);

  [[nodiscard]] stage::Task<AdOutcome> Show() override;

 private:
  [[nodiscard]] stage::Task<AdOutcome> ShowThenLoad();

  IFullScreenAd& ad_;  // owned by the base
  stage::LifeAnchor life_;
};

}  // namespace Omberlyn::Internal
