// The player's wallet: coins and gems with change listeners per screen, the launch count, the
// one-time player flags, and the shop's coin and gem rows.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Varnhold/Manager/Startup/IService.h"

namespace Varnhold::Manager {

// The keys under which screens register their balance listeners.
enum class StoreDialog { DialogGems = 0, DialogCoins = 1, ShopBooster = 2, UpgradeScene = 3, DialogShop = 4 };

// One row of a shop section of "iap_config_v5".
struct ElementShop {
  std::string Package;
  std::int32_t Amount = 0;
  std::int32_t AmountGem = 0;
  std::int32_t AmountCoin = 0;
  float Price = 0.0f;
  std::string Sale;
};

using BalanceListener = std::function<void(std::int32_t)>;

class StoreManager : public IService {
 public:
  static constexpr std::string_view kServiceName = "StoreManager";

  [[nodiscard]] virtual std::int32_t Coins() const = 0;
  // No floor and no add or spend: callers check the balance before they write a lower one.
  virtual void SetCoins(std::int32_t value) = 0;
  [[nodiscard]] virtual std::int32_t Gems() const = 0;
  virtual void SetGems(std::int32_t value) = 0;
  [[nodiscard]] virtual bool IsHadRating() const = 0;
  virtual void SetIsHadRating(bool value) = 0;
  [[nodiscard]] virtual bool IsHadLike() const = 0;
  virtual void SetIsHadLike(bool value) = 0;
  [[nodiscard]] virtual bool IsHadShowHand() const = 0;
  virtual void SetIsHadShowHand(bool value) = 0;
  [[nodiscard]] virtual bool IsHadDefeated() const = 0;
  virtual void SetIsHadDefeated(bool value) = 0;
  [[nodiscard]] virtual bool IsHadTutorialUpgrade() const = 0;
  virtual void SetIsHadTutorialUpgrade(bool value) = 0;
  [[nodiscard]] virtual bool IsHadBuyBooster() const = 0;
  virtual void SetIsHadBuyBooster(bool value) = 0;
  [[nodiscard]] virtual std::int32_t Session() const = 0;
  [[nodiscard]] virtual bool IsThisSessionHadShowRating() const = 0;
  virtual void SetIsThisSessionHadShowRating(bool value) = 0;
  [[nodiscard]] virtual bool IsThisSessionHadShowHourly() const = 0;
  virtual void SetIsThisSessionHadShowHourly(bool value) = 0;
  // Row `index` of the "coins" (or "gems") shop; an empty row (logged) outside the shop.
  [[nodiscard]] virtual const ElementShop& GetCoinsPackage(std::int32_t index) const = 0;
  [[nodiscard]] virtual const ElementShop& GetGemsPackage(std::int32_t index) const = 0;
  // Replaces the key's listener; an empty listener removes the key instead.
  virtual void SetOnGemChanged(StoreDialog key, BalanceListener listener) = 0;
  virtual void SetOnCoinsChanged(StoreDialog key, BalanceListener listener) = 0;
  virtual void RemoveOnGemsChanged(StoreDialog key) = 0;
  virtual void RemoveOnCoinsChanged(StoreDialog key) = 0;
};

}  // namespace Varnhold::Manager
