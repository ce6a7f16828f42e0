/*
 * Answers typed lookups from a shared map of defaults held in memory. Each getter goes through
 * Find and then accepts only the variant alternatives that fit its return type; no text is parsed,
 * so a stored "1" is not a number to GetLong. Starting and fetching have nothing to wait for and
 * complete at once with true.
 */
#include "Omberlyn/Runtime/Manager/LocalRemoteConfigBridge.h"

#include "Omberlyn/Runtime/Manager/RemoteConfigErrors.h"

namespace Omberlyn::Internal {

LocalRemoteConfigBridge::LocalRemoteConfigBridge(std::shared_ptr<const RemoteConfigDefaults> defaults)
    : defaults_(std::move(defaults)) {}

stage::Task<bool> LocalRemoteConfigBridge::Initialize() { return stage::Task<bool>::FromResult(true); }

stage::Task<bool> LocalRemoteConfigBridge::ForceFetch() { return stage::Task<bool>::FromResult(true); }

// The reference points into the shared map, so the getters copy the value out before they return.
const Value& LocalRemoteConfigBridge::Find(const std::string& key) const {
  const auto it = defaults_->find(key);
  if (it == defaults_->end()) throw KeyNotFoundError(key);
  return it->second;
}

bool LocalRemoteConfigBridge::GetBool(const std::string& key) {
  const Value& value = Find(key);
  if (const auto* flag = std::get_if<bool>(&value)) return *flag;
  throw InvalidCastError("Specified cast is not valid.");
}

std::int64_t LocalRemoteConfigBridge::GetLong(const std::string& key) {
  const Value& value = Find(key);
  // A 32-bit 7 widens to a 64-bit 7 without loss, while a double 7.0 matches neither branch and
  // throws.
  if (const auto* number = std::get_if<std::int32_t>(&value)) return *number;
  if (const auto* number = std::get_if<std::int64_t>(&value)) return *number;
  throw InvalidCastError(key);
}

double LocalRemoteConfigBridge::GetDouble(const std::string& key) {
  const Value& value = Find(key);
  // Widening keeps the float's rounding: a default of 0.1F comes back as about 0.100000001. An
  // integer default throws.
  if (const auto* number = std::get_if<float>(&value)) return *number;
  if (const auto* number = std::get_if<double>(&value)) return *number;
  throw InvalidCastError(key);
}

std::string LocalRemoteConfigBridge::GetString(const std::string& key) {
  const Value& value = Find(key);
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  throw InvalidCastError(key);
}

}  // namespace Omberlyn::Internal
