/*
 * Turns booster JSON into entries keyed by type and builds their translated descriptions. Load
 * fetches the current and the built-in text, FromTexts parses both through Usable and fills the
 * gaps of the first from the second, and GetBooster hands out pointers into the resulting map.
 * ElementsNeeded ties the two halves together: parsing drops entries with fewer elements than
 * GetDescription will index, so both switches must change together when a type is added.
 */
#include "Varnhold/UI/Menu/BoosterTable.h"

#include <exception>

#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Json.h"
#include "stage/base/Log.h"
#include "stage/locale/Localization.h"

namespace Varnhold::UI {
namespace {

using Engine::Strategy::BoosterType;

// Returns a shared null value for a missing key, so callers can chain lookups and let JsonAs
// supply the default. It is static because the result is a reference that must outlive the call.
const stage::Json& Member(const stage::Json& object, std::string_view key) {
  static const stage::Json absent;
  const stage::Json* found = stage::FindMember(object, key);
  return found != nullptr ? *found : absent;
}

// The entries of a table text that are complete enough to show, by type.
std::map<BoosterType, EntityBooster> Usable(std::string_view text) {
  std::map<BoosterType, EntityBooster> usable;
  auto parsed = stage::ParseJson(text);
  // Unparsable text, or text without a "boosters" array, gives an empty map rather than an error;
  // in FromTexts every type then comes from the other text.
  if (!parsed) return usable;
  const stage::Json* list = stage::FindMember(parsed.Value(), "boosters");
  if (list == nullptr || !list->is_array()) return usable;
  for (const stage::Json& entry : *list) {
    const auto type = Engine::Strategy::BoosterTypeNames().Parse(stage::JsonAs<std::string>(Member(entry, "type"), ""));
    // A type name this build does not know is skipped, leaving the rest of the list usable.
    if (!type || *type == BoosterType::Unknown) continue;
    EntityBooster booster;
    booster.Type = *type;
    booster.Name = stage::JsonAs<std::string>(Member(entry, "name"), "");
    booster.Description = stage::JsonAs<std::string>(Member(entry, "description"), "");
    booster.Price = stage::JsonAs<std::int32_t>(Member(entry, "price"), 0);
    if (const stage::Json& elements = Member(entry, "elements"); elements.is_array()) {
      for (const stage::Json& element : elements) {
        booster.Elements.push_back({stage::JsonAs<std::string>(Member(element, "id"), ""),
                                    stage::JsonAs<std::string>(Member(element, "target"), ""),
                                    stage::JsonAs<std::int32_t>(Member(element, "amount"), 0),
                                    stage::JsonAs<std::int32_t>(Member(element, "time_effect"), 0)});
      }
    }
    // A SpearMadness entry with one element is dropped here, since its description reads
    // elements[1]; dropping it lets the built-in entry take its place.
    if (booster.Elements.size() < BoosterTable::ElementsNeeded(booster.Type)) continue;
    // Assignment, not insertion: when a type is listed twice, the last complete entry wins.
    usable[booster.Type] = std::move(booster);
  }
  return usable;
}

}  // namespace

BoosterTable BoosterTable::Load() {
  using Manager::ServiceLocator;
  std::string fallback;
  try {
    // A failed read leaves the fallback empty, so the table then holds just what the current text
    // provides.
    fallback = ServiceLocator::GetMinifyJsonFromFile(kDefaultResource);
  } catch (const std::exception& error) {
    stage::Log::Error(std::string("BoosterTable: no built-in table: ") + error.what());
  }
  // Without a config service the built-in text serves as both inputs, and no entry is reported as
  // missing.
  const std::string current = ServiceLocator::HasService<Manager::ConfigManager>()
                                  ? ServiceLocator::Resolve<Manager::ConfigManager>().GetString(std::string(kConfigKey))
                                  : fallback;
  return FromTexts(current, fallback);
}

BoosterTable BoosterTable::FromTexts(std::string_view text, std::string_view fallbackText) {
  BoosterTable table;
  table.boosters_ = Usable(text);
  for (auto& [type, booster] : Usable(fallbackText)) {
    if (table.boosters_.contains(type)) continue;
    stage::Log::Warning("BoosterTable: " + Engine::Strategy::BoosterTypeNames().Name(type) +
                        " is missing or incomplete in the booster table; the built-in entry is used");
    table.boosters_.emplace(type, std::move(booster));
  }
  return table;
}

// The pointer refers into this table's map, so it must not be kept after the table is destroyed.
const EntityBooster* BoosterTable::GetBooster(BoosterType type) const {
  const auto found = boosters_.find(type);
  return found == boosters_.end() ? nullptr : &found->second;
}

std::size_t BoosterTable::ElementsNeeded(BoosterType type) {
  switch (type) {
    case BoosterType::SpearMadness:
    case BoosterType::StatueTurret: return 2;
    case BoosterType::MinerHarder:
    case BoosterType::Healer:
    case BoosterType::SwordRage:
    case BoosterType::RainArrow:
    case BoosterType::Training:
    case BoosterType::Ambush: return 1;
    default: return 0;
  }
}

std::string BoosterTable::GetDescription(const EntityBooster& info) {
  auto& locale = stage::Localization::Main();
  const auto& elements = info.Elements;
  // Guards the indexing below for entries that were built by hand and never went through Usable.
  if (elements.size() < ElementsNeeded(info.Type)) return "";
  switch (info.Type) {
    case BoosterType::MinerHarder:
    case BoosterType::Healer: return locale.Translate(info.Description, elements[0].TimeEffect);
    case BoosterType::SwordRage:
    case BoosterType::RainArrow:
    case BoosterType::Training: return locale.Translate(info.Description, elements[0].Amount, elements[0].TimeEffect);
    case BoosterType::SpearMadness:
    case BoosterType::StatueTurret:
      // Two effects share this text: the amount comes from the first element and the duration from
      // the second.
      return locale.Translate(info.Description, elements[0].Amount, elements[1].TimeEffect);
    case BoosterType::GoldenSpear:
    case BoosterType::Griffon: return locale.Translate(info.Description);
    case BoosterType::Ambush: return locale.Translate(info.Description, elements[0].Amount);
    default: return "";
  }
}

}  // namespace Varnhold::UI
