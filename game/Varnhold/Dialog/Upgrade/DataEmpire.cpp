/*
 * Turns the "empire" JSON text into a map of DataEmpire values. ParseEmpires checks the root,
 * ReadEmpire builds one empire per object, and the small readers above it supply defaults, so a
 * faulty member costs only itself and not the whole record.
 */
#include "Varnhold/Dialog/Upgrade/DataEmpire.h"

#include <utility>

#include "stage/base/Json.h"
#include "stage/base/Log.h"

namespace Varnhold::Dialog {
namespace {

template <typename T>
T Member(const stage::Json& object, std::string_view key, T defaultValue) {
  // An absent key returns the default directly; a present one goes through JsonAs, which gets the
  // default to fall back on.
  const auto found = object.find(key);
  return found != object.end() ? stage::JsonAs(*found, std::move(defaultValue)) : defaultValue;
}

std::string Text(const stage::Json& object, std::string_view key) { return Member<std::string>(object, key, ""); }

// The objects of an array member, skipping anything else.
std::vector<const stage::Json*> Objects(const stage::Json& object, std::string_view key) {
  // The pointers lead into `object`, so they are valid only while it lives and stays unchanged.
  std::vector<const stage::Json*> objects;
  const auto found = object.find(key);
  if (found == object.end() || !found->is_array()) return objects;
  for (const stage::Json& item : *found) {
    if (item.is_object()) objects.push_back(&item);
  }
  return objects;
}

DataEmpire ReadEmpire(const stage::Json& json) {
  DataEmpire empire;
  empire.Name = Text(json, "name");
  for (const stage::Json* talent : Objects(json, "talent")) {
    empire.Talents.push_back({Text(*talent, "id"), Text(*talent, "header"), Text(*talent, "icon"),
                              Text(*talent, "text"), Member<float>(*talent, "value", 0.0F)});
  }
  for (const stage::Json* troop : Objects(json, "troop")) {
    empire.Troops.push_back({Text(*troop, "icon"), Text(*troop, "text")});
  }
  const std::int32_t price = Member<std::int32_t>(json, "price", DataEmpire::kNoPrice);
  // A price of 0 or -5 becomes kNoPrice, so "above 0" is a sufficient test for an empire that can
  // be bought.
  empire.Price = price > 0 ? price : DataEmpire::kNoPrice;
  return empire;
}

}  // namespace

EmpireMap ParseEmpires(std::string_view text) {
  EmpireMap empires;
  stage::Result<stage::Json> parsed = stage::ParseJson(text);
  if (!parsed || !parsed.Value().is_object()) {
    stage::Log::Error("The \"empire\" record is not a JSON object; no empire is shown");
    return empires;
  }
  for (const auto& [id, value] : parsed.Value().items()) {
    // Ids are kept as written. The dialog looks a toggle's empire up in lower case, so an id with
    // capitals would not be found from its toggle.
    if (value.is_object()) empires.emplace(id, ReadEmpire(value));
  }
  return empires;
}

}  // namespace Varnhold::Dialog
