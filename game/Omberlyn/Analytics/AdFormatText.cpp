/*
 * Gives every ad format one string literal, so the returned view stays valid for the whole program
 * and callers need to copy it only to own it.
 */
#include "Omberlyn/Analytics/AdFormatText.h"

namespace Omberlyn::Internal {

std::string_view AdFormatText(AdFormat format) {
  switch (format) {
    case AdFormat::Banner: return "Banner";
    case AdFormat::Rect: return "Rect";
    case AdFormat::AppOpen: return "App Open";
    case AdFormat::Interstitial: return "Interstitial";
    case AdFormat::RewardedInterstitial: return "Rewarded Interstitial";
    case AdFormat::Rewarded: return "Rewarded";
  }
  return "Others";
}

}  // namespace Omberlyn::Internal
