// Word wrapping for UI texts: breaks at spaces, and between any two CJK characters (those scripts
// put no spaces between words); a word wider than the line is left whole rather than cut.
#pragma once

#include <string>
#include <string_view>

#include "stage/render/FontLibrary.h"

namespace stage {

// `text` with line feeds inserted so that no line is wider than `maxWidthPx` where it can be
// helped; existing line feeds are kept.
[[nodiscard]] std::string WrapText(FontLibrary& fonts, std::string_view text, const TextStyle& style, float maxWidthPx);

// True for the ideographs, kana, hangul and CJK punctuation that may start a new line anywhere.
[[nodiscard]] bool BreaksAnywhere(char32_t codePoint);

}  // namespace stage
