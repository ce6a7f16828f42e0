// The device side shared by the notification package and helper stand-ins: the persistent
// schedule, firing while the game runs, what is shown, and the launch intents of taps.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/base/Event.h"
#include "stage/base/Liveness.h"
#include "stage/sdk/JsonLinesSink.h"
#include "stage/sdk/NotificationStore.h"

namespace stage::sdk {

struct NotificationIntent {
  int id = -1;
  std::string data;
};

class NotificationScheduler final {
 public:
  // Opens <dataDirectory>/notifications.db (in memory for an empty directory, or with a log line
  // when the file cannot be opened) and settles what came due while the app was closed: shown and
  // logged, but raised to nobody.
  explicit NotificationScheduler(const std::filesystem::path& dataDirectory);

  // Main thread. From now on FireDue runs once per second of real time.
  void StartFiring();

  // Replaces the entry of the same path and id; it is scheduled and not shown.
  void Schedule(NotificationEntry entry);
  // Removes the entry, scheduled or shown.
  void Cancel(NotificationPath path, int id);
  // Takes it off the shown list only; a repeating entry keeps firing.
  void CancelShown(NotificationPath path, int id);
  // Every due entry is logged to shown.jsonl and shown; package entries also raise Received.
  // A repeating entry moves its fire time past now; a one-shot entry stays shown only.
  void FireDue();

  // A tap on the shown entry of that id (the package's first): it becomes that side's pending
  // launch intent. False when nothing of that id is shown.
  bool Tap(int id);
  // The pending launch intent of one side, handed out once.
  [[nodiscard]] std::optional<NotificationIntent> TakeLaunchIntent(NotificationPath path);

  // Main thread; package entries that fire while the app runs.
  [[nodiscard]] Event<const NotificationIntent&>& Received() { return received_; }
  // Main thread; every entry, package or helper, that fires while the app runs (what a toast shows).
  [[nodiscard]] Event<const NotificationEntry&>& Fired() { return fired_; }
  [[nodiscard]] std::vector<NotificationEntry> Entries() const;
  [[nodiscard]] std::optional<NotificationEntry> Find(NotificationPath path, int id) const;
  [[nodiscard]] JsonLinesSink& Shown() { return shown_; }
  // Every call the package and the helper received.
  [[nodiscard]] JsonLinesSink& Calls() { return calls_; }

 private:
  void Show(NotificationEntry entry, std::int64_t nowMs, bool raise);
  void Store(const NotificationEntry& entry);
  void ScheduleNextCheck();

  std::unique_ptr<NotificationStore> store_;
  JsonLinesSink shown_;
  JsonLinesSink calls_;
  Event<const NotificationIntent&> received_;
  Event<const NotificationEntry&> fired_;
  std::optional<NotificationIntent> packageLaunch_;
  std::optional<NotificationIntent> helperLaunch_;
  LifeAnchor life_;
};

}  // namespace stage::sdk
