/*
 * Passes single player values straight to their stores and keeps no copy of its own. The empire
 * and retrack values go through the store that SaveKeys gives for the key, unlocks are read from
 * the primary preferences, and coins go to the wallet service found through ServiceLocator.
 */
#include "Varnhold/Manager/PlayerData/Record.h"

#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"

namespace Varnhold::Manager {
namespace {

constexpr std::string_view kBaseEmpire = "base";

}  // namespace

std::string Record::SelectedEmpire() {
  std::string empire = SaveKeys::Direct(k_SelectedEmpire).GetString(k_SelectedEmpire, "");
  return empire.empty() ? std::string(kBaseEmpire) : empire;
}

void Record::SetSelectedEmpire(const std::string& empire) {
  (void)SaveKeys::Direct(k_SelectedEmpire).SetString(k_SelectedEmpire, empire);
}

// Compares after the fallback in SelectedEmpire, so a player with nothing saved counts as base.
bool Record::IsBaseEmpire() { return SelectedEmpire() == kBaseEmpire; }

void Record::SetIsBaseEmpire(bool /*value*/) { SetSelectedEmpire(std::string(kBaseEmpire)); }

bool Record::IsEmpireUnlocked(const std::string& empire) {
  // These names return before the store is read, so they need no saved unlock. Another name, say
  // "gaul", reads "gaul-empire-unlocked" and stays locked while that is absent.
  if (empire.empty() || empire == kBaseEmpire || empire == "roman") return true;
  // The key comes from saved or remote text; the store binds it as a parameter, never as SQL.
  return PlayerPrefs::Primary().GetInt(empire + "-empire-unlocked", 0) > 0;
}

std::int32_t Record::Tutorial2BoosterMineHarderRetrack() {
  return SaveKeys::Direct(k_Tutorial2BoosterMineHarderRetrack).GetInt(k_Tutorial2BoosterMineHarderRetrack, 0);
}

void Record::SetTutorial2BoosterMineHarderRetrack(std::int32_t value) {
  (void)SaveKeys::Direct(k_Tutorial2BoosterMineHarderRetrack).SetInt(k_Tutorial2BoosterMineHarderRetrack, value);
}

std::int32_t Record::Coin() { return ServiceLocator::Resolve<StoreManager>().Coins(); }

void Record::SetCoin(std::int32_t value) { ServiceLocator::Resolve<StoreManager>().SetCoins(value); }

}  // namespace Varnhold::Manager
