// The process's vendor stand-ins, as the vendor adapters reach them. The app installs them once
// with the data directory and its settings; tests install a fresh set per test.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/base/Json.h"
#include "stage/sdk/AttributionVendor.h"
#include "stage/sdk/CrashReporter.h"
#include "stage/sdk/DependencyCheck.h"
#include "stage/sdk/RemoteConfigSdk.h"
#include "stage/sdk/StartOnlyVendor.h"
#include "stage/sdk/TypedAnalyticsVendor.h"

namespace stage::sdk {

struct StandInSettings {
  // Holds remote_config_cache.json and standins/*.jsonl; empty keeps everything in memory.
  std::filesystem::path dataDirectory;
  RemoteConfigSettings remoteConfig;  // an empty state directory means the data directory
  DependencySettings dependencies;
  std::string appVersion;
  bool verbose = false;  // every vendor call also goes to the engine log

  // Members of a stand-in settings file; absent or mistyped members keep their value:
  // "remote_config_path", "realtime_poll_ms", "fetch_latency_ms", "fail_fetch" (a reason, or
  // true for "error"), "minimum_fetch_interval_s", "dependency_status", "dependency_check_fails",
  // "dependency_check_delay_ms", "verbose".
  void Apply(const Json& settings);
  // Apply with a settings file; a missing or malformed file is logged and changes nothing.
  bool ApplyFile(const std::filesystem::path& path);
  // "--remote-config FILE"; other arguments are left to their owners.
  void ApplyArguments(const std::vector<std::string_view>& arguments);
};

class StandIns final {
 public:
  // Replaces the current set (joining its threads).
  static void Install(StandInSettings settings);
  static void Uninstall();

  [[nodiscard]] static const StandInSettings& Settings();
  [[nodiscard]] static std::filesystem::path StandInDirectory();
  [[nodiscard]] static std::shared_ptr<RemoteConfigSdk> RemoteConfig();
  [[nodiscard]] static DependencyCheck& Dependencies();
  [[nodiscard]] static TypedAnalyticsVendor& TypedAnalytics();
  [[nodiscard]] static AttributionVendor& Attribution();
  [[nodiscard]] static StartOnlyVendor& StartOnly();
  [[nodiscard]] static CrashReporter& Crash();
};

// Installs a set for the lifetime of the scope.
class ScopedStandIns final {
 public:
  explicit ScopedStandIns(StandInSettings settings) { StandIns::Install(std::move(settings)); }
  ~ScopedStandIns() { StandIns::Uninstall(); }
  ScopedStandIns(const ScopedStandIns&) = delete;
  ScopedStandIns& operator=(const ScopedStandIns&) = delete;
};

}  // namespace stage::sdk
