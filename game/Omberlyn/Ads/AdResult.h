// The outcome vocabulary of the advertising service: results, banner positions and the outcome
// pair of a full-screen ad.
#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Omberlyn {

enum class AdResult { NotConfigured = 0, NotInitialized = 1, NotLoaded = 2, Canceled = 3, Completed = 4, Capped = 5, Failed = 6 };

enum class AdPosition { Top = 0, Bottom = 1 };

// The result of a full-screen ad and its message text.
using AdOutcome = std::pair<AdResult, std::string>;

// The enumerator's own name ("NotConfigured"); the number as text outside the enumeration.
[[nodiscard]] std::string AdResultName(AdResult result);
// The analytics text ("not_configured", ... "failed"); "" outside the enumeration.
[[nodiscard]] std::string_view AdResultText(AdResult result);

}  // namespace Omberlyn
