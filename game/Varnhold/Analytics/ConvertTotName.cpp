/*
 * Maps boosters, defeat bonuses and unit upgrades to the texts analytics events carry. Boosters
 * and bonuses go through switches. Upgrades go through a table chosen by the player's empire,
 * where the unit selects a row and the skill number a position in it, so the order inside a row
 * matters. A value without a name is logged and gives an empty string.
 */
#include "Varnhold/Analytics/ConvertTotName.h"

#include <map>
#include <vector>

#include "Varnhold/Manager/PlayerData/Record.h"
#include "stage/base/Log.h"

namespace Varnhold::Analytics {
namespace {

using Engine::Entities::EntityType;
using Engine::Strategy::BoosterType;
using Engine::Strategy::DefeatBonus;
using UpgradeTable = std::map<EntityType, std::vector<std::string>>;

// The skill number is the position in the row: Miner with skill 1 gives "miner_speed". Inserting a
// text in the middle renames every later skill of that unit.
UpgradeTable BaseUpgrades() {
  return {
      {EntityType::Statue, {"statue_size", "statue_crown", "statue_defense", "statue_unit"}},
      {EntityType::Miner, {"miner_bag", "miner_speed", "endurance", "buy_speed_miner"}},
      {EntityType::Sword, {"sword_helmet", "sword_sword", "buy_speed_sword"}},
      {EntityType::Archer, {"bow_arrow", "buy_speed_archer"}},
      {EntityType::Spear, {"spear_helmet", "spear_shield", "spear_spear", "buy_speed_miner"}},
      {EntityType::Wizard, {"wizzard_minion", "wizard_staff", "buy_speed_miner"}},
      {EntityType::Giant, {"giant_growth", "giant_weapon", "buy_speed_miner"}},
  };
}

UpgradeTable RomanUpgrades() {
  // Starting from the base table keeps the statue, miner, archer and spear rows the same for both
  // empires.
  UpgradeTable table = BaseUpgrades();
  // The added shield moves "buy_speed_sword" from skill 2 to skill 3.
  table[EntityType::Sword] = {"sword_helmet", "sword_sword", "sword_shield", "buy_speed_sword"};
  table[EntityType::Wizard] = {"wizard_staff", "buy_speed_miner"};
  table.erase(EntityType::Giant);
  table[EntityType::Catapult] = {"catapult_fire_range", "catapult_stone", "catapult_fire_rate", "buy_speed_miner"};
  return table;
}

}  // namespace

std::string ConvertTotName::ConvertToBoosterName(BoosterType type) {
  switch (type) {
    case BoosterType::MinerHarder: return "mine_harder";
    case BoosterType::SwordRage: return "swordman_rage";
    case BoosterType::Healer: return "healer";
    case BoosterType::RainArrow: return "rain_arrow";
    case BoosterType::SpearMadness: return "spear_madness";
    case BoosterType::GoldenSpear: return "golden_spear";
    case BoosterType::StatueTurret: return "statue_turret";
    case BoosterType::Griffon: return "griffon";
    case BoosterType::Ambush: return "ambush";
    case BoosterType::Training: return "training";
    default: break;
  }
  stage::Log::Error("ConvertToBoosterName: no name for booster " + std::to_string(static_cast<int>(type)));
  return "";
}

std::string ConvertTotName::ConvertToBoosterName(DefeatBonus bonus) {
  // There is no default case, so compilers that warn about unhandled enumerators can point out a
  // new bonus.
  switch (bonus) {
    case DefeatBonus::MinerArmy: return "miner_army";
    case DefeatBonus::Reinforcement: return "reinforcement";
    case DefeatBonus::SpearMen: return "shield_wall";
    case DefeatBonus::Giant: return "giant_call";
  }
  stage::Log::Error("ConvertToBoosterName: no name for defeat bonus " + std::to_string(static_cast<int>(bonus)));
  return "";
}

std::string ConvertTotName::ConvertToUpgradeName(EntityType type, std::int32_t skill) {
  const UpgradeTable table = Manager::Record::IsRoman() ? RomanUpgrades() : BaseUpgrades();
  const auto row = table.find(type);
  // The end test must come first, as the size is read through row. Sword with skill 3 fails
  // against the base row of three texts but gives "buy_speed_sword" from the Roman row of four.
  if (row == table.end() || skill < 0 || static_cast<std::size_t>(skill) >= row->second.size()) {
    stage::Log::Error("ConvertToUpgradeName: no name for unit " + std::to_string(static_cast<int>(type)) +
                      " skill " + std::to_string(skill));
    return "";
  }
  return row->second[static_cast<std::size_t>(skill)];
}

}  // namespace Varnhold::Analytics
