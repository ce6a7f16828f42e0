/*
 * Masks a key for logs and records: "abcdefghi" becomes "****fghi", while the eight-character
 * "abcdefgh" becomes just "****".
 */
#include "stage/sdk/KeyMask.h"

namespace stage::sdk {

std::string MaskKey(std::string_view key) {
  if (key.empty()) return {};
  constexpr std::size_t kShown = 4;
  constexpr std::size_t kMinimumToShow = 9;
  std::string masked = "****";
  if (key.size() >= kMinimumToShow) masked.append(key.substr(key.size() - kShown));
  return masked;
}

}  // namespace stage::sdk
