#include "Varnhold/Dialog/Upgrade/EmpireUnlock.h"

#include <exception>
#include <stdexcept>

#include "Varnhold/Manager/PlayerData/Record.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "stage/base/Log.h"

namespace Varnhold::Dialog {

using Manager::Record;

EmpireUnlockResult UnlockEmpire(const std::string& id, std::int32_t price) {
  if (Record::IsEmpireUnlocked(id)) return EmpireUnlockResult::AlreadyUnlocked;
  if (price <= 0) return EmpireUnlockResult::NotForSale;
  const std::int32_t coinsBefore = Record::Coin();
  if (coinsBefore < price) return EmpireUnlockResult::NotEnoughCoins;
  bool kept = false;
  try {
    kept = static_cast<bool>(Manager::PlayerPrefs::Primary().Transaction([&] {
      Record::SetCoin(coinsBefore - price);
      // The key comes from remote text; the store binds it as a parameter.
      if (!Manager::PlayerPrefs::Primary().SetInt(id + "-empire-unlocked", 1)) {
        throw std::runtime_error("the unlock flag was not written");
      }
    }));
  } catch (const std::exception& error) {
    stage::Log::Error(std::string("The empire unlock failed: ") + error.what());
  }
  if (kept) return EmpireUnlockResult::Unlocked;
  // Nothing was saved; the wallet held in memory goes back to the saved balance.
  if (Record::Coin() != coinsBefore) Record::SetCoin(coinsBefore);
  return EmpireUnlockResult::SaveFailed;
}

}  // namespace Varnhold::Dialog
