/*
 * Turns JSON notification records into scheduler entries and reports the notification that
 * launched the app. Both schedule methods share Schedule, which differs by kind only in how it
 * works out the fire time and the repeat interval. Entries, launch intents and cancellations all
 * carry the Helper path. Calls are also recorded in the scheduler's call sink.
 */
#include "stage/sdk/NotificationHelper.h"

#include <cstdint>

#include "stage/base/Clock.h"
#include "stage/base/Json.h"
#include "stage/base/Log.h"
#include "stage/sdk/NotificationTime.h"

namespace stage::sdk {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

}  // namespace

void NotificationHelper::Init(bool enableLog) {
  enableLog_ = enableLog;
  scheduler_.Calls().Write({{"call", "helper_init"}, {"enableLog", enableLog}});
}

void NotificationHelper::ShellScheduleTime(std::string_view json) { Schedule(json, RecordKind::Time); }

void NotificationHelper::ShellScheduleDate(std::string_view json) { Schedule(json, RecordKind::Date); }

void NotificationHelper::Schedule(std::string_view json, RecordKind kind) {
  const char* call = kind == RecordKind::Time ? "shellScheduleTime" : "shellScheduleDate";
  const auto parsed = ParseJson(json);
  const Json* id = parsed ? FindMember(parsed.Value(), "notificationId") : nullptr;
  // The id is read as 64 bits and range-checked first, so 3000000000 is refused instead of being
  // narrowed to another id.
  if (id == nullptr || !id->is_number_integer() || !std::in_range<int>(id->get<std::int64_t>())) {
    Log::Error(std::string("[StandIn] NotificationHelper.") + call + " needs a record with a notificationId");
    return;
  }
  const Json& record = parsed.Value();
  NotificationEntry entry;
  entry.id = id->get<int>();
  entry.path = NotificationPath::Helper;
  entry.title = JsonValue(record, "title", "");
  entry.body = JsonValue(record, "body", "");
  entry.intentData = JsonValue(record, "extraData", "");
  entry.backgroundIndex = JsonValue(record, "backgroundIndex", -1);
  if (kind == RecordKind::Time) {
    const auto delaySeconds = JsonValue<std::int32_t>(record, "delaySeconds", 0);
    // Widened before multiplying: 3000000 seconds is 3000000000 ms, too large for 32 bits.
    entry.fireAtUtcMs = Clocks::Calendar().UnixMs() + static_cast<std::int64_t>(delaySeconds) * 1000;
    entry.repeatSeconds = JsonValue<std::int32_t>(record, "repeatSeconds", 0);
  } else {
    entry.fireAtUtcMs = UnixMsOf(NextLocalOccurrence(JsonValue<std::int32_t>(record, "atHour", 0),
                                                     JsonValue<std::int32_t>(record, "atMinute", 0)));
    // Days become seconds, so repeatDays 2 gives 172800; a missing value gives 0.
    entry.repeatSeconds = static_cast<std::int64_t>(JsonValue<std::int32_t>(record, "repeatDays", 0)) * kSecondsPerDay;
  }
  // Placed after the id check, so a dropped record leaves no call entry.
  scheduler_.Calls().Write({{"call", call}, {"record", record}});
  if (enableLog_) Log::Info(std::string("[StandIn] NotificationHelper.") + call + " " + std::string(json));
  scheduler_.Schedule(std::move(entry));
}

std::string NotificationHelper::GetIntentExtraData() {
  const auto intent = scheduler_.TakeLaunchIntent(NotificationPath::Helper);
  // Without a tapped notification the answer is {"id":-1,"extraData":""}, so the caller gets valid
  // JSON either way.
  Json answer = {{"id", intent ? intent->id : -1}, {"extraData", intent ? intent->data : std::string()}};
  return DumpCompact(answer);
}

void NotificationHelper::Cancel(int id) {
  scheduler_.Calls().Write({{"call", "helper_cancel"}, {"id", id}});
  scheduler_.Cancel(NotificationPath::Helper, id);
}

}  // namespace stage::sdk
