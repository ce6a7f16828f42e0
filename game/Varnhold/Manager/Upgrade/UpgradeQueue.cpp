/*
 * Keeps the running upgrades in memory and mirrors them to one preference entry. The constructor
 * loads the list, and Add, Remove and TakeCompleted rewrite it whole once something has changed.
 * ApplyCompleted builds a short-lived queue of its own, takes what has finished and passes it to
 * UpgradeManager.
 */
#include "Varnhold/Manager/Upgrade/UpgradeQueue.h"

#include <algorithm>
#include <string>

#include "Varnhold/Manager/PlayerData/UpgradeManager.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager {

UpgradeQueue::UpgradeQueue(stage::IPreferences& preferences, const stage::ICalendarClock& calendar)
    : preferences_(preferences), calendar_(calendar) {
  Load();
}

float UpgradeQueue::DurationHours(std::int32_t storedValue, std::int32_t step) {
  // A stored value of 20 with a step of 10 gives 30 * 120 / 3600 = 1 hour.
  return static_cast<float>(storedValue + step) * 120.0F / 3600.0F;
}

const UpgradeTimingInfo* UpgradeQueue::Find(Engine::Entities::EntityType kind, std::int32_t index) const {
  const auto found = std::ranges::find_if(entries_, [&](const UpgradeTimingInfo& e) { return e.Is(kind, index); });
  // The pointer leads into the vector, so it must not be used after Add, Remove or TakeCompleted.
  return found == entries_.end() ? nullptr : &*found;
}

bool UpgradeQueue::Add(const UpgradeTimingInfo& info) {
  if (!CanStartUpgrade()) return false;
  entries_.push_back(info);
  Save();
  return true;
}

bool UpgradeQueue::Remove(Engine::Entities::EntityType kind, std::int32_t index) {
  const auto removed = std::erase_if(entries_, [&](const UpgradeTimingInfo& e) { return e.Is(kind, index); });
  if (removed == 0) return false;
  Save();
  return true;
}

std::vector<UpgradeTimingInfo> UpgradeQueue::TakeCompleted() {
  std::vector<UpgradeTimingInfo> completed;
  std::erase_if(entries_, [&](const UpgradeTimingInfo& e) {
    if (!e.IsCompleted(calendar_)) return false;
    completed.push_back(e);
    return true;
  });
  if (!completed.empty()) Save();
  return completed;
}

void UpgradeQueue::ApplyCompleted(stage::IPreferences& preferences, UpgradeManager& upgradeManager,
                                  const stage::ICalendarClock& calendar) {
  UpgradeQueue queue(preferences, calendar);
  // TakeCompleted saves the shortened list before the levels are raised, so the next start does
  // not apply the same upgrade again.
  for (const UpgradeTimingInfo& info : queue.TakeCompleted()) upgradeManager.UpgradeSkill(info.entityType, info.skillIndex);
}

void UpgradeQueue::Load() {
  if (!preferences_.HasKey(kPrefKey)) return;
  const std::string text = preferences_.GetString(kPrefKey);
  // With false as the last argument broken text does not throw; it gives a discarded value, which
  // is not an array and so counts as dropped.
  const stage::Json json = stage::Json::parse(text, nullptr, false);
  bool dropped = !json.is_array();
  if (json.is_array()) {
    for (const stage::Json& item : json) {
      const auto info = UpgradeTimingInfo::FromJson(item, calendar_);
      // Earlier entries win: of three valid ones for different skills the first two stay, and a
      // repeated skill keeps its first entry.
      if (info && CanStartUpgrade() && Find(info->entityType, info->skillIndex) == nullptr) {
        entries_.push_back(*info);
      } else {
        dropped = true;
      }
    }
  }
  if (!dropped) return;
  stage::Log::Warning("UpgradeQueue: dropped unreadable entries of \"upgrade_info\": " + text);
  Save();
}

void UpgradeQueue::Save() {
  stage::Json json = stage::Json::array();
  for (const UpgradeTimingInfo& info : entries_) json.push_back(info.ToJson(calendar_));
  (void)preferences_.SetString(kPrefKey, json.dump());
}

}  // namespace Varnhold::Manager
