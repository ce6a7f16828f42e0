/*
 * Packs the caller's extra data and a tracking record into one JSON payload at scheduling time,
 * and unpacks it when the bridge reports that notification shown or clicked. Observers then get
 * the original data, and the tracking record goes to analytics under the name of the event.
 * Initialize makes the subscription to the bridge that reports depend on, and Dispose ends it.
 */
#include "Omberlyn/Notifications/AnalyticsShellMobileNotification.h"

#include "Omberlyn/Notifications/NotificationTracking.h"
#include "Omberlyn/Runtime/Manager/FastLog.h"
#include "Omberlyn/Runtime/Manager/TextChecks.h"
#include "Omberlyn/Runtime/Manager/TimeUtils.h"
#include "stage/base/Json.h"

#include <exception>

namespace Omberlyn::Notifications {

// TrackingData is itself JSON text, so it sits as an escaped string inside the outer object and
// needs a second parse on the way back.
std::string AnalyticsShellMobileNotification::MergedData::ToJson() const {
  return stage::DumpCompact(stage::Json{{"originalData", OriginalData}, {"trackingData", TrackingData}});
}

stage::Result<AnalyticsShellMobileNotification::MergedData> AnalyticsShellMobileNotification::MergedData::FromJson(
    std::string_view text) {
  const auto parsed = stage::ParseJson(text);
  if (!parsed) return stage::Result<MergedData>::FailFrom(parsed);
  if (!parsed.Value().is_object()) return stage::Result<MergedData>::Fail("the notification payload is not a JSON object");
  return stage::Result<MergedData>::Ok(
      MergedData{stage::JsonValue(parsed.Value(), "originalData", ""), stage::JsonValue(parsed.Value(), "trackingData", "")});
}

// Missing extra data is stored as "", so observers cannot tell it from an empty text. The time in
// the tracking record is the moment of scheduling, not of firing.
std::string AnalyticsShellMobileNotification::CreateMergedData(int id, bool useBanner, const std::string& message,
                                                               const std::optional<std::string>& extraData) {
  const NotificationTracking tracking(useBanner ? 1 : 0, id,
                                      TimeUtils::ConvertDateTimeToEpochMilliSeconds(stage::DateTime::UtcNow()), message);
  return MergedData{extraData.value_or(""), tracking.ToJson()}.ToJson();
}

stage::Task<void> AnalyticsShellMobileNotification::Initialize() {
  handle_.AddObserver<NotificationObserver>(
      Bridge(), {[this](int id, const std::string& data) { OnReported(Report::Shown, id, data); },
                 [this](int id, const std::string& data) { OnReported(Report::Clicked, id, data); }});
  co_return;
}

void AnalyticsShellMobileNotification::Schedule(const ScheduleDataTime& data) {
  ScheduleDataTime wrapped = data;
  wrapped.ExtraData = CreateMergedData(data.Id, data.UseBackground(), data.Message, data.ExtraData);
  Bridge().Schedule(wrapped);
}

void AnalyticsShellMobileNotification::Schedule(const ScheduleDataDay& data) {
  ScheduleDataDay wrapped = data;
  wrapped.ExtraData = CreateMergedData(data.Id, data.UseBackground(), data.Message, data.ExtraData);
  Bridge().Schedule(wrapped);
}

void AnalyticsShellMobileNotification::Dispose() { handle_.Dispose(); }

// Observers come first and analytics second, so a missing analytics manager or a bad tracking
// record does not keep the caller's data from them. A payload that cannot be read stops both.
void AnalyticsShellMobileNotification::OnReported(Report report, int id, const std::string& data) {
  // The payload came back from outside the process: read it, never act on it beyond that.
  if (id < 0 || Internal::IsBlank(data)) return;
  auto merged = MergedData::FromJson(data);
  if (!merged) {
    FastLog::Error(merged.Error());
    return;
  }
  const std::string& original = merged.Value().OriginalData;
  // original refers into merged, so the dispatch must finish within this call.
  DispatchEvent([report, id, &original](NotificationObserver& observer) {
    const auto& callback = report == Report::Shown ? observer.OnNotificationShown : observer.OnNotificationClicked;
    if (callback) callback(id, original);
  });

  IAnalyticsManager* analytics = AnalyticsManager();
  if (analytics == nullptr || Internal::IsBlank(merged.Value().TrackingData)) return;
  FastLog::Info(std::string(report == Report::Shown ? "[Omberlyn] Received shown from Notification id: "
                                                    : "[Omberlyn] Received clicked from Notification id: ") +
                std::to_string(id));
  auto tracking = NotificationTracking::FromJson(merged.Value().TrackingData);
  if (!tracking) {
    FastLog::Error(tracking.Error());
    return;
  }
  // The name is set only now, because at scheduling time it is not known which report will come.
  tracking.Value().SetName(report == Report::Shown ? "track_notification_shown" : "track_notification_clicked");
  // A failure in analytics is logged here instead of travelling back into the bridge's dispatch.
  try {
    analytics->LogEvent(tracking.Value());
  } catch (const std::exception& error) {
    FastLog::Error(error.what());
  }
}

}  // namespace Omberlyn::Notifications
