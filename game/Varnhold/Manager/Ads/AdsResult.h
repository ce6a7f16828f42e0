// The game's outcome of a full-screen ad, as its screens see it.
#pragma once

#include <string>

namespace Varnhold::Manager {

enum class AdsResult { NoInternet = 0, NotInitialized = 1, NotLoaded = 2, ShowSuccess = 3, ShowCancel = 4, ShowError = 5 };

// The enumerator's own name ("ShowSuccess"); the number as text outside the enumeration.
[[nodiscard]] std::string AdsResultName(AdsResult result);

}  // namespace Varnhold::Manager
