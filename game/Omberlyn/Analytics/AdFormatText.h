// The ad-format names both revenue-reporting vendors receive.
#pragma once

#include <string_view>

#include "Omberlyn/Runtime/Manager/AdFormat.h"

namespace Omberlyn::Internal {

// "Banner", "Rect", "App Open", "Interstitial", "Rewarded Interstitial", "Rewarded", else "Others".
[[nodiscard]] std::string_view AdFormatText(AdFormat format);

}  // namespace Omberlyn::Internal
