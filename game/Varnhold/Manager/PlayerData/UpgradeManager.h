// The upgrade level of each of the five skills of each unit kind.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string_view>

#include "Engine/Entities/EntityType.h"
#include "Varnhold/Manager/Startup/IService.h"

namespace Varnhold::Manager {

using SkillLevels = std::array<std::int32_t, 5>;
using SkillTable = std::map<Engine::Entities::EntityType, SkillLevels>;

class UpgradeManager : public IService {
 public:
  static constexpr std::string_view kServiceName = "UpgradeManager";

  // The stored levels of every kind upgraded at least once; a missing kind reads as all zeros.
  // Changes go through UpgradeSkill only, so they are always saved.
  [[nodiscard]] virtual const SkillTable& GetSkills() const = 0;
  // What one upgrade adds to each skill of the kind.
  [[nodiscard]] virtual SkillLevels GetStepSkill(Engine::Entities::EntityType type) const = 0;
  // Adds the step to skill `index` (0 to 4) and saves; no upper limit (the upgrade screen has one).
  virtual void UpgradeSkill(Engine::Entities::EntityType type, std::int32_t index) = 0;
  // Upgrades bought over skills 0, 1, 2 and 4.
  [[nodiscard]] virtual std::int32_t GetTotalSkill(Engine::Entities::EntityType type) const = 0;
};

}  // namespace Varnhold::Manager
