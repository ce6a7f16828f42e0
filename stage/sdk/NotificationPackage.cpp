/*
 * Turns permission, channel and notification calls into call-log lines and entries of the shared
 * scheduler, which does the storing and firing. Permission is decided by the settings, by an asker
 * or by a timed answer, and callers read it by polling Status. Send accepts a channel once it has
 * been registered on this object. The channel map lives in memory, so a new package object needs
 * its channels registered again even when the schedule was kept on disk.
 */
#include "stage/sdk/NotificationPackage.h"

#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/sdk/NotificationTime.h"

namespace stage::sdk {

// A timed request holds its answer from the start and hides it until the monotonic clock reaches
// answerAtSeconds, so nothing has to run at that moment.
NotificationPermissionStatus NotificationPermissionRequest::Status() const {
  if (state_->answerAtSeconds > Clocks::Monotonic().NowSeconds()) return NotificationPermissionStatus::Pending;
  return state_->answer;
}

bool NotificationPermissionRequest::Answer(bool allowed) const {
  // A timed request already holds Allowed or Denied here, so it refuses an outside answer even
  // while Status still reports Pending.
  if (state_->answer != NotificationPermissionStatus::Pending) return false;
  state_->answer = allowed ? NotificationPermissionStatus::Allowed : NotificationPermissionStatus::Denied;
  return true;
}

NotificationPermissionRequest NotificationPackage::RequestPermission() {
  scheduler_.Calls().Write({{"call", "request_permission"}});
  switch (settings_.permission) {
    case NotificationPermissionMode::Granted:
      return NotificationPermissionRequest(NotificationPermissionStatus::Allowed);
    case NotificationPermissionMode::Denied:
      return NotificationPermissionRequest(NotificationPermissionStatus::Denied);
    case NotificationPermissionMode::Ask:
      break;
  }
  auto request = NotificationPermissionRequest::Unanswered();
  // When the asker accepts, the returned request shares its state with the one the asker saw, so
  // an answer to either shows in both. When it declines, a new request with its own state takes
  // over: with askDelayMs at 500, its answer shows 0.5 s from now.
  if (!asker_ || !asker_(request)) {
    const auto answer = settings_.askAllows ? NotificationPermissionStatus::Allowed : NotificationPermissionStatus::Denied;
    request = NotificationPermissionRequest(
        answer, Clocks::Monotonic().NowSeconds() + static_cast<double>(settings_.askDelayMs) / 1000.0);
  }
  return request;
}

void NotificationPackage::RegisterChannel(const NotificationChannel& channel) {
  scheduler_.Calls().Write({{"call", "register_channel"},
                            {"id", channel.id},
                            {"name", channel.name},
                            {"description", channel.description},
                            {"importance", channel.importance}});
  channels_[channel.id] = channel;
}

bool NotificationPackage::Send(int id, const std::string& channelId, const PackageNotification& notification) {
  // Checked before the call log, so a refused send leaves neither a "send" line nor an entry.
  if (!channels_.contains(channelId)) {
    Log::Error("[StandIn] Notification " + std::to_string(id) + " sent on the unknown channel '" + channelId + "'");
    return false;
  }
  NotificationEntry entry;
  entry.id = id;
  entry.path = NotificationPath::Package;
  entry.channel = channelId;
  entry.title = notification.title;
  entry.body = notification.text;
  entry.fireAtUtcMs = UnixMsOf(notification.fireTime);
  // A missing interval becomes 0, which the scheduler treats as firing once.
  entry.repeatSeconds = notification.repeatIntervalSeconds.value_or(0);
  entry.intentData = notification.intentData;
  scheduler_.Calls().Write({{"call", "send"},
                            {"id", id},
                            {"channel", channelId},
                            {"title", entry.title},
                            {"text", entry.body},
                            {"fireAtUtcMs", entry.fireAtUtcMs},
                            {"repeatSeconds", entry.repeatSeconds},
                            {"smallIcon", notification.smallIcon},
                            {"intentData", entry.intentData}});
  // Moved last because the call log above still reads the entry's fields.
  scheduler_.Schedule(std::move(entry));
  return true;
}

void NotificationPackage::Cancel(int id) {
  scheduler_.Calls().Write({{"call", "cancel"}, {"id", id}});
  scheduler_.Cancel(NotificationPath::Package, id);
}

void NotificationPackage::CancelShown(int id) {
  scheduler_.Calls().Write({{"call", "cancel_shown"}, {"id", id}});
  scheduler_.CancelShown(NotificationPath::Package, id);
}

std::optional<NotificationIntent> NotificationPackage::TakeLaunchIntent() {
  return scheduler_.TakeLaunchIntent(NotificationPath::Package);
}

}  // namespace stage::sdk
