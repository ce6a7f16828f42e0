// Stand-in for the app's own Android notification class, which draws notifications with a
// background picture: it takes the service's JSON records and answers the tapped notification.
#pragma once

#include <string>
#include <string_view>

#include "stage/sdk/NotificationScheduler.h"

namespace stage::sdk {

class NotificationHelper final {
 public:
  explicit NotificationHelper(NotificationScheduler& scheduler) : scheduler_(scheduler) {}

  void Init(bool enableLog);
  // {"notificationId", "body", "title", "extraData", ..., "backgroundIndex", "delaySeconds",
  // "repeatSeconds"}: fires after the delay. Text that is not such a record is logged and dropped.
  void ShellScheduleTime(std::string_view json);
  // The same with "atHour", "atMinute", "repeatDays": fires at the next future occurrence.
  void ShellScheduleDate(std::string_view json);
  // {"id": ..., "extraData": ...} of the tapped notification, handed out once; id -1 when none.
  [[nodiscard]] std::string GetIntentExtraData();
  void Cancel(int id);

 private:
  enum class RecordKind { Time, Date };
  void Schedule(std::string_view json, RecordKind kind);

  NotificationScheduler& scheduler_;
  bool enableLog_ = false;
};

}  // namespace stage::sdk
