/*
 * Keeps the player's balances, session count and one-time flags in a single record that is written
 * back as a whole, and serves the shop rows parsed from the configuration. Initialize empties the
 * listener maps, reads the catalogue and loads the record, so listeners have to be registered
 * after it. Balance changes run through SetBalance, which tells the listeners and then saves; flag
 * changes run through SetFlag, which only saves. A value that is not a change does neither.
 */
#include "Varnhold/Manager/PlayerData/DefaultStoreManager.h"

#include <string>

#include "Varnhold/Manager/PlayerData/ChangeValue.h"
#include "Varnhold/Manager/PlayerData/ShopCatalogue.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Manager/Storage/SavedRecord.h"
#include "stage/base/Log.h"
#include "stage/res/Resources.h"

namespace Varnhold::Manager {

namespace {

constexpr const char* kIapConfig = "iap_config_v5";
// The asset that ReadCatalogue falls back on when the configured text does not parse.
constexpr const char* kIapConfigAsset = "Configs/iap_config_v5";
constexpr const char* kGeneralConfig = "general_config";

// Notifies over a copy, so a listener may register or remove listeners while it runs.
void Notify(const std::map<StoreDialog, BalanceListener>& listeners, std::int32_t value) {
  // A listener removed by another during the same round is still called once, because the copy
  // holds it; what it captures must live that long.
  const auto snapshot = listeners;
  for (const auto& [key, listener] : snapshot) listener(value);
}

}  // namespace

DefaultStoreManager::DefaultStoreManager(DataManager& dataManager, ConfigManager& configManager)
    : dataManager_(dataManager), configManager_(configManager) {}

stage::Task<bool> DefaultStoreManager::Initialize() {
  // The guard keeps a repeated call from wiping registered listeners and from counting the session
  // twice.
  if (!initializeTask_.Valid()) {
    gemListeners_.clear();
    coinListeners_.clear();
    ReadCatalogue();
    Load();
    initializeTask_ = stage::Task<bool>::FromResult(true);
  }
  return initializeTask_;
}

void DefaultStoreManager::ReadCatalogue() {
  auto catalogue = ShopCatalogue::Parse(configManager_.GetString(kIapConfig));
  if (!catalogue) {
    stage::Log::Error(std::string("The shop catalogue \"") + kIapConfig + "\" cannot be used (" + catalogue.Error() +
                      "); the built-in one is used instead");
    const auto builtIn = stage::Resources::LoadText(kIapConfigAsset);
    // A failed load is carried over as a failed catalogue, so the single check below covers both a
    // missing asset and a bad one.
    catalogue = builtIn ? ShopCatalogue::Parse(builtIn.Value()) : stage::Result<ShopCatalogue>::FailFrom(builtIn);
  }
  if (!catalogue) {
    stage::Log::Error("The built-in shop catalogue cannot be used (" + catalogue.Error() + "); the shop has no rows");
    // With both lists empty, Row answers every index with its empty row, and the wallet itself
    // still works.
    coinsShop_.clear();
    gemsShop_.clear();
    return;
  }
  coinsShop_ = std::move(catalogue.Value().coins);
  gemsShop_ = std::move(catalogue.Value().gems);
}

void DefaultStoreManager::Load() {
  const std::string key(SaveKeys::kStoreManager);
  if (auto saved = SavedRecord::Read(dataManager_, key)) {
    data_ = Data::FromJson(*saved);
  } else {
    data_ = Data{};
    // Starting balances apply only when no record could be read; a saved player with 0 coins stays
    // at 0.
    data_.Coins = configManager_.GetIntFromKeyConfig(kGeneralConfig, "begin_coins");
    data_.Gems = configManager_.GetIntFromKeyConfig(kGeneralConfig, "begin_gems");
  }
  // A first run goes from 0 to 1. The count stops at kMaxSession, so 1000 stays 1000.
  if (data_.Session < kMaxSession) ++data_.Session;
  // Saved at once, so the session count and starting balances last even if nothing else changes.
  Save();
}

void DefaultStoreManager::Save() { SavedRecord::Write(dataManager_, std::string(SaveKeys::kStoreManager), data_.ToJson()); }

void DefaultStoreManager::SetCoins(std::int32_t value) { SetBalance(&Data::Coins, coinListeners_, value); }

void DefaultStoreManager::SetGems(std::int32_t value) { SetBalance(&Data::Gems, gemListeners_, value); }

void DefaultStoreManager::SetBalance(std::int32_t Data::*member, Listeners& listeners, std::int32_t value) {
  if (!ChangeValue(data_.*member, value)) return;
  // Listeners run before the save. If one sets a balance again, that nested call saves first, and
  // the outer Save then writes the current data_ rather than the older value.
  Notify(listeners, value);
  Save();
}

void DefaultStoreManager::SetFlag(bool Data::*member, bool value) {
  if (ChangeValue(data_.*member, value)) Save();
}

const ElementShop& DefaultStoreManager::GetCoinsPackage(std::int32_t index) const { return Row(coinsShop_, index, "coins"); }

const ElementShop& DefaultStoreManager::GetGemsPackage(std::int32_t index) const { return Row(gemsShop_, index, "gems"); }

const ElementShop& DefaultStoreManager::Row(const std::vector<ElementShop>& rows, std::int32_t index,
                                            const char* shopType) {
  // Static because a reference to it is returned and must outlive the call.
  static const ElementShop kNoRow;
  // The sign is tested before the cast, which would turn -1 into a huge index. Three rows accept 0
  // to 2.
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
    stage::Log::Warning("The \"" + std::string(shopType) + "\" shop has no row " + std::to_string(index));
    return kNoRow;
  }
  return rows[static_cast<std::size_t>(index)];
}

