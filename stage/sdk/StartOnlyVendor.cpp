/*
 * Collects a few settings through chained builder calls and, on Build, writes them as one record
 * to the engine log and to the start_only.jsonl sink. The builder holds a reference to its vendor,
 * so the vendor must outlive it. Nothing is written or marked as started before Build.
 */
#include "stage/sdk/StartOnlyVendor.h"

#include "stage/base/Json.h"
#include "stage/base/Log.h"
#include "stage/sdk/KeyMask.h"

namespace stage::sdk {
namespace {

std::string_view LevelName(StartOnlyLogLevel level) {
  switch (level) {
    case StartOnlyLogLevel::Verbose: return "verbose";
    case StartOnlyLogLevel::Debug: return "debug";
    case StartOnlyLogLevel::Info: return "info";
    case StartOnlyLogLevel::Warning: return "warning";
    case StartOnlyLogLevel::Error: return "error";
  }
  // Reached only by a number outside the enumerators; it falls back to the builder's default
  // level.
  return "warning";
}

}  // namespace

StartOnlyVendor::StartOnlyVendor(const std::filesystem::path& directory)
    : sink_(directory, "start_only.jsonl") {}

StartOnlyVendor::Builder& StartOnlyVendor::Builder::WithCrashReporting(bool enabled) {
  crashReporting_ = enabled;
  return *this;
}

StartOnlyVendor::Builder& StartOnlyVendor::Builder::WithLogEnabled(bool enabled) {
  logEnabled_ = enabled;
  return *this;
}

StartOnlyVendor::Builder& StartOnlyVendor::Builder::WithLogLevel(StartOnlyLogLevel level) {
  logLevel_ = level;
  return *this;
}

StartOnlyVendor::Builder& StartOnlyVendor::Builder::WithReportLocation(bool enabled) {
  reportLocation_ = enabled;
  return *this;
}

StartOnlyVendor::Builder& StartOnlyVendor::Builder::WithAppVersion(std::string version) {
  appVersion_ = std::move(version);
  return *this;
}

void StartOnlyVendor::Builder::Build(std::string_view apiKey) {
  // The key passes through MaskKey here, before the record goes to the log or the sink. Settings
  // not given keep the builder's defaults, and a second Build writes a second record.
  const nlohmann::ordered_json record = {{"op", "started"},
                                         {"apiKey", MaskKey(apiKey)},
                                         {"crashReporting", crashReporting_},
                                         {"logEnabled", logEnabled_},
                                         {"logLevel", LevelName(logLevel_)},
                                         {"reportLocation", reportLocation_},
                                         {"appVersion", appVersion_}};
  vendor_.started_ = true;
  Log::Info("[StartOnlyAnalytics] started " + DumpCompact(record));
  vendor_.sink_.Write(record);
}

}  // namespace stage::sdk
