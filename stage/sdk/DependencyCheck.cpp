/*
 * Answers a dependency check with a configured status or error after a real-time delay, and
 * converts statuses to and from their text names.
 */
#include "stage/sdk/DependencyCheck.h"

#include <array>
#include <stdexcept>
#include <utility>

#include "stage/task/Delay.h"

namespace stage::sdk {
namespace {

// Both conversions search this table, so a new status needs a row here or it reads as "other".
constexpr std::array<std::pair<DependencyStatus, std::string_view>, 8> kNames = {{
    {DependencyStatus::Available, "available"},
    {DependencyStatus::UnavailableDisabled, "disabled"},
    {DependencyStatus::UnavailableInvalid, "invalid"},
    {DependencyStatus::UnavailableMissing, "missing"},
    {DependencyStatus::UnavailablePermission, "permission"},
    {DependencyStatus::UnavailableUpdateRequired, "update_required"},
    {DependencyStatus::UnavailableUpdating, "updating"},
    {DependencyStatus::UnavailableOther, "other"},
}};

// Takes the settings by value so that the coroutine keeps its own copy across the delay.
Task<DependencyStatus> Answer(DependencySettings settings) {
  co_await Delay(settings.delayMs, TimeKind::Real);
  if (settings.fails) throw std::runtime_error("The dependency check failed");
  co_return settings.status;
}

}  // namespace

std::string_view DependencyStatusName(DependencyStatus status) {
  for (const auto& [value, name] : kNames) {
    if (value == status) return name;
  }
  return "other";
}

DependencyStatus DependencyStatusFromName(std::string_view name) {
  for (const auto& [value, text] : kNames) {
    if (text == name) return value;
  }
  return DependencyStatus::UnavailableOther;
}

Task<DependencyStatus> DependencyCheck::CheckAndFixDependencies() {
  // Counted at the call, whether or not the returned task later finishes or throws.
  ++callCount_;
  return Answer(settings_);
}

}  // namespace stage::sdk
