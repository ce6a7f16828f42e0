// One typed value of a game analytics event, and the insertion-ordered parameter list that events
// carry (vendors see the parameters in the order they were added).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Varnhold::Analytics {

class AnalyticParameter final {
 public:
  enum class ParamType { String = 0, Integer = 1 };

  explicit AnalyticParameter(std::string value) : _type(ParamType::String), _strValue(std::move(value)) {}
  explicit AnalyticParameter(std::int32_t value) : _type(ParamType::Integer), _intValue(value) {}

  [[nodiscard]] ParamType Type() const { return _type; }
  [[nodiscard]] bool IsString() const { return _type == ParamType::String; }
  [[nodiscard]] const std::string& GetStringValue() const { return _strValue; }
  [[nodiscard]] std::int32_t GetIntValue() const { return _intValue; }

  friend bool operator==(const AnalyticParameter&, const AnalyticParameter&) = default;

 private:
  ParamType _type;
  std::string _strValue;
  std::int32_t _intValue = 0;
};

using AnalyticParameters = std::vector<std::pair<std::string, AnalyticParameter>>;

}  // namespace Varnhold::Analytics
