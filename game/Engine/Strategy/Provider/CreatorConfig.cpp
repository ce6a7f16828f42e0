/*
 * Turns the unit stat text into checked, typed records. Parse walks kMembers, has ParseCreator
 * validate each row and files the result by unit kind, then reads the mine and summoning settings;
 * the first failure ends it with an error. Read runs Parse through ReadConfigRecord, which
 * supplies the fallback text. GetEntityCreator serves lookups from the finished map.
 */
#include "Engine/Strategy/Provider/CreatorConfig.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

#include "Engine/Strategy/ConfigRecord.h"
#include "stage/base/Json.h"

namespace Engine::Strategy::Provider {

namespace {

using Entities::EntityType;

struct Member {
  std::string_view key;
  EntityType type;
};

// This table is both the list of required records and the set of accepted "type" values, so adding
// a row makes that record mandatory in the current text and in the built-in default alike.
constexpr std::array kMembers{
    Member{"statue", EntityType::Statue}, Member{"miner", EntityType::Miner},
    Member{"sword", EntityType::Sword},   Member{"archer", EntityType::Archer},
    Member{"archer_tower", EntityType::ArcherTower}, Member{"spear", EntityType::Spear},
    Member{"wizard", EntityType::Wizard}, Member{"giant", EntityType::Giant},
    Member{"minion", EntityType::Minion}, Member{"boss", EntityType::Boss},
    Member{"healer", EntityType::Healer}, Member{"spear_legend", EntityType::SpearLegend},
    Member{"catapult", EntityType::Catapult},
};

std::string Missing(std::string_view key) { return "the \"" + std::string(key) + "\" record is missing"; }

// The statue and the tower archer stand where the battlefield puts them.
bool Walks(EntityType type) { return type != EntityType::Statue && type != EntityType::ArcherTower; }

stage::Result<EntityCreator> ParseCreator(const stage::Json& row, const Member& member) {
  using Fail = stage::Result<EntityCreator>;
  const std::string where = "the \"" + std::string(member.key) + "\" record ";
  EntityCreatorDef def;
  // An absent "type" reads as Unknown; the provider's own kind decides the unit anyway.
  const std::string typeText = stage::JsonValue(row, "type", "");
  if (!typeText.empty()) {
    const auto type = Entities::EntityTypeNames().Parse(typeText);
    // A name that EntityTypeNames can parse is still refused unless a kMembers row has that type.
    const bool known = type && std::any_of(kMembers.begin(), kMembers.end(), [&](const Member& m) { return m.type == *type; });
    if (!known) return Fail::Fail(where + "has the unknown type \"" + typeText + "\"");
    def.type = *type;
  }
  def.health = stage::JsonValue<std::int32_t>(row, "health", 0);
  def.damage = stage::JsonValue(row, "damage", std::vector<std::int32_t>{});
  def.damageCharge = stage::JsonValue<std::int32_t>(row, "damage_charge", 0);
  def.speedMove = stage::JsonValue<float>(row, "speed_move", 0.0F);
  def.speedAttack = stage::JsonValue<float>(row, "speed_attack", 0.0F);
  def.range = stage::JsonValue<std::int32_t>(row, "range", 0);
  def.cost = stage::JsonValue<std::int32_t>(row, "cost", 0);
  def.time = stage::JsonValue<float>(row, "time", 0.0F);
  // The size is tested first, so the two elements are read only when they exist: [5, 9] and [7, 7]
  // pass, [9, 5] and [5] fail, and an absent member reads as an empty list and fails too.
  if (def.damage.size() != 2 || def.damage[0] > def.damage[1]) {
    return Fail::Fail(where + "needs a \"damage\" of a minimum and a maximum");
  }
  // An absent member reads as 0 and fails here; the negated comparison would refuse NaN as well.
  if (!(def.speedAttack > 0.0F)) return Fail::Fail(where + "needs a positive \"speed_attack\"");
  if (Walks(member.type) && !(def.speedMove > 0.0F)) return Fail::Fail(where + "needs a positive \"speed_move\"");
  return stage::Result<EntityCreator>::Ok(EntityCreator(std::move(def)));
}

}  // namespace

stage::Result<CreatorConfig> CreatorConfig::Parse(std::string_view text) {
  using Fail = stage::Result<CreatorConfig>;
  auto json = stage::ParseJson(text);
  if (!json) return Fail::Fail(json.Error());
  const stage::Json& root = json.Value();
  if (!root.is_object()) return Fail::Fail("not a JSON object");
  CreatorConfig config;
  for (const Member& member : kMembers) {
    const stage::Json* row = stage::FindMember(root, member.key);
    if (row == nullptr || !row->is_object()) return Fail::Fail(Missing(member.key));
    auto creator = ParseCreator(*row, member);
    if (!creator) return Fail::FailFrom(creator);
    // The key is the member's kind, not the row's "type": a "sword" row that names another known
    // type is still found under Sword.
    config.creators_.emplace(member.type, std::move(creator).Value());
  }
  // Only the presence of these two objects is checked; numbers missing inside them become 0. The
  // check also makes the two pointer dereferences below valid.
  for (const std::string_view key : {"mine", "magic_minion"}) {
    const stage::Json* row = stage::FindMember(root, key);
    if (row == nullptr || !row->is_object()) return Fail::Fail(Missing(key));
  }
  const stage::Json& mine = *stage::FindMember(root, "mine");
  // The values fill MineCreator in declaration order. The first four are all std::int32_t, so
  // swapping two would compile and silently mix up the settings.
  config.mine_ = {stage::JsonValue<std::int32_t>(mine, "max_gold", 0), stage::JsonValue<std::int32_t>(mine, "max_miner", 0),
                  stage::JsonValue<std::int32_t>(mine, "bag_gold", 0), stage::JsonValue<std::int32_t>(mine, "gold_dig", 0),
                  stage::JsonValue<float>(mine, "time_dig", 0.0F)};
  const stage::Json& minion = *stage::FindMember(root, "magic_minion");
  config.magicMinion_ = {stage::JsonValue<std::int32_t>(minion, "minion", 0), stage::JsonValue<std::int32_t>(minion, "delay", 0)};
  return Fail::Ok(std::move(config));
}

CreatorConfig CreatorConfig::Read() { return ReadConfigRecord<CreatorConfig>(kConfigKey, &CreatorConfig::Parse); }

// The pointer refers into this object's map, so it must not outlive the CreatorConfig.
const IEntityCreator* CreatorConfig::GetEntityCreator(EntityType type) const {
  const auto found = creators_.find(type);
  return found == creators_.end() ? nullptr : &found->second;
}

}  // namespace Engine::Strategy::Provider
