/*
 * Finds character boundaries by the lead byte going forward and by skipping continuation bytes
 * going back.
 */
#include "stage/ui/Utf8.h"

#include <algorithm>

namespace stage::utf8 {
namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; }

}  // namespace

std::size_t SequenceLength(unsigned char lead) {
  if (lead < 0x80U) return 1;
  // The top bits give the length: 0xC3 shifted right by 5 is 0x6, so two bytes.
  if ((lead >> 5U) == 0x6U) return 2;
  if ((lead >> 4U) == 0xEU) return 3;
  if ((lead >> 3U) == 0x1EU) return 4;
  // Never zero, so loops over Next always advance.
  return 1;
}

std::size_t Next(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  // A sequence cut off at the end of the text stops at the size.
  return std::min(text.size(), at + SequenceLength(static_cast<unsigned char>(text[at])));
}

std::size_t Previous(std::string_view text, std::size_t at) {
  at = std::min(at, text.size());
  if (at == 0) return 0;
  // In "aé" (3 bytes), 3 steps to 2, a continuation byte, then to 1.
  --at;
  while (at > 0 && IsContinuation(text[at])) --at;
  return at;
}

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = 0; at < text.size(); at = Next(text, at)) ++count;
  return count;
}

std::size_t PrefixBytes(std::string_view text, std::size_t characters) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < characters && at < text.size(); ++i) at = Next(text, at);
  return at;
}

}  // namespace stage::utf8
