// The wallet over the second data store: record "store_manager", the coin and gem rows of
// "iap_config_v5", and the balance listeners.
#pragma once

#include <map>
#include <vector>

#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/Storage/DataManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "stage/base/Json.h"

namespace Varnhold::Manager {

// Presents the wallet as plain getters and setters over one Data record, with two session flags,
// the shop rows and two listener maps held beside it. Setters of saved values compare, store and
// save in one step, so callers need no separate save call. Coins and gems follow the same path
// through shared helpers, told apart by a pointer to the member and the listener map passed with
// it.
class DefaultStoreManager final : public StoreManager {
 public:
  // A ceiling for the stored counter, which stays there instead of growing without end.
  static constexpr std::int32_t kMaxSession = 1000;

  // Both must outlive the service.
  DefaultStoreManager(DataManager& dataManager, ConfigManager& configManager);

  [[nodiscard]] stage::Task<bool> Initialize() override;
  [[nodiscard]] std::int32_t Coins() const override { return data_.Coins; }
  void SetCoins(std::int32_t value) override;
  [[nodiscard]] std::int32_t Gems() const override { return data_.Gems; }
  void SetGems(std::int32_t value) override;
  [[nodiscard]] bool IsHadRating() const override { return data_.IsHadRating; }
  // The pointer to member tells SetFlag which field to change, so the saved flags share one
  // compare-and-save routine.
  void SetIsHadRating(bool value) override { SetFlag(&Data::IsHadRating, value); }
  [[nodiscard]] bool IsHadLike() const override { return data_.IsHadLike; }
  void SetIsHadLike(bool value) override { SetFlag(&Data::IsHadLike, value); }
  // The field and its JSON key carry the longer name IsHadShowHandOnPlay; search for that one in
  // saved records.
  [[nodiscard]] bool IsHadShowHand() const override { return data_.IsHadShowHandOnPlay; }
  void SetIsHadShowHand(bool value) override { SetFlag(&Data::IsHadShowHandOnPlay, value); }
  [[nodiscard]] bool IsHadDefeated() const override { return data_.IsHadDefeated; }
  void SetIsHadDefeated(bool value) override { SetFlag(&Data::IsHadDefeated, value); }
  [[nodiscard]] bool IsHadTutorialUpgrade() const override { return data_.IsHadTutorialUpgrade; }
  void SetIsHadTutorialUpgrade(bool value) override { SetFlag(&Data::IsHadTutorialUpgrade, value); }
  [[nodiscard]] bool IsHadBuyBooster() const override { return data_.IsHadBuyBooster; }
  void SetIsHadBuyBooster(bool value) override { SetFlag(&Data::IsHadBuyBooster, value); }
  [[nodiscard]] std::int32_t Session() const override { return data_.Session; }
  [[nodiscard]] bool IsThisSessionHadShowRating() const override { return isThisSessionHadShowRating_; }
  // Not part of Data, so nothing is written and a new instance starts at false again.
  void SetIsThisSessionHadShowRating(bool value) override { isThisSessionHadShowRating_ = value; }
  [[nodiscard]] bool IsThisSessionHadShowHourly() const override { return isThisSessionHadShowHourly_; }
  void SetIsThisSessionHadShowHourly(bool value) override { isThisSessionHadShowHourly_ = value; }
  // An index outside the list yields a shared empty row and a warning. A valid row is a reference
  // into the list and lasts only as long as that list is unchanged.
  [[nodiscard]] const ElementShop& GetCoinsPackage(std::int32_t index) const override;
  [[nodiscard]] const ElementShop& GetGemsPackage(std::int32_t index) const override;
  // Each key holds one listener per currency: registering again under the same key replaces the
  // earlier one.
  void SetOnGemChanged(StoreDialog key, BalanceListener listener) override;
  void SetOnCoinsChanged(StoreDialog key, BalanceListener listener) override;
  // Erasing a key that is not registered does nothing, so a dialog may remove its listener more
  // than once.
  void RemoveOnGemsChanged(StoreDialog key) override { gemListeners_.erase(key); }
  void RemoveOnCoinsChanged(StoreDialog key) override { coinListeners_.erase(key); }

 private:
  // The initial values are also what a field gets when a saved record lacks its key.
  struct Data {
    std::int32_t Coins = 0;
    std::int32_t Gems = 0;
    std::int32_t Session = 0;
    bool IsHadRating = false;
    bool IsHadLike = false;
    bool IsHadShowHandOnPlay = false;
    bool IsHadDefeated = false;
    bool IsHadTutorialUpgrade = false;
    bool IsHadBuyBooster = false;

    // A new field needs a line here and in FromJson, otherwise it falls back to its default at the
    // next start.
    [[nodiscard]] stage::Json ToJson() const;
    [[nodiscard]] static Data FromJson(const stage::Json& json);
  };
  using Listeners = std::map<StoreDialog, BalanceListener>;

  void ReadCatalogue();
  void Load();
  void Save();
  void SetFlag(bool Data::*member, bool value);
  // The member and the map must belong to the same currency, or the wrong listeners receive the
  // amount.
  void SetBalance(std::int32_t Data::*member, Listeners& listeners, std::int32_t value);
  static void SetListener(Listeners& listeners, StoreDialog key, BalanceListener listener);
  [[nodiscard]] static const ElementShop& Row(const std::vector<ElementShop>& rows, std::int32_t index,
                                              const char* shopType);

  DataManager& dataManager_;
  ConfigManager& configManager_;
  stage::Task<bool> initializeTask_;
  Data data_;
  bool isThisSessionHadShowRating_ = false;
  bool isThisSessionHadShowHourly_ = false;
  Listeners gemListeners_;
  Listeners coinListeners_;
  std::vector<ElementShop> coinsShop_;
  std::vector<ElementShop> gemsShop_;
};

}  // namespace Varnhold::Manager
