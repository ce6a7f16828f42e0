/*
 * Fills in the schedule records through chainable setters and writes them as compact JSON. Both
 * ToJson methods start from CommonJson and append their own timing members, which keeps the shared
 * ones first.
 */
#include "Omberlyn/Notifications/ScheduleData.h"

namespace Omberlyn::Notifications {
namespace {

// Absent text becomes an explicit JSON null, so the member is still present in the record.
stage::Json NullableText(const std::optional<std::string>& text) { return text ? stage::Json(*text) : stage::Json(nullptr); }

}  // namespace

stage::Json ScheduleData::CommonJson() const {
  return {{"notificationId", Id},
          {"body", Message},
          {"title", NullableText(Title)},
          {"extraData", NullableText(ExtraData)},
          {"titleColor", NullableText(TitleColor())},
          {"bodyColor", NullableText(MessageColor())},
          {"backgroundIndex", BackgroundIndex}};
}

// Replaces the delay despite the name: AddDelay(10) followed by AddDelay(5) leaves 5.
ScheduleDataTime& ScheduleDataTime::AddDelay(int delaySeconds) {
  DelaySeconds = delaySeconds;
  return *this;
}

ScheduleDataTime& ScheduleDataTime::AddRepeat(int repeatAfterSeconds) {
  RepeatSeconds = repeatAfterSeconds;
  return *this;
}

ScheduleDataTime& ScheduleDataTime::AddBackground(int backgroundIndex) {
  BackgroundIndex = backgroundIndex;
  return *this;
}

std::string ScheduleDataTime::ToJson() const {
  stage::Json json = CommonJson();
  json["delaySeconds"] = DelaySeconds;
  json["repeatSeconds"] = RepeatSeconds;
  return stage::DumpCompact(json);
}

// A repeat has to be set on RepeatAfterDays after this call, since an earlier value is lost.
ScheduleDataDay& ScheduleDataDay::AddTime(int atHour, int atMinutes) {
  AtHour = atHour;
  AtMinute = atMinutes;
  RepeatAfterDays = 0;
  return *this;
}

// AddBackground(0) leaves UseBackground false here, while the same call on a ScheduleDataTime
// makes it true.
ScheduleDataDay& ScheduleDataDay::AddBackground(int backgroundIndex) {
  BackgroundIndex = backgroundIndex;
  return *this;
}

std::string ScheduleDataDay::ToJson() const {
  stage::Json json = CommonJson();
  json["atHour"] = AtHour;
  json["atMinute"] = AtMinute;
  json["repeatDays"] = RepeatAfterDays;
  return stage::DumpCompact(json);
}

}  // namespace Omberlyn::Notifications
