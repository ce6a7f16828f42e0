// The booster panel's reading of the booster table ("entity_booster_v3"): names, descriptions,
// prices and effect elements by booster type. A remote entry that is missing or has too few
// elements for its description falls back to the built-in table; a type neither has is absent.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Strategy/BoosterType.h"

namespace Varnhold::UI {

struct ElementBooster {
  std::string Id;
  std::string Target;
  std::int32_t Amount = 0;
  std::int32_t TimeEffect = 0;
};

struct EntityBooster {
  Engine::Strategy::BoosterType Type = Engine::Strategy::BoosterType::Unknown;
  std::string Name;
  std::string Description;
  std::int32_t Price = 0;
  std::vector<ElementBooster> Elements;
};

class BoosterTable final {
 public:
  using BoosterType = Engine::Strategy::BoosterType;
  static constexpr std::string_view kConfigKey = "entity_booster_v3";
  static constexpr std::string_view kDefaultResource = "Configs/entity_booster_lang";

  // The current remote text over the built-in one.
  [[nodiscard]] static BoosterTable Load();
  // `text` over `fallbackText`, entry by entry.
  [[nodiscard]] static BoosterTable FromTexts(std::string_view text, std::string_view fallbackText);

  // Null for a type the table does not hold.
  [[nodiscard]] const EntityBooster* GetBooster(BoosterType type) const;
  // How many elements the description of a type reads.
  [[nodiscard]] static std::size_t ElementsNeeded(BoosterType type);
  // The description's translation filled from the elements the type's text takes.
  [[nodiscard]] static std::string GetDescription(const EntityBooster& info);

 private:
  std::map<BoosterType, EntityBooster> boosters_;
};

}  // namespace Varnhold::UI
