/*
 * Translates between enum values and their settings-file names through tables indexed by the
 * enumerator's number. Both directions for a type share one table, so a name that is read maps
 * back to the same text.
 */
#include "stage/sdk/AdNetworkTypes.h"

namespace stage::sdk {
namespace {

constexpr PerAdFormat<std::string_view> kFormatKeys = {"banner",       "rect", "app_open", "interstitial",
                                                       "rewarded_interstitial", "rewarded"};

// Needs names in enumerator order, numbered from 0: "app_open" sits at index 2 and becomes
// AppOpen. The match is exact and case-sensitive.
template <typename Enum, std::size_t N>
std::optional<Enum> FromName(const std::array<std::string_view, N>& names, std::string_view name) {
  for (std::size_t index = 0; index < N; ++index) {
    if (names[index] == name) return static_cast<Enum>(index);
  }
  return std::nullopt;
}

constexpr std::array<std::string_view, 6> kShowModeNames = {"interactive",  "auto_complete", "auto_cancel",
                                                            "display_fail", "no_answer",     "no_hidden"};
// "no_answer" is index 2 here but 4 among the show modes, so the tables can't be swapped.
constexpr std::array<std::string_view, 3> kLoadOutcomeNames = {"fill", "no_fill", "no_answer"};

}  // namespace

std::string_view AdNetworkFormatKey(AdNetworkFormat format) { return kFormatKeys.at(IndexOf(format)); }

std::optional<AdNetworkFormat> AdNetworkFormatFromKey(std::string_view key) {
  return FromName<AdNetworkFormat>(kFormatKeys, key);
}

std::optional<AdShowMode> AdShowModeFromName(std::string_view name) {
  return FromName<AdShowMode>(kShowModeNames, name);
}

// A value cast from outside the enum makes at() throw std::out_of_range.
std::string_view AdShowModeName(AdShowMode mode) { return kShowModeNames.at(static_cast<std::size_t>(mode)); }

std::optional<AdLoadOutcome> AdLoadOutcomeFromName(std::string_view name) {
  return FromName<AdLoadOutcome>(kLoadOutcomeNames, name);
}

}  // namespace stage::sdk
