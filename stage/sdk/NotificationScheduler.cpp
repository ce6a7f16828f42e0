/*
 * Keeps the schedule in the store, polls it for due entries and tells listeners about those that
 * fire. An entry comes in through Schedule, is picked up by FireDue once its time has come, and
 * passes through Show, which logs it, updates its row and raises the events. Entries overdue at
 * construction take the same path without events. Tap turns a shown entry into a launch intent
 * that waits in memory until TakeLaunchIntent collects it.
 */
#include "stage/sdk/NotificationScheduler.h"

#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/task/TaskScheduler.h"

namespace stage::sdk {
namespace {

constexpr double kCheckIntervalSeconds = 1.0;

std::unique_ptr<NotificationStore> OpenStore(const std::filesystem::path& dataDirectory) {
  const auto file = dataDirectory.empty() ? std::filesystem::path() : dataDirectory / "notifications.db";
  auto store = NotificationStore::Open(file);
  if (store) return std::move(store).Value();
  // The fallback store starts empty and lasts only as long as this scheduler.
  Log::Error("[StandIn] Cannot open " + file.string() + " (" + store.Error() + "); notifications are kept in memory");
  return std::move(NotificationStore::Open({})).Value();
}

std::filesystem::path StandInDirectory(const std::filesystem::path& dataDirectory) {
  return dataDirectory.empty() ? std::filesystem::path() : dataDirectory / "standins";
}

// The first fire time after now of an entry that repeats from fireAtMs.
std::int64_t NextRepeat(std::int64_t fireAtMs, std::int64_t repeatSeconds, std::int64_t nowMs) {
  const std::int64_t intervalMs = repeatSeconds * 1000;
  // Skips missed repeats in one step and lands strictly after now: from 10000 ms, every 60 s, at
  // 130000 ms gives (120000 / 60000 + 1) * 60000 = 180000, so 190000. Needs a positive interval
  // and a fire time not after now; Show and its callers check both.
  return fireAtMs + ((nowMs - fireAtMs) / intervalMs + 1) * intervalMs;
}

}  // namespace

NotificationScheduler::NotificationScheduler(const std::filesystem::path& dataDirectory)
    : store_(OpenStore(dataDirectory)),
      shown_(StandInDirectory(dataDirectory), "shown.jsonl"),
      calls_(StandInDirectory(dataDirectory), "notifications.jsonl") {
  const std::int64_t nowMs = Clocks::Calendar().UnixMs();
  for (auto& entry : store_->Entries()) {
    if (entry.scheduled && entry.fireAtUtcMs <= nowMs) Show(std::move(entry), nowMs, false);
  }
}

// Call once per scheduler: each call starts its own chain of timers.
void NotificationScheduler::StartFiring() { ScheduleNextCheck(); }

void NotificationScheduler::ScheduleNextCheck() {
  TaskScheduler::Main().AddTimer(TimeKind::Real, kCheckIntervalSeconds, [this, alive = life_.Watch()] {
    // The timer can outlast this scheduler, for instance when another set is installed, so the
    // watch is checked before any member is touched.
    if (!alive.Alive()) return;
    FireDue();
    ScheduleNextCheck();
  });
}

void NotificationScheduler::Schedule(NotificationEntry entry) {
  entry.scheduled = true;
  entry.displayed = false;
  Store(entry);
}

void NotificationScheduler::Cancel(NotificationPath path, int id) {
  if (auto removed = store_->Remove(path, id); !removed) Log::Error("[StandIn] " + removed.Error());
}

void NotificationScheduler::CancelShown(NotificationPath path, int id) {
  auto entry = store_->Find(path, id);
  if (!entry || !entry->displayed) return;
  // A one-shot entry that has fired has nothing left to do once hidden, so its row goes; a
  // repeating one keeps its row and loses just the shown mark.
  if (!entry->scheduled) {
    Cancel(path, id);
    return;
  }
  entry->displayed = false;
  Store(*entry);
}

void NotificationScheduler::FireDue() {
  const std::int64_t nowMs = Clocks::Calendar().UnixMs();
  // Read again before each one: a Received handler may have cancelled or replaced later entries.
  for (const auto& due : store_->Entries()) {
    auto entry = store_->Find(due.path, due.id);
    if (entry && entry->scheduled && entry->fireAtUtcMs <= nowMs) Show(std::move(*entry), nowMs, true);
  }
}

void NotificationScheduler::Show(NotificationEntry entry, std::int64_t nowMs, bool raise) {
  // Logged before the fire time moves, so dueUtcMs is the time this showing was due.
  shown_.Write({{"id", entry.id},
                {"path", NotificationPathName(entry.path)},
                {"channel", entry.channel},
                {"title", entry.title},
                {"body", entry.body},
                {"backgroundIndex", entry.backgroundIndex},
                {"intentData", entry.intentData},
                {"dueUtcMs", entry.fireAtUtcMs},
                {"whileClosed", !raise}});
  entry.displayed = true;
  if (entry.repeatSeconds > 0) {
    entry.fireAtUtcMs = NextRepeat(entry.fireAtUtcMs, entry.repeatSeconds, nowMs);
  } else {
    entry.scheduled = false;
  }
  // Stored before the events are raised: a handler may cancel or replace this entry, and a later
  // write would undo that.
  Store(entry);
  if (!raise) return;
  fired_.Raise(entry);
  if (entry.path == NotificationPath::Package) received_.Raise(NotificationIntent{entry.id, entry.intentData});
}

bool NotificationScheduler::Tap(int id) {
  for (const NotificationPath path : {NotificationPath::Package, NotificationPath::Helper}) {
    const auto entry = store_->Find(path, id);
    // A package entry that is not shown is passed over, so a shown helper entry of the same id can
    // still be tapped.
    if (!entry || !entry->displayed) continue;
    (path == NotificationPath::Package ? packageLaunch_ : helperLaunch_) = NotificationIntent{id, entry->intentData};
    calls_.Write({{"call", "tap"}, {"id", id}, {"path", NotificationPathName(path)}});
    return true;
  }
  Log::Warning("[StandIn] No shown notification " + std::to_string(id) + " to tap");
  return false;
}

std::optional<NotificationIntent> NotificationScheduler::TakeLaunchIntent(NotificationPath path) {
  // Emptying the slot while reading it makes a second call return nothing until another tap.
  return std::exchange(path == NotificationPath::Package ? packageLaunch_ : helperLaunch_, std::nullopt);
}

std::vector<NotificationEntry> NotificationScheduler::Entries() const { return store_->Entries(); }

std::optional<NotificationEntry> NotificationScheduler::Find(NotificationPath path, int id) const {
  return store_->Find(path, id);
}

void NotificationScheduler::Store(const NotificationEntry& entry) {
  if (auto stored = store_->Put(entry); !stored) Log::Error("[StandIn] " + stored.Error());
}

}  // namespace stage::sdk
