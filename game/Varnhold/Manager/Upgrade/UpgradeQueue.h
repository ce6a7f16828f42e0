// The running timed upgrades (at most two), saved under "upgrade_info" in the preference store's
// first namespace. Shared by the upgrade screen and start-up, so an upgrade whose time is over
// counts in battle even when the screen was never reopened.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "Varnhold/Manager/Upgrade/UpgradeTimingInfo.h"
#include "stage/base/Clock.h"
#include "stage/prefs/IPreferences.h"

namespace Varnhold::Manager {

class UpgradeManager;

class UpgradeQueue final {
 public:
  static constexpr std::string_view kPrefKey = "upgrade_info";
  static constexpr std::size_t kCapacity = 2;

  // Reads the saved list: a missing key is an empty queue; an unreadable text or entry is logged
  // and dropped (and the cleaned list saved), never thrown. Both references must outlive the queue.
  explicit UpgradeQueue(stage::IPreferences& preferences,
                        const stage::ICalendarClock& calendar = stage::Clocks::Calendar());

  // Hours an upgrade lasts: two minutes per unit of the value the skill will have.
  [[nodiscard]] static float DurationHours(std::int32_t storedValue, std::int32_t step);

  [[nodiscard]] const std::vector<UpgradeTimingInfo>& Entries() const { return entries_; }
  [[nodiscard]] bool CanStartUpgrade() const { return entries_.size() < kCapacity; }
  // The first entry of the skill, or null.
  [[nodiscard]] const UpgradeTimingInfo* Find(Engine::Entities::EntityType kind, std::int32_t index) const;

  // Appends and saves; false (nothing changed) when the queue is full.
  bool Add(const UpgradeTimingInfo& info);
  // Removes every entry of the skill and saves; false when there was none.
  bool Remove(Engine::Entities::EntityType kind, std::int32_t index);
  // Removes the entries whose time is over, saves, and returns them in queue order, so callers
  // that refresh a screen afterwards no longer find them.
  [[nodiscard]] std::vector<UpgradeTimingInfo> TakeCompleted();

  // Applies the entries whose time is over to the upgrade levels without any screen.
  static void ApplyCompleted(stage::IPreferences& preferences, UpgradeManager& upgradeManager,
                             const stage::ICalendarClock& calendar = stage::Clocks::Calendar());

  [[nodiscard]] const stage::ICalendarClock& Calendar() const { return calendar_; }

 private:
  void Load();
  void Save();

  stage::IPreferences& preferences_;
  const stage::ICalendarClock& calendar_;
  std::vector<UpgradeTimingInfo> entries_;
};

}  // namespace Varnhold::Manager
