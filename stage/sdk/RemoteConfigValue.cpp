/*
 * Converts a value's text to bool, integer or double at each read; text that does not fit gives
 * false or 0.
 */
#include "stage/sdk/RemoteConfigValue.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

namespace stage::sdk {
namespace {

template <typename T>
bool ParseWhole(std::string_view text, T& out) {
  const char* begin = text.data();
  const char* end = begin + text.size();
  // from_chars accepts no leading plus, so it is skipped here. The whole text must be used up:
  // "12px" and an empty text fail.
  if (begin != end && *begin == '+') ++begin;
  const auto [ptr, error] = std::from_chars(begin, end, out);
  return error == std::errc() && ptr == end && begin != end;
}

}  // namespace

bool RemoteConfigValue::AsBool() const {
  std::string lower = text_;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  static constexpr std::array<std::string_view, 4> kTrue = {"true", "1", "yes", "on"};
  return std::find(kTrue.begin(), kTrue.end(), lower) != kTrue.end();
}

std::int64_t RemoteConfigValue::AsLong() const {
  std::int64_t integer = 0;
  if (ParseWhole(text_, integer)) return integer;
  double number = 0.0;
  // The limit rounds up to 2^63 as a double, so the strict comparison keeps the cast in range.
  // "2.9" gives 2 and "1e3" gives 1000.
  constexpr auto kMax = static_cast<double>(std::numeric_limits<std::int64_t>::max());
  if (ParseWhole(text_, number) && std::isfinite(number) && std::fabs(number) < kMax) {
    return static_cast<std::int64_t>(number);
  }
  return 0;
}

double RemoteConfigValue::AsDouble() const {
  double number = 0.0;
  return ParseWhole(text_, number) ? number : 0.0;
}

}  // namespace stage::sdk
