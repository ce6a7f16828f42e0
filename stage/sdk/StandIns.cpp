/*
 * Keeps one process-wide set of vendor objects behind Current() and hands them out through the
 * StandIns accessors. Settings are gathered first, from JSON, a file or the command line, and
 * Install then builds the set from them. An accessor called with no set in place builds one from
 * default settings.
 */
#include "stage/sdk/StandIns.h"

#include "stage/base/Log.h"
#include "stage/sdk/FileText.h"
#include "stage/task/TaskScheduler.h"

namespace stage::sdk {
namespace {

// Empty stays empty; joining would give a relative "standins" in the working directory.
std::filesystem::path StandInDirectoryOf(const std::filesystem::path& dataDirectory) {
  return dataDirectory.empty() ? std::filesystem::path() : dataDirectory / "standins";
}

struct Set {
  explicit Set(StandInSettings given) : settings(std::move(given)) {
    // Must come before the SDK is built: its constructor reads the cache from this directory at
    // once.
    if (settings.remoteConfig.stateDirectory.empty()) settings.remoteConfig.stateDirectory = settings.dataDirectory;
    const auto directory = StandInDirectoryOf(settings.dataDirectory);
    remoteConfig = std::make_shared<RemoteConfigSdk>(settings.remoteConfig,
                                                     [](std::function<void()> work) { TaskScheduler::Main().Post(std::move(work)); });
    dependencies = std::make_unique<DependencyCheck>(settings.dependencies);
    typed = std::make_unique<TypedAnalyticsVendor>(directory, settings.verbose);
    attribution = std::make_unique<AttributionVendor>(directory, settings.verbose);
    startOnly = std::make_unique<StartOnlyVendor>(directory);
    crash = std::make_unique<CrashReporter>(directory);
  }

  StandInSettings settings;
  std::shared_ptr<RemoteConfigSdk> remoteConfig;
  std::unique_ptr<DependencyCheck> dependencies;
  std::unique_ptr<TypedAnalyticsVendor> typed;
  std::unique_ptr<AttributionVendor> attribution;
  std::unique_ptr<StartOnlyVendor> startOnly;
  std::unique_ptr<CrashReporter> crash;
};

std::unique_ptr<Set>& Current() {
  static std::unique_ptr<Set> current;
  return current;
}

// Used before any install: an in-memory set with the defaults.
Set& Installed() {
  auto& current = Current();
  // This also happens after Uninstall: the next accessor call builds a fresh default set.
  if (!current) current = std::make_unique<Set>(StandInSettings{});
  return *current;
}

}  // namespace

void StandInSettings::Apply(const Json& json) {
  if (!json.is_object()) return;
  remoteConfig.sourcePath = JsonValue(json, "remote_config_path", remoteConfig.sourcePath.string());
  remoteConfig.realtimePollMs = JsonValue(json, "realtime_poll_ms", remoteConfig.realtimePollMs);
  remoteConfig.fetchLatencyMs = JsonValue(json, "fetch_latency_ms", remoteConfig.fetchLatencyMs);
  if (const Json* fail = FindMember(json, "fail_fetch")) {
    if (fail->is_string()) remoteConfig.failFetchReason = fail->get<std::string>();
    // A false clears a reason set earlier, so fetches read normally again.
    if (fail->is_boolean()) remoteConfig.failFetchReason = fail->get<bool>() ? "error" : "";
  }
  remoteConfig.minimumFetchIntervalSeconds =
      JsonValue(json, "minimum_fetch_interval_s", remoteConfig.minimumFetchIntervalSeconds);
  if (const Json* status = FindMember(json, "dependency_status"); status != nullptr && status->is_string()) {
    dependencies.status = DependencyStatusFromName(status->get<std::string>());
  }
  dependencies.fails = JsonValue(json, "dependency_check_fails", dependencies.fails);
  dependencies.delayMs = JsonValue(json, "dependency_check_delay_ms", dependencies.delayMs);
  verbose = JsonValue(json, "verbose", verbose);
}

bool StandInSettings::ApplyFile(const std::filesystem::path& path) {
  const auto text = ReadFileText(path);
  // An unreadable file is parsed as empty text, which is not JSON, so it takes the same path as a
  // malformed one.
  const auto json = Json::parse(text.value_or(""), nullptr, false);
  if (json.is_discarded() || !json.is_object()) {
    Log::Error("[StandIn] Ignoring the settings file " + path.string() + ": not a readable JSON object");
    return false;
  }
  Apply(json);
  return true;
}

void StandInSettings::ApplyArguments(const std::vector<std::string_view>& arguments) {
  // A flag in last place has no value and is skipped; when the flag is repeated, the last value
  // wins. The test adds to index because size() - 1 would wrap on an empty list.
  for (std::size_t index = 0; index + 1 < arguments.size(); ++index) {
    if (arguments[index] == "--remote-config") remoteConfig.sourcePath = std::filesystem::path(arguments[index + 1]);
  }
}

void StandIns::Install(StandInSettings settings) {
  auto& current = Current();
  // The old set is destroyed before the new one is built on what may be the same directory. The
  // settings parameter is its own copy, so Install(Settings()) survives this.
  current.reset();
  current = std::make_unique<Set>(std::move(settings));
}

void StandIns::Uninstall() { Current().reset(); }

const StandInSettings& StandIns::Settings() { return Installed().settings; }

std::filesystem::path StandIns::StandInDirectory() { return StandInDirectoryOf(Settings().dataDirectory); }

// Shared ownership lets a caller keep the SDK past Install or Uninstall; the references returned
// below end with the set.
std::shared_ptr<RemoteConfigSdk> StandIns::RemoteConfig() { return Installed().remoteConfig; }
DependencyCheck& StandIns::Dependencies() { return *Installed().dependencies; }
TypedAnalyticsVendor& StandIns::TypedAnalytics() { return *Installed().typed; }
AttributionVendor& StandIns::Attribution() { return *Installed().attribution; }
StartOnlyVendor& StandIns::StartOnly() { return *Installed().startOnly; }
CrashReporter& StandIns::Crash() { return *Installed().crash; }

}  // namespace stage::sdk
