/*
 * Collects the vendor keys when asked, taking each from the environment first and from the build's
 * value otherwise.
 */
#include "Varnhold/Manager/Analytics/AnalyticsKeys.h"

#include <cstdlib>

namespace Varnhold::Manager {
namespace {

// The build's configured values, unless the build passes its own.
#ifndef VARNHOLD_FLURRY_API_KEY
#define VARNHOLD_FLURRY_API_KEY "QW4XSJ2XNZ7HIX8RIS2A"
#endif
#ifndef VARNHOLD_TRAILMARK_DEV_KEY
#define VARNHOLD_TRAILMARK_DEV_KEY "Rk2wPq7ZtM4nVb9YcJx3L"
#endif

std::string Setting(const char* variable, const char* fallback) {
  const char* value = std::getenv(variable);
  // A variable that is set but empty falls back too, so it cannot blank out a key.
  return value != nullptr && *value != '\0' ? std::string(value) : std::string(fallback);
}

}  // namespace

AnalyticsKeys AnalyticsKeys::FromEnvironment() {
  // Positional: the order must follow the struct's fields, or the keys would swap vendors.
  return {Setting("VARNHOLD_FLURRY_API_KEY", VARNHOLD_FLURRY_API_KEY),
          Setting("VARNHOLD_TRAILMARK_DEV_KEY", VARNHOLD_TRAILMARK_DEV_KEY)};
}

}  // namespace Varnhold::Manager
