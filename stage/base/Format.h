// The game's composite texts: "{0}" placeholders with optional specifiers ("{0:D2}", "{1:N0}",
// "{2:F1}") and "{{" / "}}" for literal braces. The composite is parsed here, never handed to fmt,
// and formatting is tolerant: a placeholder that cannot be filled stays in the text as written,
// because translated texts must never take the game down.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace stage {

// One argument of a composite text. Strings are viewed, so arguments must outlive the call.
class FormatArg final {
 public:
  FormatArg(bool value) : value_(value) {}  // NOLINT: implicit so Format(...) takes plain values
  template <std::signed_integral T>
    requires(!std::same_as<T, char>)
  FormatArg(T value) : value_(static_cast<std::int64_t>(value)) {}  // NOLINT
  template <std::unsigned_integral T>
    requires(!std::same_as<T, bool> && !std::same_as<T, char>)
  FormatArg(T value) : value_(static_cast<std::uint64_t>(value)) {}  // NOLINT
  FormatArg(float value) : value_(value) {}                            // NOLINT
  FormatArg(double value) : value_(value) {}                           // NOLINT
  FormatArg(std::string_view value) : value_(value) {}                 // NOLINT
  FormatArg(const char* value) : value_(std::string_view(value)) {}    // NOLINT
  FormatArg(const std::string& value) : value_(std::string_view(value)) {}  // NOLINT

  using Value = std::variant<bool, std::int64_t, std::uint64_t, float, double, std::string_view>;
  [[nodiscard]] const Value& Get() const { return value_; }

 private:
  Value value_;
};

[[nodiscard]] std::string FormatArgs(std::string_view composite, std::span<const FormatArg> args);

template <typename... Args>
[[nodiscard]] std::string Format(std::string_view composite, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(composite, list);
}

// An integer with "," between groups of three digits ("N0").
[[nodiscard]] std::string FormatGrouped(std::int64_t value);
// A single-precision value's default text: up to 7 significant digits, trailing zeros dropped,
// "." as the decimal mark, "E+07" style exponents for very large or small magnitudes.
[[nodiscard]] std::string FloatText(double value);
// A double's default text: the same rules with up to 15 significant digits.
[[nodiscard]] std::string DoubleText(double value);
// The shortest text that parses back to exactly the same double.
[[nodiscard]] std::string RoundTripText(double value);

}  // namespace stage
