// The free-reward allowances: how many free gems and free coins rewarded videos have given in the
// current period of each currency, and when each period began. The shop screens own the rules.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "Varnhold/Manager/Storage/DataManager.h"
#include "Varnhold/Manager/Startup/IService.h"

namespace Varnhold::Manager {

class FreeDataManager final : public IService {
 public:
  static constexpr std::string_view kServiceName = "FreeDataManager";

  // The first data store; it must outlive the service.
  explicit FreeDataManager(DataManager& dataManager);

  [[nodiscard]] stage::Task<bool> Initialize() override;
  [[nodiscard]] std::int32_t FreeGemsAds() const { return data_.FreeGemsAds; }
  // Saves, then calls the gem listener.
  void SetFreeGemsAds(std::int32_t value);
  [[nodiscard]] const std::string& LastGemsAdsResetTime() const { return data_.LastGemsAdsResetTime; }
  void SetLastGemsAdsResetTime(std::string value);
  [[nodiscard]] std::int32_t FreeCoinsAds() const { return data_.FreeCoinsAds; }
  // Saves, then calls the coin listener.
  void SetFreeCoinsAds(std::int32_t value);
  [[nodiscard]] const std::string& LastCoinsAdsResetTime() const { return data_.LastCoinsAdsResetTime; }
  void SetLastCoinsAdsResetTime(std::string value);

  void SetOnFreeGemsAdsChanged(std::function<void()> listener) { onFreeGemsAdsChanged_ = std::move(listener); }
  void SetOnFreeCoinsAdsChanged(std::function<void()> listener) { onFreeCoinsAdsChanged_ = std::move(listener); }
  void RemoveFreeGemsAdsChanged() { onFreeGemsAdsChanged_ = nullptr; }
  void RemoveFreeCoinsAdsChanged() { onFreeCoinsAdsChanged_ = nullptr; }

 private:
  struct Data {
    std::int32_t FreeGemsAds = 0;
    std::string LastGemsAdsResetTime;
    std::int32_t FreeCoinsAds = 0;
    std::string LastCoinsAdsResetTime;
  };

  void SetCount(std::int32_t Data::*member, const std::function<void()>& listener, std::int32_t value);
  void SetTime(std::string Data::*member, std::string value);
  void Save();

  DataManager& dataManager_;
  stage::Task<bool> initializeTask_;
  Data data_;
  std::function<void()> onFreeGemsAdsChanged_;
  std::function<void()> onFreeCoinsAdsChanged_;
};

}  // namespace Varnhold::Manager
