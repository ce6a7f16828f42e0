/*
 * Maps ad formats to string literals, so the returned views stay valid for the whole run.
 */
#include "Omberlyn/Runtime/Manager/AdFormat.h"

namespace Omberlyn {

std::string_view AdFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "Banner";
    case AdFormat::Rect: return "Rect";
    case AdFormat::AppOpen: return "AppOpen";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::RewardedInterstitial: return "RewardedInterstitial";
    case AdFormat::Rewarded: return "Rewarded";
  }
  // Reached only by a value cast from outside the enumeration.
  return "Unknown";
}

}  // namespace Omberlyn
