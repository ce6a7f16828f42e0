// One booster of the booster table: what the shops show and the effects it applies, in order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Strategy/Booster/ElementBooster.h"
#include "Engine/Strategy/BoosterType.h"

namespace Engine::Strategy::Booster {

struct EntityBooster {
  BoosterType Type = BoosterType::Unknown;
  std::string Name;
  std::string Description;
  std::int32_t Price = 0;
  std::vector<ElementBooster> Elements;
};

}  // namespace Engine::Strategy::Booster
