// Buying an empire for coins: the price and the wallet are checked before anything changes, and
// the coins and the "<id>-empire-unlocked" flag are saved together or not at all.
#pragma once

#include <cstdint>
#include <string>

namespace Varnhold::Dialog {

enum class EmpireUnlockResult { Unlocked, AlreadyUnlocked, NotForSale, NotEnoughCoins, SaveFailed };

// `price` comes from the empire's own record; a price not above 0 means the empire cannot be
// bought. Exactly the price is enough, as for every other purchase.
[[nodiscard]] EmpireUnlockResult UnlockEmpire(const std::string& id, std::int32_t price);

}  // namespace Varnhold::Dialog
