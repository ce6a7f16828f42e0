// The shop catalogue "iap_config_v5": the coin and gem sections with their rows. Member names
// match regardless of case; a later section of a type replaces an earlier one. Rows that could
// charge or grant a wrong amount are refused, and a catalogue too short for the shop's tiles is
// refused whole, so the wallet can fall back to the built-in one.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "stage/base/Result.h"

namespace Varnhold::Manager {

struct ShopCatalogue {
  // The free-coins row and the five packs; the unused row 0 and the free-gems row.
  static constexpr std::size_t kMinCoinsRows = 6;
  static constexpr std::size_t kMinGemsRows = 2;

  std::vector<ElementShop> coins;
  std::vector<ElementShop> gems;

  // A section of unknown type and a malformed row are skipped with a log line each; a text that is
  // not a catalogue, or one left with too few rows, is an error.
  [[nodiscard]] static stage::Result<ShopCatalogue> Parse(std::string_view text);
};

}  // namespace Varnhold::Manager
