/*
 * Turns the tracking record into analytics parameters, and into JSON text and back. ToJson and
 * FromJson rely on the same five member names, so a name changed in one must change in the other.
 */
#include "Omberlyn/Notifications/NotificationTracking.h"

#include "stage/base/Json.h"

namespace Omberlyn::Notifications {

std::vector<AnalyticsParameter> NotificationTracking::AnalyticsParameters() const {
  return {{"notification_id", "Id", Value(static_cast<std::int32_t>(Id))},
          {"notification_type", "Type", Value(static_cast<std::int32_t>(Type))},
          {"time_stamp", "TimeStamp", Value(TimeStamp)}};
}

std::string NotificationTracking::ToJson() const {
  return stage::DumpCompact(
      stage::Json{{"Name", name_}, {"Type", Type}, {"TimeStamp", TimeStamp}, {"Id", Id}, {"Message", Message}});
}

stage::Result<NotificationTracking> NotificationTracking::FromJson(std::string_view text) {
  const auto parsed = stage::ParseJson(text);
  if (!parsed) return stage::Result<NotificationTracking>::FailFrom(parsed);
  const stage::Json& json = parsed.Value();
  // Text such as [1] parses but has no members to read, so it fails here instead of giving a
  // record made of defaults.
  if (!json.is_object()) return stage::Result<NotificationTracking>::Fail("the tracking record is not a JSON object");
  // The explicit int64 type matters: a default of plain 0 would deduce int, too small for Unix
  // milliseconds. From {"Id":7} come Id 7, Type 0 and TimeStamp 0.
  NotificationTracking tracking(stage::JsonValue(json, "Type", 0), stage::JsonValue(json, "Id", 0),
                                stage::JsonValue<std::int64_t>(json, "TimeStamp", 0), stage::JsonValue(json, "Message", ""));
  tracking.SetName(stage::JsonValue(json, "Name", "track_notification"));
  return stage::Result<NotificationTracking>::Ok(std::move(tracking));
}

}  // namespace Omberlyn::Notifications
