/*
 * Turns the stored bonus counts into allied units. Both entry points describe a group by its
 * getter and setter on the bonus manager and hand it to Bring, which reads the count, creates that
 * many units, sets the count to 0 and reports the group. The zeroed count is the only record that
 * a group has come, so CheckDefeatBonus can run after every blow without a flag of its own.
 */
#include "Engine/Strategy/BonusTroops.h"

#include <string>

#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Analytics/ConvertTotName.h"
#include "Varnhold/Manager/PlayerData/BonusManager.h"
#include "stage/base/Log.h"

namespace Engine::Strategy {

using Entities::EntityType;
using Varnhold::Manager::BonusManager;

void BonusTroops::CreateStartingTroops() const {
  Bring({EntityType::Miner, &BonusManager::BonusMiner, &BonusManager::SetBonusMiner, false, DefeatBonus::MinerArmy});
  Bring({EntityType::Spear, &BonusManager::BonusSpearman, &BonusManager::SetBonusSpearman, true,
         DefeatBonus::SpearMen});
}

void BonusTroops::CheckDefeatBonus(float allyStatueFraction) const {
  if (allyStatueFraction <= kSwordsAtFraction) {
    // At debug level: below half health every blow the statue takes writes these lines.
    stage::Log::Debug("BonusSwordman " + std::to_string(bonus_.BonusSwordman()));
    stage::Log::Debug("BonusHealer " + std::to_string(bonus_.BonusHealer()));
    stage::Log::Debug("BonusGiant " + std::to_string(bonus_.BonusGiant()));
    Bring({EntityType::Sword, &BonusManager::BonusSwordman, &BonusManager::SetBonusSwordman, false,
           DefeatBonus::Reinforcement});
    Bring({EntityType::Healer, &BonusManager::BonusHealer, &BonusManager::SetBonusHealer, false, std::nullopt});
  }
  // A separate test rather than an else: one blow from 0.6 to 0.3 passes both limits and brings
  // swords, healers and bosses in the same call.
  if (allyStatueFraction <= kGiantsAtFraction) {
    Bring({EntityType::Boss, &BonusManager::BonusGiant, &BonusManager::SetBonusGiant, false, DefeatBonus::Giant});
  }
}

void BonusTroops::Bring(const Group& group) const {
  const std::int32_t count = (bonus_.*group.count)();
  // Also keeps later calls from sending the booster event again.
  if (count <= 0) return;
  for (std::int32_t i = 0; i < count; ++i) {
    if (create_) create_(group.type, group.isSpecial);
  }
  (bonus_.*group.spend)(0);
  if (group.reported) {
    Varnhold::Analytics::AnalyticsController::GetInstance().TrackEventBooster(
        "display_playing", Varnhold::Analytics::ConvertTotName::ConvertToBoosterName(*group.reported), "booster_used",
        1);
  }
}

}  // namespace Engine::Strategy
