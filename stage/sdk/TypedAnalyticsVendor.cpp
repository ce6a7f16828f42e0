/*
 * Writes analytics events and settings as JSON records to one sink, typed.jsonl. Each LogEvent
 * overload passes its parameters, wrapped by Param, to Write, which builds the record, logs it if
 * verbose and hands it to the sink. The two setters go to the sink directly.
 */
#include "stage/sdk/TypedAnalyticsVendor.h"

#include "stage/base/Json.h"
#include "stage/base/Log.h"

namespace stage::sdk {
namespace {

// The type is stored beside the value because a JSON number does not tell int32 from int64: key
// "level" with an int32 of 3 gives {"k":"level","type":"int32","v":3}.
nlohmann::ordered_json Param(std::string_view key, std::string_view type, nlohmann::ordered_json value) {
  return {{"k", key}, {"type", type}, {"v", std::move(value)}};
}

}  // namespace

TypedAnalyticsVendor::TypedAnalyticsVendor(const std::filesystem::path& directory, bool verbose)
    : sink_(directory, "typed.jsonl"), verbose_(verbose) {}

void TypedAnalyticsVendor::LogEvent(std::string_view name) { Write(name, nlohmann::ordered_json::array()); }

void TypedAnalyticsVendor::LogEvent(std::string_view name, std::string_view key, std::int32_t value) {
  Write(name, {Param(key, "int32", value)});
}

void TypedAnalyticsVendor::LogEvent(std::string_view name, std::string_view key, std::int64_t value) {
  Write(name, {Param(key, "int64", value)});
}

void TypedAnalyticsVendor::LogEvent(std::string_view name, std::string_view key, double value) {
  Write(name, {Param(key, "double", value)});
}

void TypedAnalyticsVendor::LogEvent(std::string_view name, std::string_view key, std::string_view value) {
  Write(name, {Param(key, "string", value)});
}

void TypedAnalyticsVendor::LogEvent(std::string_view name, const std::vector<TypedParameter>& parameters) {
  auto params = nlohmann::ordered_json::array();
  for (const auto& parameter : parameters) {
    // Indexed by the variant's active alternative, so the order here must match the alternatives
    // of the parameter's value.
    static constexpr std::string_view kTypes[] = {"int64", "double", "string"};
    std::visit([&](const auto& value) { params.push_back(Param(parameter.key, kTypes[parameter.value.index()], value)); },
               parameter.value);
  }
  Write(name, std::move(params));
}

void TypedAnalyticsVendor::SetAnalyticsCollectionEnabled(bool enabled) {
  // Setting records carry "setting" instead of "name" and are not logged here, even when verbose.
  sink_.Write({{"setting", "analytics_collection_enabled"}, {"value", enabled}});
}

void TypedAnalyticsVendor::SetSessionTimeoutSeconds(std::int64_t seconds) {
  sink_.Write({{"setting", "session_timeout_seconds"}, {"value", seconds}});
}

void TypedAnalyticsVendor::Write(std::string_view name, nlohmann::ordered_json params) {
  nlohmann::ordered_json record = {{"name", name}, {"params", std::move(params)}};
  if (verbose_) Log::Info("[TypedAnalytics] " + DumpCompact(record));
  sink_.Write(record);
}

}  // namespace stage::sdk
