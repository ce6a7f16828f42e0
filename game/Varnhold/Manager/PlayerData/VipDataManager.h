// The gift track's saved numbers: the star score (0 to 200), the claims of the current track as
// the dialog's JSON text, and the start of the current 12-hour track.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "Varnhold/Manager/Storage/DataManager.h"
#include "Varnhold/Manager/Startup/IService.h"
#include "stage/base/Event.h"
#include "stage/base/Json.h"
#include "stage/base/Liveness.h"

namespace Varnhold::Manager {

class VipDataManager final : public IService {
 public:
  static constexpr std::string_view kServiceName = "VipDataManager";
  static constexpr std::int32_t ResetHours = 12;
  static constexpr std::int32_t maxScoreSave = 200;

  // The first data store; it must outlive the service.
  explicit VipDataManager(DataManager& dataManager);

  // Drops the older layout's keys, loads the record and writes it back (every start).
  [[nodiscard]] stage::Task<bool> Initialize() override;
  [[nodiscard]] const std::string& GiftDataSave() const { return data_.giftDataSave; }
  void SetGiftDataSave(std::string value);
  [[nodiscard]] const std::string& LastResetTime() const { return data_.lastResetTime; }
  void SetLastResetTime(std::string value);
  [[nodiscard]] std::int32_t ScoreSave() const { return data_.scoreSave; }
  void SetScoreSave(std::int32_t value);
  // The score plus the stars, kept within 0 to maxScoreSave.
  void AddScore(std::int32_t stars);
  // Empty claims, a track starting now, score 0; each through its setter.
  void ResetSaveData();
  // Resets and answers true when the track is more than ResetHours old, has no start, or starts
  // in the future (the clock was turned back); false otherwise.
  bool CheckToResetData();

  // Listeners called after every save; the main menu's button adds its own while it is shown and
  // clears them all when it hides. Each is dropped once its owner has gone, or by its connection.
  stage::Connection AddOnVipInfoChanged(std::function<void()> listener, stage::Liveness owner);
  void ClearOnVipInfoChanged() { onVipInfoChanged_.Clear(); }

 private:
  struct Data {
    std::string giftDataSave;
    std::string lastResetTime;
    std::int32_t scoreSave = 0;
  };

  void Save();

  DataManager& dataManager_;
  stage::Task<bool> initializeTask_;
  Data data_;
  stage::Event<> onVipInfoChanged_;
};

}  // namespace Varnhold::Manager
