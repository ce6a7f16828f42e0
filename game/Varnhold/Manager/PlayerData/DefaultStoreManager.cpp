#include "Varnhold/Manager/PlayerData/DefaultStoreManager.h"

#include <stdexcept>
#include <string>

#include "Varnhold/Manager/PlayerData/ChangeValue.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "Varnhold/Manager/Storage/SavedRecord.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager {

namespace {

constexpr const char* kIapConfig = "iap_config_v5";
constexpr const char* kGeneralConfig = "general_config";

ElementShop ReadRow(const stage::Json& row) {
  ElementShop element;
  element.Package = stage::JsonValue(row, "package", "");
  element.Amount = stage::JsonValue<std::int32_t>(row, "amount", 0);
  element.AmountGem = stage::JsonValue<std::int32_t>(row, "amount_gem", 0);
  element.AmountCoin = stage::JsonValue<std::int32_t>(row, "amount_coin", 0);
  element.Price = stage::JsonValue<float>(row, "price", 0.0f);
  element.Sale = stage::JsonValue(row, "sale", "");
  return element;
}

// Notifies over a copy, so a listener may register or remove listeners while it runs.
void Notify(const std::map<StoreDialog, BalanceListener>& listeners, std::int32_t value) {
  const auto snapshot = listeners;
  for (const auto& [key, listener] : snapshot) listener(value);
}

}  // namespace

DefaultStoreManager::DefaultStoreManager(DataManager& dataManager, ConfigManager& configManager)
    : dataManager_(dataManager), configManager_(configManager) {}

stage::Task<bool> DefaultStoreManager::Initialize() {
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
  coinsShop_.clear();
  gemsShop_.clear();
  auto parsed = stage::ParseJson(configManager_.GetString(kIapConfig));
  if (!parsed || !parsed.Value().is_object()) {
    stage::Log::Error(std::string("The shop catalogue \"") + kIapConfig + "\" is not a JSON object; the shop has no rows");
    return;
  }
  const auto shops = stage::JsonValue(parsed.Value(), "shops", stage::Json::array());
  for (const stage::Json& shop : shops) {
    const std::string type = stage::JsonValue(shop, "type", "");
    std::vector<ElementShop>* rows = type == "coins" ? &coinsShop_ : type == "gems" ? &gemsShop_ : nullptr;
    if (rows == nullptr) {
      stage::Log::Warning("Skipping the shop section of unknown type \"" + type + "\"");
      continue;
    }
    // A later section of the same type replaces an earlier one.
    rows->clear();
    for (const stage::Json& row : stage::JsonValue(shop, "elements", stage::Json::array())) rows->push_back(ReadRow(row));
  }
}

void DefaultStoreManager::Load() {
  const std::string key(SaveKeys::kStoreManager);
  if (auto saved = SavedRecord::Read(dataManager_, key)) {
    data_ = Data::FromJson(*saved);
  } else {
    data_ = Data{};
    data_.Coins = configManager_.GetIntFromKeyConfig(kGeneralConfig, "begin_coins");
    data_.Gems = configManager_.GetIntFromKeyConfig(kGeneralConfig, "begin_gems");
  }
  if (data_.Session < kMaxSession) ++data_.Session;
  Save();
}

void DefaultStoreManager::Save() { SavedRecord::Write(dataManager_, std::string(SaveKeys::kStoreManager), data_.ToJson()); }

void DefaultStoreManager::SetCoins(std::int32_t value) { SetBalance(&Data::Coins, coinListeners_, value); }

void DefaultStoreManager::SetGems(std::int32_t value) { SetBalance(&Data::Gems, gemListeners_, value); }

void DefaultStoreManager::SetBalance(std::int32_t Data::*member, Listeners& listeners, std::int32_t value) {
  if (!ChangeValue(data_.*member, value)) return;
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
  if (index < 0 || static_cast<std::size_t>(index) >= rows.size()) {
    throw std::out_of_range("The \"" + std::string(shopType) + "\" shop has no row " + std::to_string(index));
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
  if (listener) {
    listeners[key] = std::move(listener);
  } else {
    listeners.erase(key);
  }
}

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
