// Which clips ("Audio/" + name) and volume each id plays, and the per-unit clip positions.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "Engine/Entities/EntityType.h"
#include "Varnhold/Manager/Audio/Audio.h"

namespace Varnhold::Manager {

struct AudioEntry {
  Audio id = Audio::None;
  std::vector<std::string> clips;  // in list order
  float volume = 1.0F;
};

class AudioTable final {
 public:
  AudioTable() = delete;

  static constexpr float kMusicVolume = 0.6F;
  static constexpr float kSoundVolume = 1.0F;

  // Ids 1 to 30 in order.
  [[nodiscard]] static std::span<const AudioEntry> All();
  // The list position of the clip that `Buy`, `Attack` or `HitByArrow` plays for a unit kind;
  // nullopt for any other id or a unit outside the id's table.
  [[nodiscard]] static std::optional<std::size_t> UnitClipIndex(Audio id, Engine::Entities::EntityType entityType);
};

}  // namespace Varnhold::Manager
