// A full-screen ad (app open, interstitial, rewarded kinds): shows once loaded.
#pragma once

#include "Omberlyn/Ads/AdResult.h"
#include "Omberlyn/Ads/IAd.h"

namespace Omberlyn::Internal {

class IFullScreenAd : public virtual IAd {
 public:
  // Completes once the ad has closed (or could not be shown).
  [[nodiscard]] virtual stage::Task<AdOutcome> Show() = 0;
};

}  // namespace Omberlyn::Internal
