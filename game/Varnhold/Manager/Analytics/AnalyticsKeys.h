// The analytics vendors' account keys: settings, overridden by the environment
// (VARNHOLD_FLURRY_API_KEY, VARNHOLD_TRAILMARK_DEV_KEY), never written to a log in the clear.
#pragma once

#include <string>

namespace Varnhold::Manager {

struct AnalyticsKeys {
  std::string flurryApiKey;
  std::string trailmarkDevKey;

  // The build's keys, each replaced by its environment variable when that is set and not empty.
  [[nodiscard]] static AnalyticsKeys FromEnvironment();
};

}  // namespace Varnhold::Manager
