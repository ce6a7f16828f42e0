/*
 * Turns numbers, strings and booleans into text that does not depend on the locale, and fills
 * numbered placeholders in a composite string. FormatArgs scans for braces, Expand decodes one
 * placeholder and picks its argument, and FormatOne sends the value to the integer or the
 * floating-point path. For fixed and grouped output both paths split the number into NumberParts,
 * which Compose joins again with sign, commas and point. An empty optional travelling back up
 * means the placeholder stays in the output as written. No state is kept between calls.
 */
#include "stage/base/Format.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

namespace stage {
namespace {

// Spells out a value that has no digits: .NET's invariant texts, which translated texts expect.
std::optional<std::string> NonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  return std::nullopt;
}

// The general format switches to an exponent when the number needs more integer digits than
// allowed or is very small: 12345678 at seven digits gives "1.234568E+07". Trailing zeros are not
// written.
std::string GeneralText(double value, int significantDigits) {
  if (auto special = NonFiniteText(value)) return *special;
  if (value == 0.0) return "0";  // also drops the sign of negative zero
  std::array<char, 64> buffer{};
  const auto [end, error] =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::general, significantDigits);
  std::string text(buffer.data(), error == std::errc{} ? end : buffer.data());
  for (char& c : text) {
    if (c == 'e') c = 'E';
  }
  return text;
}

// A number split into the parts the specifiers rearrange.
struct NumberParts {
  bool negative = false;
  std::string integerDigits;
  std::string fractionDigits;
};

std::string MagnitudeDigits(std::uint64_t magnitude) {
  std::array<char, 24> buffer{};
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude);
  return std::string(buffer.data(), result.ptr);
}

NumberParts IntegerParts(bool negative, std::uint64_t magnitude, int decimals) {
  return {negative && magnitude != 0, MagnitudeDigits(magnitude), std::string(static_cast<std::size_t>(decimals), '0')};
}

std::uint64_t Magnitude(std::int64_t value) {
  // Unsigned subtraction wraps modulo 2^64, so the lowest int64 value correctly gives 2^63;
  // negating it as a signed number would overflow.
  return value < 0 ? std::uint64_t{0} - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// Fixed-point digits the way the game's original runtime produced them: the value is first cut to
// its type's significant digits (7 for float, 15 for double), then rounded half away from zero,
// so 2.675f shows as "2.68" and 2.25f with one decimal as "2.3".
NumberParts FixedParts(double value, int decimals, int significantDigits) {
  std::array<char, 64> buffer{};
  // Scientific form puts one digit before the point, so removing the point leaves exactly
  // significantDigits digits, with the exponent saying where the point belongs. 2.675f gives
  // "2.675000e+00", hence digits 2675000 and exponent 0.
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                          std::chars_format::scientific, significantDigits - 1);
  const std::string_view text(buffer.data(), error == std::errc{} ? end : buffer.data());
  const auto exponentAt = text.find('e');
  std::string digits;
  for (const char c : text.substr(0, exponentAt)) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  if (exponentAt != std::string_view::npos) {
    const std::string_view exponentText = text.substr(exponentAt + 1);
    // The exponent is written with an explicit sign, and from_chars accepts a minus but not a
    // plus.
    const std::size_t skip = exponentText.starts_with('+') ? 1 : 0;
    std::from_chars(exponentText.data() + skip, exponentText.data() + exponentText.size(), exponent);
  }
  int pointAt = exponent + 1;  // digits before the decimal point
  // Counts the digits that survive rounding. For 2.675 with two decimals keep is 3; the digit at
  // index 3 is 5, so 267 becomes 268. pointAt, and so keep, can be zero or negative for small
  // values.
  const int keep = pointAt + decimals;
  // The value is less than a tenth of the last place shown and must round to zero. 0.001 with one
  // decimal has pointAt -2 and keep -1.
  if (keep < 0) {
    digits.clear();
  } else if (static_cast<std::size_t>(keep) < digits.size()) {
    const bool roundUp = digits[static_cast<std::size_t>(keep)] >= '5';
    digits.resize(static_cast<std::size_t>(keep));
    int i = keep - 1;
    for (; roundUp && i >= 0; --i) {
      if (digits[static_cast<std::size_t>(i)] != '9') {
        ++digits[static_cast<std::size_t>(i)];
        break;
      }
      digits[static_cast<std::size_t>(i)] = '0';
    }
    // The carry passed through all the kept digits, or none were kept. 9.99 with one decimal goes
    // from 99 to 00 to 100 and moves the point, giving 10.0. 0.05 with one decimal keeps nothing,
    // gains a 1 and shows 0.1.
    if (roundUp && i < 0) {
      digits.insert(digits.begin(), '1');
      ++pointAt;
    }
  }
  // Positions outside the kept digits read as zero. This supplies the zeros right after the point
  // in small numbers and those that fill out large ones beyond their significant digits.
  const auto digitAt = [&digits](int index) {
    return index >= 0 && static_cast<std::size_t>(index) < digits.size() ? digits[static_cast<std::size_t>(index)] : '0';
  };
  NumberParts parts;
  for (int i = 0; i < pointAt; ++i) parts.integerDigits += digitAt(i);
  if (parts.integerDigits.empty()) parts.integerDigits.push_back('0');
  for (int i = pointAt; i < pointAt + decimals; ++i) parts.fractionDigits += digitAt(i);
  // A value that rounds to zero shows no sign: "-0.00" reads as a fault to players.
  parts.negative = std::signbit(value) && digits.find_first_not_of('0') != std::string::npos;
  return parts;
}

