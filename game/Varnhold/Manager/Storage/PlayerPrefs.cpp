/*
 * Keeps the process-wide preference store in one slot, which Store fills when empty and Use
 * overwrites.
 */
#include "Varnhold/Manager/Storage/PlayerPrefs.h"

#include <utility>

#include "stage/base/Log.h"

namespace Varnhold::Manager {

namespace {

std::unique_ptr<stage::PreferenceStore>& Current() {
  static std::unique_ptr<stage::PreferenceStore> store;
  return store;
}

}  // namespace

stage::PreferenceStore& PlayerPrefs::Store() {
  auto& store = Current();
  if (!store) {
    auto opened = stage::PreferenceStore::OpenInDataDirectory();
    if (opened) {
      store = std::move(opened).Value();
    } else {
      stage::Log::Error("Saved data cannot be kept between runs: " + opened.Error());
      // Stays in the slot, so the data directory is not tried again until Use(nullptr) empties it.
      store = stage::PreferenceStore::OpenInMemory();
    }
  }
  return *store;
}

// Destroys the previous store, so references obtained from Store earlier become invalid.
void PlayerPrefs::Use(std::unique_ptr<stage::PreferenceStore> store) { Current() = std::move(store); }

}  // namespace Varnhold::Manager
