// Settings of the local ad-mediation network. Every member can come from the stand-in settings
// file; the defaults give a network that fills every request after a short delay.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>

#include "stage/base/Json.h"
#include "stage/sdk/AdNetworkTypes.h"

namespace stage::sdk {

struct AdNetworkSettings {
  // The network accepts whatever key and unit ids the game's ad service sends; it never logs
  // them in the clear.
  std::int64_t initDelayMs = 300;
  bool initSuccess = true;
  std::int64_t loadDelayMinMs = 500;
  std::int64_t loadDelayMaxMs = 2000;
  PerAdFormat<double> fillRate = {1.0, 1.0, 1.0, 1.0, 1.0, 1.0};
  // Consumed one entry per load before the fill rate is asked.
  PerAdFormat<std::deque<AdLoadOutcome>> loadScript;
  std::string failMessage = "No fill";
  std::string displayFailMessage = "Display failed";
  PerAdFormat<double> revenue = {0.0005, 0.001, 0.004, 0.006, 0.01, 0.0125};
  std::string networkName = "LocalTestNetwork";

  // Interactive needs the on-screen test ad (a presenter); without one it completes by itself.
  AdShowMode showMode = AdShowMode::Interactive;
  // Consumed one entry per show before showMode is used.
  std::deque<AdShowMode> showScript;
  // Countdown of the interactive ad.
  double rewardedDurationSeconds = 15.0;
  double interstitialDurationSeconds = 5.0;
  // How long an automatic show stays on screen.
  std::int64_t autoShowMs = 500;
  // From the show call to "displayed"; 0 means the next frame.
  std::int64_t displayDelayMs = 0;
  // Set: the reward comes this long after hidden instead of before it.
  std::optional<std::int64_t> rewardDelayAfterHiddenMs;

  double bannerRefreshSeconds = 30.0;
  float density = 1.0F;
  float screenWidth = 1080.0F;
  float screenHeight = 1920.0F;
  // Set: every delay and fill decision repeats from run to run.
  std::optional<std::uint64_t> seed;

  // Members (absent or mistyped ones keep their value): "ad_init_delay_ms", "ad_init_success", "ad_load_delay_ms" [min, max], "ad_fill_rate" (a number
  // or {format: rate}), "ad_load_script" {format: ["fill" | "no_fill" | "no_answer", ...]},
  // "ad_fail_message", "ad_display_fail_message", "ad_revenue" {format: value}, "ad_network_name",
  // "ad_show_mode", "ad_show_script" [mode, ...], "ad_rewarded_duration_s",
  // "ad_interstitial_duration_s", "ad_auto_show_ms", "ad_display_delay_ms",
  // "ad_reward_delay_after_hidden_ms", "ad_banner_refresh_s", "ad_density", "ad_screen_width",
  // "ad_screen_height", "ad_seed". Formats are named "banner", "rect", "app_open",
  // "interstitial", "rewarded_interstitial", "rewarded"; modes as AdShowModeFromName.
  void Apply(const Json& json);
  // Apply with a settings file; a missing or malformed file is logged and changes nothing.
  bool ApplyFile(const std::filesystem::path& path);
  // VARNHOLD_AD_SHOW_MODE (a mode name) for automated runs; an unknown name is logged and ignored.
  void ApplyEnvironment();
};

}  // namespace stage::sdk
