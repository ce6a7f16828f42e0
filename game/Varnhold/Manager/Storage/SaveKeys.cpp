/*
 * Holds one constant table that ties a key text to its namespace and its way of access, and
 * answers lookups from it. Direct builds on Find and adds the check that the key bypasses the data
 * stores before it fetches the namespace. All and Find hand out views into the table itself, which
 * has static storage, so their results stay valid for the whole run.
 */
#include "Varnhold/Manager/Storage/SaveKeys.h"

#include <array>
#include <stdexcept>
#include <string>

#include "Varnhold/Manager/Storage/PlayerPrefs.h"

namespace Varnhold::Manager {

namespace {

using stage::PreferenceNamespace;

constexpr auto kFirst = PreferenceNamespace::Primary;
constexpr auto kSecond = PreferenceNamespace::Secondary;

// The array's size is deduced from the rows, so a new key needs just its constant and a row here.
// A key listed twice would resolve to its first row. Changing a row's namespace does not move
// values already saved under the key.
constexpr std::array kTable{
    SaveKey{SaveKeys::kStoreManager, kSecond, SaveAccess::DataStore},
    SaveKey{SaveKeys::kLevelManager, kSecond, SaveAccess::DataStore},
    SaveKey{SaveKeys::kUpgradeManager, kSecond, SaveAccess::DataStore},
    SaveKey{SaveKeys::kBoosterManager, kSecond, SaveAccess::DataStore},
    SaveKey{SaveKeys::kHourlyManager, kSecond, SaveAccess::DataStore},
    SaveKey{SaveKeys::kMusicEnabled, kSecond, SaveAccess::DataStore},
    SaveKey{SaveKeys::kSoundEnabled, kSecond, SaveAccess::DataStore},
    SaveKey{SaveKeys::kNimbusRemoteConfigTimestamp, kSecond, SaveAccess::DataStore},
    SaveKey{SaveKeys::kLangue, kSecond, SaveAccess::Direct},
    SaveKey{SaveKeys::kVipManager, kFirst, SaveAccess::DataStore},
    SaveKey{SaveKeys::kFreeManager, kFirst, SaveAccess::DataStore},
    SaveKey{SaveKeys::kSkinDataManager, kFirst, SaveAccess::DataStore},
    SaveKey{SaveKeys::kBonusManager, kFirst, SaveAccess::DataStore},
    SaveKey{SaveKeys::kDifficultSave, kFirst, SaveAccess::Direct},
    SaveKey{SaveKeys::kUpgradeInfo, kFirst, SaveAccess::Direct},
    SaveKey{SaveKeys::kSelectedEmpire, kFirst, SaveAccess::Direct},
    SaveKey{SaveKeys::kTutorial2BoosterMineHarderRetrack, kFirst, SaveAccess::Direct},
    SaveKey{SaveKeys::kAdsMetadata, kFirst, SaveAccess::Direct},
    SaveKey{SaveKeys::kUserMetadata, kFirst, SaveAccess::Direct},
    SaveKey{SaveKeys::kApplicationOpenMetadata, kFirst, SaveAccess::Direct},
    SaveKey{SaveKeys::kMultiAnalyticsManagerTracked, kFirst, SaveAccess::Direct},
    SaveKey{SaveKeys::kUserName, kFirst, SaveAccess::Direct},
    SaveKey{SaveKeys::kMatchCount, kFirst, SaveAccess::Direct},
};

}  // namespace

std::span<const SaveKey> SaveKeys::All() { return kTable; }

// Compares the text exactly, case included: "SelectedEmpire" is found, "selectedempire" gives
// null.
const SaveKey* SaveKeys::Find(std::string_view key) {
  for (const SaveKey& entry : kTable) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

stage::IPreferences& SaveKeys::Direct(std::string_view key) {
  const SaveKey* entry = Find(key);
  // The null test comes first because access is read through the entry. "langue" passes and yields
  // the second namespace, while "vip_manager" is in the table but throws, as it belongs to a data
  // store.
  if (entry == nullptr || entry->access != SaveAccess::Direct) {
    throw std::logic_error("Not a directly saved key: " + std::string(key));
  }
  return PlayerPrefs::Store().Preferences(entry->space);
}

}  // namespace Varnhold::Manager
