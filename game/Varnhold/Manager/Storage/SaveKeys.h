// Where every saved key lives. Getting a key's store wrong loses saves silently, so the key texts
// and their places are kept in this one table and code takes them from here. A damaged record's
// text is also kept under its key plus SavedRecord::kBackupSuffix, in the record's own store.
#pragma once

#include <span>
#include <string_view>

#include "stage/prefs/IPreferences.h"

namespace Varnhold::Manager {

enum class SaveAccess {
  DataStore,  // through the data store over that namespace, handed to the service at start-up
  Direct,     // straight through the preference store
};

struct SaveKey {
  std::string_view key;
  stage::PreferenceNamespace space;
  SaveAccess access;
};

class SaveKeys final {
 public:
  SaveKeys() = delete;

  // Second namespace, through the second data store.
  static constexpr std::string_view kStoreManager = "store_manager";
  static constexpr std::string_view kLevelManager = "level_manager";
  static constexpr std::string_view kUpgradeManager = "upgrade_manager";
  static constexpr std::string_view kBoosterManager = "booster_manager";
  static constexpr std::string_view kHourlyManager = "hourly_manager";
  static constexpr std::string_view kMusicEnabled = "music_enabled";
  static constexpr std::string_view kSoundEnabled = "sound_enabled";
  static constexpr std::string_view kNimbusRemoteConfigTimestamp = "nimbus_remote_config_timestamp";
  // Second namespace, directly.
  static constexpr std::string_view kLangue = "langue";
  // First namespace, through the first data store.
  static constexpr std::string_view kVipManager = "vip_manager";
  static constexpr std::string_view kFreeManager = "free_manager";
  static constexpr std::string_view kSkinDataManager = "skin_data_manager";
  static constexpr std::string_view kBonusManager = "bonus_manager";
  // First namespace, directly.
  static constexpr std::string_view kDifficultSave = "difficult_save";
  static constexpr std::string_view kUpgradeInfo = "upgrade_info";
  static constexpr std::string_view kSelectedEmpire = "SelectedEmpire";
  static constexpr std::string_view kTutorial2BoosterMineHarderRetrack = "Tutorial2BoosterMineHarderRetrack";
  static constexpr std::string_view kAdsMetadata = "AdsMetadata";
  static constexpr std::string_view kUserMetadata = "UserMetadata";
  static constexpr std::string_view kApplicationOpenMetadata = "ApplicationOpenMetadata";
  static constexpr std::string_view kMultiAnalyticsManagerTracked = "MultiAnalyticsManager_tracked";
  static constexpr std::string_view kUserName = "userName";
  static constexpr std::string_view kMatchCount = "match_count";

  [[nodiscard]] static std::span<const SaveKey> All();
  // Null for a key the table does not hold.
  [[nodiscard]] static const SaveKey* Find(std::string_view key);
  // The namespace of a key read and written directly; throws std::logic_error for a key that the
  // table does not list as direct.
  [[nodiscard]] static stage::IPreferences& Direct(std::string_view key);
};

}  // namespace Varnhold::Manager
