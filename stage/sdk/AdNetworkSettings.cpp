/*
 * Merges a JSON object, a settings file or one environment variable into settings that already
 * hold values. ApplyFile parses the text and hands the object to Apply, which changes just the
 * members it finds usable, so sources can be layered and the later one wins for what it names.
 * Per-format members go through ForEachFormatMember, which skips unknown format names without a
 * log line, whereas unknown modes and outcomes are logged. Script queues are replaced, not
 * extended.
 */
#include "stage/sdk/AdNetworkSettings.h"

#include <algorithm>
#include <cstdlib>

#include "stage/base/Log.h"
#include "stage/sdk/FileText.h"

namespace stage::sdk {
namespace {

// Calls apply(format, member) for each member of a {format: value} object whose name is a format.
template <typename Apply>
void ForEachFormatMember(const Json& json, std::string_view key, Apply apply) {
  const Json* object = FindMember(json, key);
  if (object == nullptr || !object->is_object()) return;
  for (const auto& [name, value] : object->items()) {
    if (const auto format = AdNetworkFormatFromKey(name)) apply(*format, value);
  }
}

// Clears a format's queue once its value proves to be an array, so an empty array removes an
// earlier script, while formats not listed keep theirs. Bad entries are dropped and the rest close
// up: ["fill", "x", "no_fill"] queues two outcomes.
void ApplyLoadScript(const Json& json, PerAdFormat<std::deque<AdLoadOutcome>>& scripts) {
  ForEachFormatMember(json, "ad_load_script", [&scripts](AdNetworkFormat format, const Json& list) {
    if (!list.is_array()) return;
    auto& script = scripts[IndexOf(format)];
    script.clear();
    for (const auto& entry : list) {
      const auto outcome = entry.is_string() ? AdLoadOutcomeFromName(entry.get<std::string>()) : std::nullopt;
      if (outcome) {
        script.push_back(*outcome);
      } else {
        Log::Warning("[AdNetwork] Ignoring the load script entry " + DumpCompact(entry));
      }
    }
  });
}

std::optional<AdShowMode> ShowModeOf(const Json& value) {
  const auto mode = value.is_string() ? AdShowModeFromName(value.get<std::string>()) : std::nullopt;
  if (!mode) Log::Warning("[AdNetwork] Ignoring the show mode " + DumpCompact(value));
  return mode;
}

}  // namespace

void AdNetworkSettings::Apply(const Json& json) {
  if (!json.is_object()) return;
  initDelayMs = JsonValue(json, "ad_init_delay_ms", initDelayMs);
  initSuccess = JsonValue(json, "ad_init_success", initSuccess);
  if (const Json* range = FindMember(json, "ad_load_delay_ms");
      range != nullptr && range->is_array() && range->size() == 2 && (*range)[0].is_number() && (*range)[1].is_number()) {
    loadDelayMinMs = (*range)[0].get<std::int64_t>();
    // Keeps max from falling below min: [800, 200] is stored as 800 to 800.
    loadDelayMaxMs = std::max(loadDelayMinMs, (*range)[1].get<std::int64_t>());
  }
  if (const Json* rate = FindMember(json, "ad_fill_rate"); rate != nullptr && rate->is_number()) {
    fillRate.fill(rate->get<double>());
  }
  // A plain number has already filled all formats above and is no object, so this call then does
  // nothing. With {"banner": 0.5} the reverse holds: only the banner rate changes.
  ForEachFormatMember(json, "ad_fill_rate", [this](AdNetworkFormat format, const Json& value) {
    if (value.is_number()) fillRate[IndexOf(format)] = value.get<double>();
  });
  ApplyLoadScript(json, loadScript);
  failMessage = JsonValue(json, "ad_fail_message", failMessage);
  displayFailMessage = JsonValue(json, "ad_display_fail_message", displayFailMessage);
  ForEachFormatMember(json, "ad_revenue", [this](AdNetworkFormat format, const Json& value) {
    if (value.is_number()) revenue[IndexOf(format)] = value.get<double>();
  });
  networkName = JsonValue(json, "ad_network_name", networkName);
  // An unknown mode is logged by ShowModeOf and the present mode stays.
  if (const Json* mode = FindMember(json, "ad_show_mode")) showMode = ShowModeOf(*mode).value_or(showMode);
  if (const Json* script = FindMember(json, "ad_show_script"); script != nullptr && script->is_array()) {
    // Cleared before the entries are checked, so an array with no valid mode still leaves the
    // queue empty.
    showScript.clear();
    for (const auto& entry : *script) {
      if (const auto mode = ShowModeOf(entry)) showScript.push_back(*mode);
    }
  }
  rewardedDurationSeconds = JsonValue(json, "ad_rewarded_duration_s", rewardedDurationSeconds);
  interstitialDurationSeconds = JsonValue(json, "ad_interstitial_duration_s", interstitialDurationSeconds);
  autoShowMs = JsonValue(json, "ad_auto_show_ms", autoShowMs);
  displayDelayMs = JsonValue(json, "ad_display_delay_ms", displayDelayMs);
  if (const Json* delay = FindMember(json, "ad_reward_delay_after_hidden_ms"); delay != nullptr && delay->is_number()) {
    rewardDelayAfterHiddenMs = delay->get<std::int64_t>();
  }
  bannerRefreshSeconds = JsonValue(json, "ad_banner_refresh_s", bannerRefreshSeconds);
  density = JsonValue(json, "ad_density", density);
  screenWidth = JsonValue(json, "ad_screen_width", screenWidth);
  screenHeight = JsonValue(json, "ad_screen_height", screenHeight);
  // A fractional number such as 1.5 is not an integer to the JSON library and leaves the seed as
  // it was.
  if (const Json* given = FindMember(json, "ad_seed"); given != nullptr && given->is_number_integer()) {
    seed = given->get<std::uint64_t>();
  }
}

bool AdNetworkSettings::ApplyFile(const std::filesystem::path& path) {
  // The last argument turns off parse exceptions; malformed text comes back as a discarded value,
  // which the check below catches before Apply can touch a member.
  const auto json = Json::parse(ReadFileText(path).value_or(""), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::Error("[AdNetwork] Ignoring the settings file " + path.string() + ": not a readable JSON object");
    return false;
  }
  Apply(json);
  return true;
}

// Writes the same member as "ad_show_mode", so whichever of this and Apply runs last decides. A
// queued showScript is left alone and still goes first.
void AdNetworkSettings::ApplyEnvironment() {
  const char* mode = std::getenv("VARNHOLD_AD_SHOW_MODE");
  if (mode == nullptr || *mode == '\0') return;
  if (const auto parsed = ShowModeOf(Json(mode))) showMode = *parsed;
}

}  // namespace stage::sdk
