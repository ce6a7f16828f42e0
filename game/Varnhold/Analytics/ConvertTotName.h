// The fixed texts that analytics events carry for boosters, defeat bonuses and upgrades.
#pragma once

#include <cstdint>
#include <string>

#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/BoosterType.h"
#include "Engine/Strategy/DefeatBonus.h"

namespace Varnhold::Analytics {

class ConvertTotName final {
 public:
  ConvertTotName() = delete;

  // Values outside the tables are logged as errors and give "", so a bad value never stops a
  // screen's button handler.
  [[nodiscard]] static std::string ConvertToBoosterName(Engine::Strategy::BoosterType type);
  [[nodiscard]] static std::string ConvertToBoosterName(Engine::Strategy::DefeatBonus bonus);
  // The table of the player's empire (Record.IsRoman) at the moment of the call.
  [[nodiscard]] static std::string ConvertToUpgradeName(Engine::Entities::EntityType type, std::int32_t skill);
};

}  // namespace Varnhold::Analytics
