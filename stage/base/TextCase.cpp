/*
 * Folds A to Z to lower case byte by byte and leaves other bytes alone, so UTF-8 text passes
 * through and the locale has no say.
 */
#include "stage/base/TextCase.h"

#include <algorithm>

namespace stage {
namespace {

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

bool EqualsIgnoreCase(std::string_view left, std::string_view right) {
  // The four-iterator form also compares lengths, so "Root" does not equal "RootNode".
  return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                    [](char a, char b) { return LowerAscii(a) == LowerAscii(b); });
}

std::string ToLowerAscii(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
  return lower;
}

}  // namespace stage
