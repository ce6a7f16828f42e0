/*
 * Turns an ad result into the text of its enumerator.
 */
#include "Varnhold/Manager/Ads/AdsResult.h"

namespace Varnhold::Manager {

std::string AdsResultName(AdsResult result) {
  switch (result) {
    case AdsResult::NoInternet: return "NoInternet";
    case AdsResult::NotInitialized: return "NotInitialized";
    case AdsResult::NotLoaded: return "NotLoaded";
    case AdsResult::ShowSuccess: return "ShowSuccess";
    case AdsResult::ShowCancel: return "ShowCancel";
    case AdsResult::ShowError: return "ShowError";
  }
  // Reached just by a value cast from outside the enumeration: 9, for example, gives "9".
  return std::to_string(static_cast<int>(result));
}

}  // namespace Varnhold::Manager
