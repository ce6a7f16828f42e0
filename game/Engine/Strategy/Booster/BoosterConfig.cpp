/*
 * Builds the booster table from JSON and translates the texts it holds. Parse hands each row to
 * ParseBooster and gives up at the first bad one, so a caller gets the whole table or an error.
 * Effect ids and targets stay as text in the table and become enum values when BoosterId and
 * BoosterTarget are called, so an unknown one does not fail the parse.
 */
#include "Engine/Strategy/Booster/BoosterConfig.h"

#include <algorithm>
#include <array>
#include <string>

#include "Engine/Strategy/ConfigRecord.h"
#include "stage/base/Json.h"

namespace Engine::Strategy::Booster {

namespace {

using Entities::EntityType;

// BoosterTarget turns a kind that is not listed here into Unknown even when its name parses, so a
// new targetable kind must be added here too.
constexpr std::array kTargets{EntityType::Miner, EntityType::Sword,       EntityType::Archer,
                              EntityType::ArcherTower, EntityType::Spear, EntityType::Wizard,
                              EntityType::Giant,  EntityType::Statue,     EntityType::Boss,
                              EntityType::Healer, EntityType::SpearLegend};

stage::Result<EntityBooster> ParseBooster(const stage::Json& row) {
  const std::string typeText = stage::JsonValue(row, "type", "");
  const auto type = BoosterTypeNames().Parse(typeText);
  // "Unknown" is itself a name in BoosterTypeNames and parses, so it needs its own refusal.
  if (!type || *type == BoosterType::Unknown) return stage::Result<EntityBooster>::Fail("unknown booster type \"" + typeText + "\"");
  EntityBooster booster;
  booster.Type = *type;
  booster.Name = stage::JsonValue(row, "name", "");
  booster.Description = stage::JsonValue(row, "description", "");
  booster.Price = stage::JsonValue<std::int32_t>(row, "price", 0);
  for (const stage::Json& element : stage::JsonValue(row, "elements", stage::Json::array())) {
    // Keeps the row's order, which is the order the effects are applied in.
    booster.Elements.push_back({stage::JsonValue(element, "id", ""), stage::JsonValue(element, "target", ""),
                                stage::JsonValue<std::int32_t>(element, "amount", 0),
                                stage::JsonValue<std::int32_t>(element, "time_effect", 0)});
  }
  return stage::Result<EntityBooster>::Ok(std::move(booster));
}

}  // namespace

stage::Result<BoosterConfig> BoosterConfig::Parse(std::string_view text) {
  auto json = stage::ParseJson(text);
  if (!json) return stage::Result<BoosterConfig>::Fail(json.Error());
  if (!json.Value().is_object()) return stage::Result<BoosterConfig>::Fail("not a JSON object");
  BoosterConfig config;
  for (const stage::Json& row : stage::JsonValue(json.Value(), "boosters", stage::Json::array())) {
    auto booster = ParseBooster(row);
    if (!booster) return stage::Result<BoosterConfig>::FailFrom(booster);
    // Copied out before the booster is moved from, so the key does not depend on the moved value.
    const BoosterType type = booster.Value().Type;
    config.EntityBoosters.insert_or_assign(type, std::move(booster).Value());
  }
  return stage::Result<BoosterConfig>::Ok(std::move(config));
}

BoosterConfig BoosterConfig::Read() { return ReadConfigRecord<BoosterConfig>(kConfigKey, &BoosterConfig::Parse); }

IDBooster BoosterId(const ElementBooster& element) { return IDBoosterTexts().ParseOr(element.Id, IDBooster::Unknown); }

EntityType BoosterTarget(const ElementBooster& element) {
  const EntityType type = Entities::EntityTypeNames().ParseOr(element.Target, EntityType::Unknown);
  return std::find(kTargets.begin(), kTargets.end(), type) != kTargets.end() ? type : EntityType::Unknown;
}

}  // namespace Engine::Strategy::Booster
