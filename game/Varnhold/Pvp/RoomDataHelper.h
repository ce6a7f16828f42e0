// Encoders and decoders of the online protocol's parameter objects. The decoders trust nothing a
// peer sends: a missing or ill-typed field, a non-finite float or an out-of-range number reads as
// none, and the caller drops the message or bundle.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Engine/Entities/EntityType.h"
#include "Engine/Entities/FactionType.h"
#include "Varnhold/Pvp/RoomField.h"
#include "stage/core/Vector.h"
#include "stage/net/TypedObject.h"

namespace Varnhold::Pvp {

// The animation actions travel by number; there are this many, numbered from 0.
inline constexpr std::int32_t kActionAnimationCount = 50;

class RoomDataHelper final {
 public:
  RoomDataHelper() = delete;

  [[nodiscard]] static std::optional<std::string> GetEntityID(const stage::net::TypedObject& object,
                                                              std::string_view key = RoomField::ENTITY_ID);
  static void PutEntityID(stage::net::TypedObject& object, std::string id, std::string_view key = RoomField::ENTITY_ID);
  // The zero vector when "d" is absent; none when it is not exactly three finite floats.
  [[nodiscard]] static std::optional<stage::Vector3> GetVector3(const stage::net::TypedObject& object);
  static void PutVector3(stage::net::TypedObject& object, stage::Vector3 vector);
  // A known unit kind; none for a missing or unknown number.
  [[nodiscard]] static std::optional<Engine::Entities::EntityType> GetEntityType(const stage::net::TypedObject& object);
  // Ally or Enemy; none for anything else, since the protocol never carries another side.
  [[nodiscard]] static std::optional<Engine::Entities::FactionType> GetFactionType(
      const stage::net::TypedObject& object);
  // An animation number from 0 to 49; none outside that range.
  [[nodiscard]] static std::optional<std::int32_t> GetAnimation(const stage::net::TypedObject& object);
  // A finite, non-negative damage amount; none for anything else.
  [[nodiscard]] static std::optional<float> GetDamage(const stage::net::TypedObject& object);
  static void PutCommandPrefix(stage::net::TypedObject& object, std::string_view command);
  [[nodiscard]] static stage::net::TypedObject CreateSpawnData(Engine::Entities::EntityType type,
                                                               Engine::Entities::FactionType faction,
                                                               std::optional<stage::Vector3> position = std::nullopt);
  // Characters drawn uniformly from "A-Z0-9" by the shared random service, which is seeded from the
  // machine's entropy: two devices never draw the same sequence of ids.
  [[nodiscard]] static std::string GetRandomID(int length);
};

}  // namespace Varnhold::Pvp
