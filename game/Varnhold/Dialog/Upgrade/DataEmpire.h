// The "empire" record: empire ids in lower case mapped to their name, talents (read by the
// battle) and troops (shown only), plus the coin price of an empire that can be bought.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Varnhold::Dialog {

struct DataEmpireTalent {
  std::string Id;
  std::string Header;
  std::string Icon;
  std::string Text;
  float Value = 0.0F;
};

struct DataEmpireTroop {
  std::string Icon;
  std::string Text;
};

struct DataEmpire {
  // No price: the empire cannot be bought (it is free, or not for sale yet).
  static constexpr std::int32_t kNoPrice = -1;

  std::string Name;
  std::vector<DataEmpireTalent> Talents;
  std::vector<DataEmpireTroop> Troops;
  // Member "price"; absent or not above 0 reads as kNoPrice.
  std::int32_t Price = kNoPrice;
};

using EmpireMap = std::map<std::string, DataEmpire, std::less<>>;

// Members are matched exactly as written; absent or mistyped members read as empty. A text that
// is not a JSON object gives an empty map and one log line.
[[nodiscard]] EmpireMap ParseEmpires(std::string_view text);

}  // namespace Varnhold::Dialog
