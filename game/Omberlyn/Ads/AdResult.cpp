/*
 * Turns ad results into text by using the enum value as an index into two parallel tables, with
 * separate fallbacks for values outside them.
 */
#include "Omberlyn/Ads/AdResult.h"

#include <array>
#include <cstddef>

namespace Omberlyn {
namespace {

// Both tables must follow the enumerator order and grow with it: Capped is 5, so its texts sit at
// index 5.
constexpr std::array<std::string_view, 7> kNames = {"NotConfigured", "NotInitialized", "NotLoaded", "Canceled",
                                                    "Completed",     "Capped",         "Failed"};
constexpr std::array<std::string_view, 7> kTexts = {"not_configured", "not_initialized", "not_loaded", "canceled",
                                                    "completed",      "capped",          "failed"};

[[nodiscard]] bool Known(AdResult result) {
  // A negative value becomes a huge unsigned number, so this one comparison rejects both ends.
  return static_cast<std::size_t>(result) < kNames.size();
}

}  // namespace

std::string AdResultName(AdResult result) {
  if (!Known(result)) return std::to_string(static_cast<int>(result));
  return std::string(kNames[static_cast<std::size_t>(result)]);
}

std::string_view AdResultText(AdResult result) {
  return Known(result) ? kTexts[static_cast<std::size_t>(result)] : std::string_view();
}

}  // namespace Omberlyn
