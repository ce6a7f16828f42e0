/*
 * Passes typed reads and writes on to one preference namespace, fixed when the object is built.
 * Each call first goes through Preferences() to reach the store, so the object holds a namespace
 * and no values of its own. The setters discard the write's result, so a caller gets no sign of a
 * failure.
 */
#include "Varnhold/Manager/Storage/PreferenceDataStorage.h"

#include "Varnhold/Manager/Storage/PlayerPrefs.h"

namespace Varnhold::Manager {

// The reference is meant for immediate use; one kept in a member would still point at the old
// store after a replacement.
stage::IPreferences& PreferenceDataStorage::Preferences() const { return PlayerPrefs::Store().Preferences(space_); }

std::int32_t PreferenceDataStorage::GetInt(const std::string& key, std::int32_t defaultValue) {
  return Preferences().GetInt(key, defaultValue);
}

float PreferenceDataStorage::GetFloat(const std::string& key, float defaultValue) {
  return Preferences().GetFloat(key, defaultValue);
}

std::string PreferenceDataStorage::GetString(const std::string& key, const std::string& defaultValue) {
  return Preferences().GetString(key, defaultValue);
}

// The store has logged a failed write; the game has nothing better to do with it.
void PreferenceDataStorage::SetInt(const std::string& key, std::int32_t value) { (void)Preferences().SetInt(key, value); }

void PreferenceDataStorage::SetFloat(const std::string& key, float value) { (void)Preferences().SetFloat(key, value); }

void PreferenceDataStorage::SetString(const std::string& key, const std::string& value) {
  (void)Preferences().SetString(key, value);
}

}  // namespace Varnhold::Manager
