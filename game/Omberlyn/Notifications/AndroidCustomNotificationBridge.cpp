/*
 * Passes schedule records to the notification helper as JSON text and reads back its answer about
 * the tapped notification. The helper is initialised in the constructor, before any other call can
 * reach it, and is held by reference, so it must outlive this bridge.
 */
#include "Omberlyn/Notifications/AndroidCustomNotificationBridge.h"

#include "Omberlyn/Runtime/Manager/FastLog.h"
#include "stage/base/Json.h"
#include "stage/sdk/NotificationStandIn.h"

namespace Omberlyn::Notifications {

stage::Result<AndroidCustomNotificationBridge::IntentExtraData> AndroidCustomNotificationBridge::IntentExtraData::FromJson(
    std::string_view text) {
  const auto parsed = stage::ParseJson(text);
  if (!parsed) return stage::Result<IntentExtraData>::FailFrom(parsed);
  const stage::Json& json = parsed.Value();
  const stage::Json* id = stage::FindMember(json, "id");
  // Only a whole number will do as the id: {"id": 5} is accepted, with "" for the extra data,
  // while {"id": "5"} fails.
  if (!json.is_object() || id == nullptr || !id->is_number_integer()) {
    return stage::Result<IntentExtraData>::Fail("the intent answer has no id: " + std::string(text));
  }
  return stage::Result<IntentExtraData>::Ok(IntentExtraData{stage::JsonAs(*id, -1), stage::JsonValue(json, "extraData", "")});
}

AndroidCustomNotificationBridge::AndroidCustomNotificationBridge(bool enableLog)
    : notificationHelper_(stage::sdk::NotificationStandIn::Helper()), enableLog_(enableLog) {
  notificationHelper_.Init(enableLog);
}

void AndroidCustomNotificationBridge::Schedule(const ScheduleDataTime& data) {
  notificationHelper_.ShellScheduleTime(data.ToJson());
}

void AndroidCustomNotificationBridge::Schedule(const ScheduleDataDay& data) {
  notificationHelper_.ShellScheduleDate(data.ToJson());
}

// On failure both outputs keep the values the caller gave them. Success means only that the answer
// could be read; a negative id in it still returns true.
bool AndroidCustomNotificationBridge::GetNotificationData(int& id, std::string& extraData) {
  const std::string answer = notificationHelper_.GetIntentExtraData();
  if (enableLog_) FastLog::Info("[Omberlyn] " + answer);
  auto parsed = IntentExtraData::FromJson(answer);
  if (!parsed) {
    FastLog::Error(parsed.Error());
    return false;
  }
  id = parsed.Value().ID;
  extraData = std::move(parsed.Value().ExtraData);
  return true;
}

void AndroidCustomNotificationBridge::CancelNotification(int id) { notificationHelper_.Cancel(id); }

}  // namespace Omberlyn::Notifications
