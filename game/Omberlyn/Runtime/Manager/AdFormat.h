// The ad formats shared by the ads and analytics services.
#pragma once

#include <string_view>

namespace Omberlyn {

enum class AdFormat { Banner = 0, Rect = 1, AppOpen = 2, Interstitial = 3, RewardedInterstitial = 4, Rewarded = 5 };

// The enumerator's own name ("AppOpen"); "Unknown" outside the enumeration.
[[nodiscard]] std::string_view AdFormatName(AdFormat format);

}  // namespace Omberlyn
