// The notification records a caller hands to the notification service: one fired after a delay
// (ScheduleDataTime) and one fired at a time of day (ScheduleDataDay). Their JSON form is what the
// app's notification helper reads, member for member and in this order.
#pragma once

#include <optional>
#include <string>

#include "stage/base/Json.h"

namespace Omberlyn::Notifications {

// What both records share.
struct ScheduleData {
  ScheduleData(int id, std::optional<std::string> title, std::string message)
      : Id(id), Message(std::move(message)), Title(std::move(title)) {}

  int Id;
  std::string Message;
  std::optional<std::string> Title;  // none: the app's product name when scheduled
  std::optional<std::string> ExtraData;
  int BackgroundIndex = -1;  // -1: no background picture

  // Nothing sets the colours; they exist for the helper's record and are always null.
  [[nodiscard]] static std::optional<std::string> TitleColor() { return std::nullopt; }
  [[nodiscard]] static std::optional<std::string> MessageColor() { return std::nullopt; }

 protected:
  // "notificationId", "body", "title", "extraData", "titleColor", "bodyColor", "backgroundIndex".
  [[nodiscard]] stage::Json CommonJson() const;
};

struct ScheduleDataTime final : ScheduleData {
  using ScheduleData::ScheduleData;

  int DelaySeconds = 0;
  int RepeatSeconds = 0;  // 0 or less: no repeat

  [[nodiscard]] bool UseBackground() const { return BackgroundIndex >= 0; }
  ScheduleDataTime& AddDelay(int delaySeconds);
  ScheduleDataTime& AddRepeat(int repeatAfterSeconds);
  ScheduleDataTime& AddBackground(int backgroundIndex);
  // The common members, then "delaySeconds", "repeatSeconds"; compact.
  [[nodiscard]] std::string ToJson() const;
};

struct ScheduleDataDay final : ScheduleData {
  using ScheduleData::ScheduleData;

  int AtHour = 0;
  int AtMinute = 0;
  int RepeatAfterDays = 0;  // 0 or less: no repeat

  // Background 0 is no picture on a day record: it goes through the platform package.
  [[nodiscard]] bool UseBackground() const { return BackgroundIndex > 0; }
  // Also clears the repeat.
  ScheduleDataDay& AddTime(int atHour, int atMinutes);
  ScheduleDataDay& AddBackground(int backgroundIndex);
  // The common members, then "atHour", "atMinute", "repeatDays"; compact.
  [[nodiscard]] std::string ToJson() const;
};

}  // namespace Omberlyn::Notifications
