// The troops bought in the defeat dialog, as they arrive in the next battle. At the start (when
// the battle screen has its bonus widget, CreatingBonus) the miners and the spearmen come; the
// swords and healers come when the player's statue is down to half its health, the giant bonus
// (as bosses) at 40 %. Each group comes once: its count is then spent and, for a bonus the
// player bought by name, one booster event goes out.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/DefeatBonus.h"

namespace Varnhold::Manager {
class BonusManager;
}

namespace Engine::Strategy {

class BonusTroops final {
 public:
  // The label of every unit a defeat bonus brings.
  static constexpr const char* kFailReward = "class_fail_reward";
  static constexpr float kSwordsAtFraction = 0.5F;
  static constexpr float kGiantsAtFraction = 0.4F;

  // Makes one allied unit of the kind with the label kFailReward, raising the allied population
  // by one (the level view's UpdateSoldierCount and CreateNewEntity).
  using CreateAlly = std::function<void(Entities::EntityType type, bool isSpecial)>;

  // Both outlive this.
  BonusTroops(Varnhold::Manager::BonusManager& bonus, CreateAlly create)
      : bonus_(bonus), create_(std::move(create)) {}

  // BonusMiner miners, then BonusSpearman spearmen marked special.
  void CreateStartingTroops() const;
  // After every blow a statue takes, with the allied statue's health as a fraction.
  void CheckDefeatBonus(float allyStatueFraction) const;

 private:
  struct Group {
    Entities::EntityType type;
    std::int32_t (Varnhold::Manager::BonusManager::*count)() const;
    void (Varnhold::Manager::BonusManager::*spend)(std::int32_t);
    bool isSpecial;
    // The bonus named in the booster event; none for a group that sends no event.
    std::optional<DefeatBonus> reported;
  };

  void Bring(const Group& group) const;

  Varnhold::Manager::BonusManager& bonus_;
  CreateAlly create_;
};

}  // namespace Engine::Strategy