void DefaultStoreManager::SetOnGemChanged(StoreDialog key, BalanceListener listener) {
  SetListener(gemListeners_, key, std::move(listener));
}

void DefaultStoreManager::SetOnCoinsChanged(StoreDialog key, BalanceListener listener) {
  SetListener(coinListeners_, key, std::move(listener));
}

void DefaultStoreManager::SetListener(Listeners& listeners, StoreDialog key, BalanceListener listener) {
  // An empty listener removes its key instead of being stored, so Notify never has an empty one to
  // call.
  if (listener) {
    listeners[key] = std::move(listener);
  } else {
    listeners.erase(key);
  }
}

// These keys are the saved format: renaming one makes FromJson miss the value in existing records.
stage::Json DefaultStoreManager::Data::ToJson() const {
  return stage::Json{{"Coins", Coins},
                     {"Gems", Gems},
                     {"Session", Session},
                     {"IsHadRating", IsHadRating},
                     {"IsHadLike", IsHadLike},
                     {"IsHadShowHandOnPlay", IsHadShowHandOnPlay},
                     {"IsHadDefeated", IsHadDefeated},
                     {"IsHadTutorialUpgrade", IsHadTutorialUpgrade},
                     {"IsHadBuyBooster", IsHadBuyBooster}};
}

DefaultStoreManager::Data DefaultStoreManager::Data::FromJson(const stage::Json& json) {
  // Each field's default serves as the fallback, so a record without some key still loads and that
  // field keeps its initial value.
  Data data;
  data.Coins = stage::JsonValue(json, "Coins", data.Coins);
  data.Gems = stage::JsonValue(json, "Gems", data.Gems);
  data.Session = stage::JsonValue(json, "Session", data.Session);
  data.IsHadRating = stage::JsonValue(json, "IsHadRating", data.IsHadRating);
  data.IsHadLike = stage::JsonValue(json, "IsHadLike", data.IsHadLike);
  data.IsHadShowHandOnPlay = stage::JsonValue(json, "IsHadShowHandOnPlay", data.IsHadShowHandOnPlay);
  data.IsHadDefeated = stage::JsonValue(json, "IsHadDefeated", data.IsHadDefeated);
  data.IsHadTutorialUpgrade = stage::JsonValue(json, "IsHadTutorialUpgrade", data.IsHadTutorialUpgrade);
  data.IsHadBuyBooster = stage::JsonValue(json, "IsHadBuyBooster", data.IsHadBuyBooster);
  return data;
}

}  // namespace Varnhold::Manager
