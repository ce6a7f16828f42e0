/*
 * Drives the remote-configuration SDK from start to lookup. Initialize waits for the shared
 * dependency check, activates what an earlier run fetched, sets the defaults and only then
 * publishes instance_, which the getters and ForceFetch test before they use the SDK. Values
 * fetched later reach the getters only after an activation, which comes from a real-time start,
 * the update listener or ForceFetch.
 */
#include "Omberlyn/RemoteConfig/NimbusRemoteConfigBridge.h"

#include <map>

#include "Omberlyn/RemoteConfig/NimbusInitializer.h"
#include "Omberlyn/Runtime/Manager/FastLog.h"
#include "stage/base/DateTime.h"
#include "stage/sdk/StandIns.h"

namespace Omberlyn::Internal {
namespace {

using stage::sdk::FetchStatus;

// Converts the defaults to the types the SDK's map takes: bool and string as they are, other
// integers widened to 64 bits, floating-point numbers to double.
std::map<std::string, stage::sdk::DefaultValue> SdkDefaults(const RemoteConfigDefaults& defaults) {
  std::map<std::string, stage::sdk::DefaultValue> converted;
  for (const auto& [key, value] : defaults) {
    std::visit(
        [&](const auto& item) {
          using T = std::decay_t<decltype(item)>;
          // bool must be matched here, before the integral branch: std::is_integral_v<bool> is
          // true, so a flag would otherwise be stored as the number 0 or 1.
          if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, std::string>) {
            converted.emplace(key, item);
          } else if constexpr (std::is_integral_v<T>) {
            converted.emplace(key, static_cast<std::int64_t>(item));
          } else if constexpr (std::is_floating_point_v<T>) {
            converted.emplace(key, static_cast<double>(item));
          }
        },
        value);
  }
  return converted;
}

std::string JoinKeys(const std::vector<std::string>& keys) {
  std::string joined;
  for (const auto& key : keys) {
    // The separator goes before a key, not after it, so "a" and "b" give "a, b" with nothing
    // trailing, and an empty list gives an empty string.
    if (!joined.empty()) joined += ", ";
    joined += key;
  }
  return joined;
}

}  // namespace

NimbusRemoteConfigBridge::NimbusRemoteConfigBridge(std::shared_ptr<const RemoteConfigDefaults> defaults, bool isRealTime)
    : defaults_(std::move(defaults)), isRealTime_(isRealTime) {}

stage::Task<bool> NimbusRemoteConfigBridge::Initialize() {
  // Bound before the first real wait, because the code after the waits still reads and writes
  // members of this bridge.
  co_await stage::BindLiveness(life_.Watch());
  // Without the dependencies the SDK instance is not even requested, and instance_ stays null, so
  // ForceFetch keeps refusing.
  if (!co_await NimbusInitializer::Initialize()) co_return false;
  auto instance = stage::sdk::StandIns::RemoteConfig();
  co_await ApplyFetchedData(instance);
  co_await instance->SetDefaultsAsync(SdkDefaults(*defaults_));
  // Published only now, so a getter cannot reach the SDK before the defaults are in place. It
  // stays set even if the fetch below throws.
  instance_ = instance;
  if (isRealTime_) {
    // A plain pointer: the SDK owns the listener and joins its watcher before it goes, whereas an
    // owner taken on the watcher could make the watcher the last owner, destroying it on itself.
    instance->SubscribeUpdates([sdk = instance.get()](stage::sdk::UpdateError error, const std::vector<std::string>& keys) {
      OnRealTimeConfigUpdateListener(*sdk, error, keys);
    });
  }
  // The fetch status is not turned into the result: true means the SDK is set up, and after an
  // unsuccessful fetch the values already active or the defaults still serve.
  co_await instance->FetchAsync();
  // Without real time, what this start fetched becomes active at the next start.
  if (isRealTime_) co_await ApplyFetchedData(instance);
  co_return true;
}

stage::Task<void> NimbusRemoteConfigBridge::ApplyFetchedData(std::shared_ptr<stage::sdk::RemoteConfigSdk> instance) {
  const auto info = instance->Info();
  // Nothing is activated unless the last fetch succeeded, so a first run, or one after a failed
  // fetch, goes on with what it has.
  if (info.lastFetchStatus != FetchStatus::Success) co_return;
  co_await instance->ActivateAsync();
  // The SDK gives milliseconds since the Unix epoch, while DateTime counts ticks from its own
  // origin, hence the scaling and the added offset; 0 ms gives the epoch itself. The value is UTC
  // and turned to local time only for the log.
  const stage::DateTime fetchTime(stage::kUnixEpochTicks + info.lastFetchTimeUnixMs * stage::kTicksPerMillisecond,
                                  stage::DateTimeKind::Utc);
  FastLog::Info("[Omberlyn-RemoteConfig] Remote data loaded and ready. Last fetch time " + fetchTime.ToLocal().ToIso8601());
}

stage::Task<bool> NimbusRemoteConfigBridge::ForceFetch() {
  if (!instance_) {
    FastLog::Error("[Omberlyn-RemoteConfig] Must initialize first.");
    co_return false;
  }
  co_await stage::BindLiveness(life_.Watch());
  // A local owner keeps the SDK instance alive across the waits below.
  const auto instance = instance_;
  co_await instance->FetchAsync(0);
  const auto info = instance->Info();
  // The outcome is read from the SDK's info after the wait. On failure nothing is activated, so
  // the getters keep their present values.
  if (info.lastFetchStatus != FetchStatus::Success) {
    FastLog::Error("[Omberlyn-RemoteConfig] Fetch failed. " + info.failureReason);
    co_return false;
  }
  // Activates whether or not real time is on, so a forced fetch takes effect in this run.
  co_await instance->ActivateAsync();
  co_return true;
}

void NimbusRemoteConfigBridge::OnRealTimeConfigUpdateListener(stage::sdk::RemoteConfigSdk& instance,
                                                              stage::sdk::UpdateError error,
                                                              const std::vector<std::string>& updatedKeys) {
  // An error brings no new data to activate, so it is logged and the active values stay.
  if (error != stage::sdk::UpdateError::None) {
    FastLog::Error("[Omberlyn-RemoteConfig] Error occurred while listening: " + std::string(stage::sdk::UpdateErrorName(error)));
    return;
  }
  FastLog::Info("[Omberlyn-RemoteConfig] Updated keys: " + JoinKeys(updatedKeys));
  // The callback captures nothing, so it does not depend on the bridge still existing when it
  // runs.
  instance.Activate([](bool) { FastLog::Info("[Omberlyn-RemoteConfig] New remote data has been fetched."); });
}

// Before Initialize has published the instance, each getter converts a default-constructed value,
// not the entry in defaults_.
stage::sdk::RemoteConfigValue NimbusRemoteConfigBridge::Value(const std::string& key) const {
  return instance_ ? instance_->Value(key) : stage::sdk::RemoteConfigValue();
}

bool NimbusRemoteConfigBridge::GetBool(const std::string& key) { return Value(key).AsBool(); }

std::int64_t NimbusRemoteConfigBridge::GetLong(const std::string& key) { return Value(key).AsLong(); }

double NimbusRemoteConfigBridge::GetDouble(const std::string& key) { return Value(key).AsDouble(); }

std::string NimbusRemoteConfigBridge::GetString(const std::string& key) { return Value(key).AsString(); }

}  // namespace Omberlyn::Internal
