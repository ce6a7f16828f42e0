// The game's one preference store and its two namespaces, for the data stores and for the few
// values the game reads and writes directly ("langue", "difficult_save", "SelectedEmpire"...).
#pragma once

#include <memory>

#include "stage/prefs/IPreferences.h"
#include "stage/prefs/PreferenceStore.h"

namespace Varnhold::Manager {

class PlayerPrefs final {
 public:
  PlayerPrefs() = delete;

  // The store in use: the one given to Use, else the data directory's store opened on first use
  // (an in-memory store, with an error line, when the data directory cannot hold one).
  [[nodiscard]] static stage::PreferenceStore& Store();
  // The first namespace (the preference store's own keys).
  [[nodiscard]] static stage::IPreferences& Primary() { return Store().Preferences(stage::PreferenceNamespace::Primary); }
  // The second namespace, disjoint from the first.
  [[nodiscard]] static stage::IPreferences& Secondary() {
    return Store().Preferences(stage::PreferenceNamespace::Secondary);
  }

  // Replaces the store (tests, --data-dir); null drops it so the next use opens the data directory's.
  static void Use(std::unique_ptr<stage::PreferenceStore> store);
};

}  // namespace Varnhold::Manager
