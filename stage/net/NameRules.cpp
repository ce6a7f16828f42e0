/*
 * Trims ASCII blanks from a name, then decodes it as UTF-8 one code point at a time, rejecting the
 * whole name at the first malformed, unprintable or surplus one.
 */
#include "stage/net/NameRules.h"

#include <cstdint>

namespace stage::net {
namespace {

// Decodes one UTF-8 sequence; none for a malformed one.
std::optional<char32_t> NextCodePoint(std::string_view text, std::size_t& at) {
  const auto lead = static_cast<std::uint8_t>(text[at]);
  // The lead byte's high bits give the length; a stray continuation byte matches no pattern and
  // yields 0.
  std::size_t length = lead < 0x80 ? 1 : (lead >> 5U) == 0x6 ? 2 : (lead >> 4U) == 0xE ? 3 : (lead >> 3U) == 0x1E ? 4 : 0;
  if (length == 0 || at + length > text.size()) {
    return std::nullopt;
  }
  // Keeps the lead's payload bits: for C3 A9 that is 3, and the loop then makes (3 << 6) | 0x29 =
  // 0xE9.
  char32_t code = length == 1 ? lead : lead & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<std::uint8_t>(text[at + i]);
    if ((next >> 6U) != 0x2) {
      return std::nullopt;
    }
    code = (code << 6U) | (next & 0x3FU);
  }
  at += length;
  return code;
}

bool IsPrintable(char32_t code) {
  // Excludes the C0 and C1 controls, DEL, surrogates and values past the end of Unicode.
  return code >= 0x20 && code != 0x7F && !(code >= 0x80 && code < 0xA0) && !(code >= 0xD800 && code < 0xE000) &&
         code <= 0x10FFFF;
}

}  // namespace

std::optional<std::string> CleanName(std::string_view name, std::size_t maxCharacters) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!name.empty() && blank(name.front())) {
    name.remove_prefix(1);
  }
  while (!name.empty() && blank(name.back())) {
    name.remove_suffix(1);
  }
  if (name.empty()) {
    return std::nullopt;
  }
  std::size_t characters = 0;
  for (std::size_t at = 0; at < name.size();) {
    const auto code = NextCodePoint(name, at);
    // Counts code points, not bytes, so 20 two-byte letters fit a limit of 20.
    if (!code || !IsPrintable(*code) || ++characters > maxCharacters) {
      return std::nullopt;
    }
  }
  return std::string(name);
}

}  // namespace stage::net
