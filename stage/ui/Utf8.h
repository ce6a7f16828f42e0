// Stepping through UTF-8 by whole characters (code points), for caret moves, erasing and limits.
#pragma once

#include <cstddef>
#include <string_view>

namespace stage::utf8 {

// Bytes of the character that starts with `lead` (1 for a stray continuation byte).
[[nodiscard]] std::size_t SequenceLength(unsigned char lead);
// The byte index of the next character after `at` (the size at the end).
[[nodiscard]] std::size_t Next(std::string_view text, std::size_t at);
// The byte index of the character before `at` (0 at the start).
[[nodiscard]] std::size_t Previous(std::string_view text, std::size_t at);
[[nodiscard]] std::size_t CountCharacters(std::string_view text);
// The byte length of the first `characters` characters.
[[nodiscard]] std::size_t PrefixBytes(std::string_view text, std::size_t characters);

}  // namespace stage::utf8
