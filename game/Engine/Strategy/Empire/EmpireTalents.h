// The talents of the player's empire as they act in a battle. The level view builds this from the
// selected empire's entry of the "empire" record (Varnhold::Dialog::ParseEmpires) and calls:
//   - ApplyEmpireTalent once, after the statues are set up: "embargo" lengthens the enemy's
//     training for the whole battle;
//   - ApplyTalentEmpire for every unit it creates, once the unit is counted on the field: an
//     allied spearman gets one phalanx component per phalanx talent ("phalanx-1/2/3").
// Other talents ("corruption") do nothing in a battle.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Engine::Entities {
class Entity;
}
namespace Engine::Strategy::Skill {
class ISkillManager;
}

namespace Engine::Strategy::Empire {

struct EmpireTalent {
  std::string Id;
  float Value = 0.0F;
};

class EmpireTalents final {
 public:
  static constexpr const char* kEmbargo = "embargo";

  EmpireTalents() = default;
  explicit EmpireTalents(std::vector<EmpireTalent> talents) : talents_(std::move(talents)) {}

  [[nodiscard]] const std::vector<EmpireTalent>& Talents() const { return talents_; }

  // Raises the enemy's TrainingTime statistic (layer EmpireTalent) by each embargo's value.
  void ApplyEmpireTalent(Skill::ISkillManager& skillManager) const;
  // `allySpearCount`: the allied spearmen on the field, this one included. Only an allied Spear
  // takes talents; a talent it carries already is not added twice.
  void ApplyTalentEmpire(Entities::Entity& entity, bool isAlly, std::int32_t allySpearCount) const;

 private:
  std::vector<EmpireTalent> talents_;
};

}  // namespace Engine::Strategy::Empire
