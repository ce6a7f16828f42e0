/*
 * Schedules by one of two routes: a plain notification goes to the platform package with a fire
 * time and a repeat interval, one with a background goes to the custom bridge as a whole record.
 * Initialize must first get permission, register the channel and connect the shown event. Clicks
 * are not pushed: when the app gains focus, the launch intent is looked up and passed to the
 * observers.
 */
#include "Omberlyn/Notifications/AndroidMobileNotification.h"

#include "Omberlyn/Notifications/DefaultCustomNotificationBridge.h"
#include "Omberlyn/Notifications/NotificationMono.h"
#include "Omberlyn/Runtime/Manager/FastLog.h"
#include "stage/base/TimeSpan.h"
#include "stage/core/Engine.h"
#include "stage/sdk/NotificationStandIn.h"
#include "stage/sdk/NotificationTime.h"
#include "stage/task/Delay.h"

namespace Omberlyn::Notifications {
namespace {

// Android 13, level 33, is the first to ask the user for the notification permission at run time.
constexpr int kLastSdkWithoutRuntimePermission = 32;
// 64 bits wide so that long repeats fit: 24856 days are 2147558400 seconds, already past the int
// limit.
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

std::string Text(int value) { return std::to_string(value); }

}  // namespace

AndroidMobileNotification::AndroidMobileNotification(stage::sdk::NotificationColor iconColor, std::string smallIcon,
                                                     bool enableLog)
    : smallIcon_(std::move(smallIcon)),
      iconColor_(iconColor),
      customNotificationBridge_(std::make_unique<DefaultCustomNotificationBridge>(enableLog)),
      enableLog_(enableLog),
      package_(stage::sdk::NotificationStandIn::Package()) {
  // Without an engine there is no object to carry the focus hook, so no click check runs on focus.
  if (!stage::Engine::Exists()) return;
  stage::Object& object = stage::Object::Create(kObjectName);
  object.DontDestroyOnLoad();
  // The hook holds a plain this, so the watch guards it against a call after this service has
  // gone. life_ is the last member and so is destroyed first, before the members CheckClicked
  // uses.
  object.AddComponent<NotificationMono>().onApplicationFocused = [this, alive = life_.Watch()] {
    if (alive.Alive()) CheckClicked();
  };
  hiddenObject_ = stage::Handle<stage::Object>(&object);
}

AndroidMobileNotification::~AndroidMobileNotification() {
  if (auto* object = hiddenObject_.Get()) object->Destroy();
}

stage::Task<void> AndroidMobileNotification::Initialize() {
  // The wait below can span many frames, in which this object may be destroyed; the binding ties
  // the coroutine to its life.
  co_await stage::BindLiveness(life_.Watch());
  const auto request = package_.RequestPermission();
  using Status = stage::sdk::NotificationPermissionStatus;
  // Allowed passes at any level: above 32 the block is entered, but neither the wait nor the
  // return applies. Any other answer waits until it is no longer Pending, then gives up unless it
  // became Allowed.
  if (request.Status() != Status::Allowed || package_.AndroidSdkLevel() > kLastSdkWithoutRuntimePermission) {
    while (request.Status() == Status::Pending) co_await stage::NextFrame();
    if (request.Status() != Status::Allowed) co_return;
  }
  // Send names this channel, and Android 8 and later do not show a notification whose channel does
  // not exist.
  package_.RegisterChannel({kChannelId, "Default Channel", "All notifications", 3});
  received_ = package_.OnReceived().Connect(
      [this](const stage::sdk::NotificationIntent& intent) { OnNotificationReceived(intent); }, life_.Watch());
  // Set last, so Schedule is refused until the channel and the shown event are in place.
  initialized_ = true;
}

// An uninitialised service returns before the cancels, so it leaves earlier notifications alone.
// Only a missing title becomes the product name; an empty one is kept.
bool AndroidMobileNotification::PrepareSchedule(int id, std::optional<std::string>& title) {
  if (!initialized_) {
    FastLog::Warn("[Omberlyn] Notification not initialized");
    return false;
  }
  // Both sides: a record that moves between them under the same id must not leave a copy behind.
  package_.Cancel(id);
  customNotificationBridge_->CancelNotification(id);
  if (!title) title = package_.ProductName();
  return true;
}

void AndroidMobileNotification::Schedule(const ScheduleDataTime& given) {
  // A copy, because PrepareSchedule may fill in the title.
  ScheduleDataTime data = given;
  if (!PrepareSchedule(data.Id, data.Title)) return;
  if (enableLog_) {
    FastLog::Info("[Omberlyn] Notification RepeatFromNow at " + Text(data.DelaySeconds) + "s Repeat after " +
                  Text(data.RepeatSeconds) + "s");
  }
  if (data.UseBackground()) {
    if (enableLog_) FastLog::Info("[Omberlyn] " + data.ToJson() + "  ");
    customNotificationBridge_->Schedule(data);
    return;
  }
  Send(data, stage::DateTime::Now() + stage::TimeSpan::FromSeconds(data.DelaySeconds), data.RepeatSeconds);
}

void AndroidMobileNotification::Schedule(const ScheduleDataDay& given) {
  ScheduleDataDay data = given;
  if (!PrepareSchedule(data.Id, data.Title)) return;
  if (enableLog_) {
    FastLog::Info("[Omberlyn] Notification RepeatAtExactlyTime at " + Text(data.AtHour) + "h" + Text(data.AtMinute) +
                  "m Repeat each " + Text(data.RepeatAfterDays) + " days");
  }
  if (data.UseBackground()) {
    if (enableLog_) FastLog::Info("[Omberlyn] " + data.ToJson() + "  ");
    customNotificationBridge_->Schedule(data);
    return;
  }
  // A time already past today fires tomorrow, not at once.
  Send(data, stage::sdk::NextLocalOccurrence(data.AtHour, data.AtMinute),
       static_cast<std::int64_t>(data.RepeatAfterDays) * kSecondsPerDay);
}

void AndroidMobileNotification::Send(const ScheduleData& data, stage::DateTime fireTime, std::int64_t repeatSeconds) {
  stage::sdk::PackageNotification notification;
  notification.title = data.Title.value_or("");
  notification.text = data.Message;
  notification.fireTime = fireTime;
  // Zero or less means a single showing, with the interval left at its default. A day record with
  // RepeatAfterDays 2 arrives here as 172800.
  if (repeatSeconds > 0) notification.repeatIntervalSeconds = repeatSeconds;
  notification.color = iconColor_;
  notification.smallIcon = smallIcon_;
  notification.intentData = data.ExtraData.value_or("");
  package_.Send(data.Id, kChannelId, notification);
}

void AndroidMobileNotification::CancelNotification(int id) {
  // The id alone does not tell which route the notification took, so both are cancelled.
  customNotificationBridge_->CancelNotification(id);
  package_.Cancel(id);
}

// Only the shown reports stop here; the focus hook stays until the destructor destroys the object.
void AndroidMobileNotification::Dispose() { received_.Disconnect(); }

void AndroidMobileNotification::OnNotificationReceived(const stage::sdk::NotificationIntent& intent) {
  if (enableLog_) FastLog::Info("[Omberlyn] Notification Shown " + Text(intent.id) + " " + intent.data);
  DispatchEvent([&intent](NotificationObserver& observer) {
    if (observer.OnNotificationShown) observer.OnNotificationShown(intent.id, intent.data);
  });
}

bool AndroidMobileNotification::GetDataFromClickedNotification(int& id, std::string& extraData) {
  // Once the package has an intent, the bridge is not asked, even if the id is negative. In that
  // case the result is false although both outputs have been written.
  if (const auto intent = package_.TakeLaunchIntent()) {
    id = intent->id;
    extraData = intent->data;
    package_.CancelShown(id);
    return id >= 0;
  }
  return customNotificationBridge_->GetNotificationData(id, extraData);
}

void AndroidMobileNotification::CheckClicked() {
  int id = -1;
  std::string data;
  if (!GetDataFromClickedNotification(id, data)) return;
  if (enableLog_) FastLog::Info("[Omberlyn] Notification Clicked " + Text(id) + " " + data);
  DispatchEvent([id, &data](NotificationObserver& observer) {
    if (observer.OnNotificationClicked) observer.OnNotificationClicked(id, data);
  });
}

}  // namespace Omberlyn::Notifications
