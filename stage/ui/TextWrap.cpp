/*
 * Wraps greedily: each paragraph is cut into tokens, and a token joins the current line while the
 * result still fits the width. WrapText splits at existing line feeds first, so the tokens contain
 * none, and all paragraphs append to one output string.
 */
#include "stage/ui/TextWrap.h"

#include <vector>

#include "stage/ui/Utf8.h"

namespace stage {
namespace {

// Pieces a line may break between: a word with its trailing spaces, or one CJK character.
std::vector<std::string_view> Tokens(std::string_view paragraph) {
  std::vector<std::string_view> tokens;
  std::size_t start = 0;
  std::size_t at = 0;
  bool inSpaces = false;
  while (at < paragraph.size()) {
    const std::size_t length = utf8::Next(paragraph, at) - at;
    const std::string_view piece = paragraph.substr(at, length);
    const std::u32string decoded = DecodeUtf8(piece);
    // A piece that decodes to nothing counts as U+FFFD, which is not a break character, so it
    // stays inside its word.
    const char32_t codePoint = decoded.empty() ? U'\uFFFD' : decoded.front();
    if (BreaksAnywhere(codePoint)) {
      // Closes the pending word before the character that stands alone: "ab 漢字c" gives "ab ", "漢",
      // "字" and "c".
      if (at > start) tokens.push_back(paragraph.substr(start, at - start));
      tokens.push_back(piece);
      start = at + length;
      inSpaces = false;
    } else if (codePoint == U' ') {
      // A word ends only at the next non-space, so "a  b" gives "a  " and "b".
      inSpaces = true;
    } else if (inSpaces) {
      tokens.push_back(paragraph.substr(start, at - start));
      start = at;
      inSpaces = false;
    }
    at += length;
  }
  if (start < paragraph.size()) tokens.push_back(paragraph.substr(start));
  return tokens;
}

std::string_view TrimRight(std::string_view text) {
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

void WrapParagraph(FontLibrary& fonts, std::string_view paragraph, const TextStyle& style, float maxWidthPx,
                   std::string& out) {
  std::string line;
  for (const std::string_view token : Tokens(paragraph)) {
    std::string candidate = line + std::string(token);
    // Trailing spaces do not count towards the width. An empty line takes its token unmeasured,
    // which is what leaves an overlong word whole.
    if (line.empty() || fonts.Measure(TrimRight(candidate), style).widthPx <= maxWidthPx) {
      line = std::move(candidate);
      continue;
    }
    out += TrimRight(line);
    out += '\n';
    line = std::string(token);
  }
  out += TrimRight(line);
}

}  // namespace

bool BreaksAnywhere(char32_t codePoint) {
  return (codePoint >= 0x2E80 && codePoint <= 0x9FFF) || (codePoint >= 0xAC00 && codePoint <= 0xD7AF) ||
         (codePoint >= 0xF900 && codePoint <= 0xFAFF) || (codePoint >= 0xFF00 && codePoint <= 0xFFEF) ||
         (codePoint >= 0x20000 && codePoint <= 0x2FFFF);
}

std::string WrapText(FontLibrary& fonts, std::string_view text, const TextStyle& style, float maxWidthPx) {
  std::string out;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = text.find('\n', start);
    WrapParagraph(fonts, text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start),
                  style, maxWidthPx, out);
    // The test follows the wrap, so the piece after the last line feed is handled too, even when
    // empty.
    if (end == std::string_view::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace stage
