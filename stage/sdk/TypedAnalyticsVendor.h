// Stand-in for the analytics vendor with typed event parameters: every call becomes a record
// {t, name, params:[{k, type, v}]} in typed.jsonl, keeping order and the integer/double/text kind.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "stage/sdk/JsonLinesSink.h"

namespace stage::sdk {

struct TypedParameter {
  std::string key;
  std::variant<std::int64_t, double, std::string> value;
};

class TypedAnalyticsVendor final {
 public:
  static constexpr std::string_view kScreenViewEvent = "screen_view";
  static constexpr std::string_view kScreenNameParameter = "screen_name";

  // `verbose` also writes every call to the engine log.
  explicit TypedAnalyticsVendor(const std::filesystem::path& directory, bool verbose = false);

  void LogEvent(std::string_view name);
  void LogEvent(std::string_view name, std::string_view key, std::int32_t value);
  void LogEvent(std::string_view name, std::string_view key, std::int64_t value);
  void LogEvent(std::string_view name, std::string_view key, double value);
  void LogEvent(std::string_view name, std::string_view key, std::string_view value);
  void LogEvent(std::string_view name, const std::vector<TypedParameter>& parameters);
  // Settings of the collection, each written as a record {t, setting, value}.
  void SetAnalyticsCollectionEnabled(bool enabled);
  void SetSessionTimeoutSeconds(std::int64_t seconds);

  [[nodiscard]] JsonLinesSink& Sink() { return sink_; }

 private:
  void Write(std::string_view name, nlohmann::ordered_json params);

  JsonLinesSink sink_;
  bool verbose_;
};

}  // namespace stage::sdk
