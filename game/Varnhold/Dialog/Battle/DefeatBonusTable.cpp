/*
 * Keeps the texts of each defeat bonus in a fixed table and turns a bought bonus into troop counts
 * on the bonus service. The two halves are tied only by the enum value, so a new bonus needs both
 * a row and a case.
 */
#include "Varnhold/Dialog/Battle/DefeatBonusTable.h"

#include <array>

#include "Varnhold/Manager/PlayerData/BonusManager.h"

namespace Varnhold::Dialog {

using Engine::Strategy::DefeatBonus;

const DefeatBonusInfo* FindDefeatBonus(DefeatBonus bonus) {
  static constexpr std::array<DefeatBonusInfo, 4> kTable{{
      {DefeatBonus::MinerArmy, "Miner Army", "defeat_bonus_dialog_1", "+10 Miner "},
      {DefeatBonus::Reinforcement, "Reinforcement", "defeat_bonus_dialog_2", "+10 sword +2 healer "},
      {DefeatBonus::SpearMen, "Shield Wall", "defeat_bonus_dialog_3", "+10 Spearmen "},
      {DefeatBonus::Giant, "Giant Call", "defeat_bonus_dialog_4", "+1 Giant "},
  }};
  for (const DefeatBonusInfo& info : kTable) {
    // The table is static, so the returned pointer stays valid after the call and callers may keep
    // it.
    if (info.bonus == bonus) return &info;
  }
  return nullptr;
}

// The amounts must match the click texts above: Reinforcement sets 10 swordmen and 2 healers, as
// its row "+10 sword +2 healer " says. A value without a case sets nothing.
void GrantDefeatBonus(Manager::BonusManager& bonuses, DefeatBonus bonus) {
  switch (bonus) {
    case DefeatBonus::MinerArmy:
      bonuses.SetBonusMiner(10);
      break;
    case DefeatBonus::Reinforcement:
      bonuses.SetBonusSwordman(10);
      bonuses.SetBonusHealer(2);
      break;
    case DefeatBonus::SpearMen:
      bonuses.SetBonusSpearman(10);
      break;
    case DefeatBonus::Giant:
      bonuses.SetBonusGiant(1);
      break;
  }
}

}  // namespace Varnhold::Dialog