// Expects bare digits; Compose adds the sign outside, so it does not upset the count. A comma goes
// in wherever the digits still to come are a multiple of three: 1234567 has six left at index 1
// and three at index 4.
std::string Group(const std::string& digits) {
  std::string grouped;
  grouped.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string Compose(const NumberParts& parts, bool grouped) {
  std::string text = parts.negative ? "-" : "";
  text += grouped ? Group(parts.integerDigits) : parts.integerDigits;
  if (!parts.fractionDigits.empty()) {
    text += '.';
    text += parts.fractionDigits;
  }
  return text;
}

struct Specifier {
  char kind = '\0';  // '\0' for the default text, else 'D', 'N' or 'F'
  std::optional<int> precision;
};

// Empty text is valid and selects the default format, while nullopt means the specifier is not
// understood. Lower-case letters are folded here so that later code compares capitals only.
std::optional<Specifier> ParseSpecifier(std::string_view text) {
  if (text.empty()) return Specifier{};
  Specifier specifier;
  const char letter = text.front();
  if (letter == 'D' || letter == 'd') {
    specifier.kind = 'D';
  } else if (letter == 'N' || letter == 'n') {
    specifier.kind = 'N';
  } else if (letter == 'F' || letter == 'f') {
    specifier.kind = 'F';
  } else {
    return std::nullopt;
  }
  const std::string_view digits = text.substr(1);
  if (digits.empty()) return specifier;
  if (digits.size() > 2) return std::nullopt;
  int precision = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), precision);
  if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
  specifier.precision = precision;
  return specifier;
}

// "N" and "F" without digits show two decimals, as the invariant number format does.
constexpr int kDefaultDecimals = 2;

std::string FormatInteger(const Specifier& specifier, bool negative, std::uint64_t magnitude) {
  const int decimals = specifier.precision.value_or(kDefaultDecimals);
  switch (specifier.kind) {
    case 'D': {
      NumberParts parts = IntegerParts(negative, magnitude, 0);
      // For "D" the precision is a minimum number of digits, not decimals, and the sign is not
      // counted: -5 with "D3" gives "-005".
      const auto width = static_cast<std::size_t>(specifier.precision.value_or(0));
      if (parts.integerDigits.size() < width) parts.integerDigits.insert(0, width - parts.integerDigits.size(), '0');
      return Compose(parts, false);
    }
    case 'N': return Compose(IntegerParts(negative, magnitude, decimals), true);
    case 'F': return Compose(IntegerParts(negative, magnitude, decimals), false);
    default: return Compose(IntegerParts(negative, magnitude, 0), false);
  }
}

// Floats are widened to double before formatting, so the limit hides the digits that widening
// exposes: 0.1f shows as 0.1 rather than 0.100000001490116.
constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;

std::optional<std::string> FormatFloating(const Specifier& specifier, double value, int significantDigits) {
  if (specifier.kind == '\0') return GeneralText(value, significantDigits);
  // Comes before the non-finite check, so NaN with "D" is left unfilled as well.
  if (specifier.kind == 'D') return std::nullopt;  // not an integer: the placeholder stays
  if (auto special = NonFiniteText(value)) return *special;
  return Compose(FixedParts(value, specifier.precision.value_or(kDefaultDecimals), significantDigits), specifier.kind == 'N');
}

