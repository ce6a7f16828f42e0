/*
 * Reads and writes the typed fields of network messages under the RoomField keys. The getters
 * check a value's form or range before handing it on, so callers need not test a filled result
 * again; the putters store what they are given unchecked. CreateSpawnData writes its position
 * through PutVector3, in the layout GetVector3 reads back.
 */
#include "Varnhold/Pvp/RoomDataHelper.h"

#include <cmath>

#include "stage/base/Random.h"

namespace Varnhold::Pvp {

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;
using stage::net::TypedObject;

namespace {

constexpr std::string_view kIdCharacters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";

}  // namespace

std::optional<std::string> RoomDataHelper::GetEntityID(const TypedObject& object, std::string_view key) {
  auto id = object.GetUtfString(key);
  // An empty id counts as missing, so a returned id has at least one character.
  return id && !id->empty() ? id : std::nullopt;
}

void RoomDataHelper::PutEntityID(TypedObject& object, std::string id, std::string_view key) {
  object.PutUtfString(key, std::move(id));
}

std::optional<stage::Vector3> RoomDataHelper::GetVector3(const TypedObject& object) {
  // Absence is a legal message, not an error: CreateSpawnData leaves the key out when it has no
  // position.
  if (!object.ContainsKey(RoomField::VECTOR3)) {
    return stage::Vector3{};
  }
  // The null and size tests must stay in front, because the indexing after them relies on both.
  const std::vector<float>* values = object.GetFloatArray(RoomField::VECTOR3);
  if (values == nullptr || values->size() != 3 || !std::isfinite((*values)[0]) || !std::isfinite((*values)[1]) ||
      !std::isfinite((*values)[2])) {
    return std::nullopt;
  }
  return stage::Vector3{(*values)[0], (*values)[1], (*values)[2]};
}

void RoomDataHelper::PutVector3(TypedObject& object, stage::Vector3 vector) {
  object.PutFloatArray(RoomField::VECTOR3, {vector.x, vector.y, vector.z});
}

std::optional<EntityType> RoomDataHelper::GetEntityType(const TypedObject& object) {
  const auto value = object.GetInt(RoomField::ENTITY_TYPE);
  // The cast below is sound only while the enumerators run without gaps from Unknown to Catapult;
  // a kind added after Catapult is refused until this bound moves.
  if (!value || *value <= static_cast<std::int32_t>(EntityType::Unknown) ||
      *value > static_cast<std::int32_t>(EntityType::Catapult)) {
    return std::nullopt;
  }
  return static_cast<EntityType>(*value);
}

std::optional<FactionType> RoomDataHelper::GetFactionType(const TypedObject& object) {
  const auto value = object.GetInt(RoomField::FACTION_TYPE);
  // An empty optional equals neither number, so the dereference below is reached only with a
  // value.
  if (value == static_cast<std::int32_t>(FactionType::Ally) || value == static_cast<std::int32_t>(FactionType::Enemy)) {
    return static_cast<FactionType>(*value);
  }
  return std::nullopt;
}

std::optional<std::int32_t> RoomDataHelper::GetAnimation(const TypedObject& object) {
  const auto value = object.GetInt(RoomField::ACTION_ANIMATION);
  return value && *value >= 0 && *value < kActionAnimationCount ? value : std::nullopt;
}

std::optional<float> RoomDataHelper::GetDamage(const TypedObject& object) {
  const auto value = object.GetFloat(RoomField::DAMAGE);
  // Infinity would pass the comparison with zero, so finiteness is tested separately.
  return value && std::isfinite(*value) && *value >= 0.0F ? value : std::nullopt;
}

void RoomDataHelper::PutCommandPrefix(TypedObject& object, std::string_view command) {
  object.PutUtfString(RoomField::COMMAND, std::string(command));
}

TypedObject RoomDataHelper::CreateSpawnData(EntityType type, FactionType faction, std::optional<stage::Vector3> position) {
  TypedObject data;
  data.PutInt(RoomField::ENTITY_TYPE, static_cast<std::int32_t>(type))
      .PutInt(RoomField::FACTION_TYPE, static_cast<std::int32_t>(faction));
  if (position) {
    PutVector3(data, *position);
  }
  return data;
}

std::string RoomDataHelper::GetRandomID(int length) {
  std::string id;
  // A negative length would become a huge size in the cast; clamped to 0 it reserves nothing, the
  // loop does not run and the id is empty.
  id.reserve(static_cast<std::size_t>(std::max(length, 0)));
  for (int i = 0; i < length; ++i) {
    id.push_back(kIdCharacters[static_cast<std::size_t>(
        stage::Random::Shared().Range(0, static_cast<int>(kIdCharacters.size())))]);
  }
  return id;
}

}  // namespace Varnhold::Pvp
