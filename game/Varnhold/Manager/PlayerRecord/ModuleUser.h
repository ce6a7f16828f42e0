// The player counters over "UserMetadata"; every setter rewrites the whole record.
#pragma once

#include <cstdint>

#include "Varnhold/Manager/PlayerRecord/UserMetadata.h"

namespace Varnhold::Manager {

class ModuleUser final {
 public:
  // Creates and writes an empty record when none was loaded.
  void Initialize();

  [[nodiscard]] UserMetadata Metadata() const;
  void SetMetadata(UserMetadata metadata);

  [[nodiscard]] std::int32_t PlayPvPCount() const { return Metadata().PlayPvPCount; }
  void SetPlayPvPCount(std::int32_t value) { Change(&UserMetadata::PlayPvPCount, value); }
  [[nodiscard]] std::int32_t PurchaseBoosterByAdsCount() const { return Metadata().PurchaseBoosterByAdsCount; }
  void SetPurchaseBoosterByAdsCount(std::int32_t value) { Change(&UserMetadata::PurchaseBoosterByAdsCount, value); }
  [[nodiscard]] std::int32_t PurchaseBoosterByGemCount() const { return Metadata().PurchaseBoosterByGemCount; }
  void SetPurchaseBoosterByGemCount(std::int32_t value) { Change(&UserMetadata::PurchaseBoosterByGemCount, value); }
  [[nodiscard]] std::int32_t UpgradeCount() const { return Metadata().UpgradeCount; }
  void SetUpgradeCount(std::int32_t value) { Change(&UserMetadata::UpgradeCount, value); }
  // The minimum date-time until the first counted start.
  [[nodiscard]] stage::DateTime FirstDate() const { return Metadata().FirstDay; }
  void SetFirstDate(stage::DateTime value) { Change(&UserMetadata::FirstDay, value); }

 private:
  template <typename T>
  void Change(T UserMetadata::*field, T value) {
    UserMetadata metadata = Metadata();
    metadata.*field = value;
    SetMetadata(metadata);
  }
};

}  // namespace Varnhold::Manager