std::optional<std::string> FormatOne(const FormatArg& arg, const Specifier& specifier) {
  return std::visit(
      [&specifier](const auto& value) -> std::optional<std::string> {
        using T = std::decay_t<decltype(value)>;
        // Strings and booleans ignore specifiers, as the original runtime's composite formatting does.
        if constexpr (std::is_same_v<T, bool>) {
          return value ? "True" : "False";
        } else if constexpr (std::is_same_v<T, std::string_view>) {
          return std::string(value);
        } else if constexpr (std::is_same_v<T, std::int64_t>) {
          return FormatInteger(specifier, value < 0, Magnitude(value));
        } else if constexpr (std::is_same_v<T, std::uint64_t>) {
          return FormatInteger(specifier, false, value);
        } else if constexpr (std::is_same_v<T, float>) {
          return FormatFloating(specifier, value, kFloatDigits);
        } else {
          return FormatFloating(specifier, value, kDoubleDigits);
        }
      },
      arg.Get());
}

// Fills "{index[:specifier]}" given its inner text; nullopt when it cannot be filled.
std::optional<std::string> Expand(std::string_view inner, std::span<const FormatArg> args) {
  const auto colon = inner.find(':');
  const std::string_view indexText = inner.substr(0, colon);
  if (indexText.empty() || indexText.size() > 9) return std::nullopt;
  std::size_t index = 0;
  const auto [end, error] = std::from_chars(indexText.data(), indexText.data() + indexText.size(), index);
  // The end check refuses an index followed by anything else. "{0,5}" stops at the comma and
  // therefore stays as text.
  if (error != std::errc{} || end != indexText.data() + indexText.size() || index >= args.size()) return std::nullopt;
  const auto specifier = ParseSpecifier(colon == std::string_view::npos ? std::string_view{} : inner.substr(colon + 1));
  const FormatArg& arg = args[index];
  // Strings and booleans are filled even when the specifier is unknown; a number with the same
  // specifier leaves its placeholder in place.
  const bool ignoresSpec = std::holds_alternative<bool>(arg.Get()) || std::holds_alternative<std::string_view>(arg.Get());
  if (!specifier && !ignoresSpec) return std::nullopt;
  return FormatOne(arg, specifier.value_or(Specifier{}));
}

}  // namespace

std::string FormatArgs(std::string_view composite, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(composite.size() + 16);
  std::size_t i = 0;
  while (i < composite.size()) {
    const char c = composite[i];
    // Doubled braces are handled before placeholders, so "{{0}}" comes out as "{0}" and is not
    // filled. A single closing brace falls through as ordinary text.
    const bool doubled = i + 1 < composite.size() && composite[i + 1] == c;
    if ((c == '{' || c == '}') && doubled) {
      out += c;
      i += 2;
      continue;
    }
    if (c != '{') {
      out += c;
      ++i;
      continue;
    }
    // Searching for either brace lets a stray opening one be skipped without losing what follows:
    // in "{a {0}" the first brace becomes text and "{0}" is still filled.
    const auto close = composite.find_first_of("{}", i + 1);
    if (close == std::string_view::npos || composite[close] == '{') {
      out += c;  // an unclosed brace stays as text
      ++i;
      continue;
    }
    const std::string_view placeholder = composite.substr(i, close - i + 1);
    const auto filled = Expand(placeholder.substr(1, placeholder.size() - 2), args);
    // The scan resumes after the placeholder in the composite string, so braces inside an
    // argument's text are not expanded.
    out += filled ? std::string_view(*filled) : placeholder;
    i = close + 1;
  }
  return out;
}

std::string FormatGrouped(std::int64_t value) { return Compose(IntegerParts(value < 0, Magnitude(value), 0), true); }

std::string FloatText(double value) { return GeneralText(value, kFloatDigits); }

std::string DoubleText(double value) { return GeneralText(value, kDoubleDigits); }

std::string RoundTripText(double value) {
  if (auto special = NonFiniteText(value)) return *special;
  std::array<char, 64> buffer{};
  // Without a precision, to_chars writes the shortest text that reads back as the same double.
  // Unlike GeneralText, this keeps the sign of negative zero and a lower-case "e".
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), error == std::errc{} ? end : buffer.data());
}

}  // namespace stage
