// The vocabulary of the local ad-mediation network: formats, the ad information its events carry,
// and how a shown ad runs.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace stage::sdk {

enum class AdNetworkFormat { Banner = 0, Rect = 1, AppOpen = 2, Interstitial = 3, RewardedInterstitial = 4, Rewarded = 5 };
inline constexpr std::size_t kAdNetworkFormatCount = 6;

template <typename T>
using PerAdFormat = std::array<T, kAdNetworkFormatCount>;

[[nodiscard]] constexpr std::size_t IndexOf(AdNetworkFormat format) { return static_cast<std::size_t>(format); }
[[nodiscard]] constexpr bool IsViewFormat(AdNetworkFormat format) {
  return format == AdNetworkFormat::Banner || format == AdNetworkFormat::Rect;
}
[[nodiscard]] constexpr bool IsRewardedFormat(AdNetworkFormat format) {
  return format == AdNetworkFormat::Rewarded || format == AdNetworkFormat::RewardedInterstitial;
}
// "banner", "rect", "app_open", "interstitial", "rewarded_interstitial", "rewarded".
[[nodiscard]] std::string_view AdNetworkFormatKey(AdNetworkFormat format);
[[nodiscard]] std::optional<AdNetworkFormat> AdNetworkFormatFromKey(std::string_view key);

struct AdNetworkAdInfo {
  std::string adUnitId;
  std::string networkName;
  double revenue = 0.0;
};

struct AdNetworkError {
  std::string message;
};

struct AdNetworkStartReport {
  bool success = false;
};

// How a shown full-screen ad runs. Interactive needs a presenter (the on-screen test ad); the
// others serve headless runs and tests. NoAnswer sends no event at all and NoHidden stops after
// "displayed", like a vendor that loses its events.
enum class AdShowMode { Interactive, AutoComplete, AutoCancel, DisplayFail, NoAnswer, NoHidden };
// "interactive", "auto_complete", "auto_cancel", "display_fail", "no_answer", "no_hidden".
[[nodiscard]] std::optional<AdShowMode> AdShowModeFromName(std::string_view name);
[[nodiscard]] std::string_view AdShowModeName(AdShowMode mode);

// What one load ends with: an ad, a "No fill" failure, or no event at all.
enum class AdLoadOutcome { Fill, NoFill, NoAnswer };
// "fill", "no_fill", "no_answer".
[[nodiscard]] std::optional<AdLoadOutcome> AdLoadOutcomeFromName(std::string_view name);

enum class AdViewPosition { TopCentre, BottomCentre };

}  // namespace stage::sdk
