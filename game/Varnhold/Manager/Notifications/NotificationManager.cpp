/*
 * Turns the game's reminders into delayed notifications of the library's service. Initialize
 * starts the library once and races that start against a timer, while StartLibrary goes on to
 * schedule the retention reminder when the library is up. The public reminder methods differ in
 * id, text keys, background and delay; all of them meet in Schedule, which checks the delay, picks
 * and translates the texts and hands over the record.
 */
#include "Varnhold/Manager/Notifications/NotificationManager.h"

#include <cmath>
#include <exception>
#include <limits>

#include "Omberlyn/Notifications/ShellMobileNotificationBuilder.h"
#include "stage/base/Log.h"
#include "stage/base/Random.h"
#include "stage/task/Delay.h"
#include "stage/task/TaskCombinators.h"

namespace Varnhold::Manager {
namespace {

using Omberlyn::Notifications::ScheduleDataTime;

constexpr float kRetentionHours = 24.0F;

}  // namespace

NotificationManager::NotificationManager(Omberlyn::IAnalyticsManager* analytics, Translator translate)
    : notificationService_(
          Omberlyn::Notifications::ShellMobileNotificationBuilder::Builder().SetAnalyticsManager(analytics).SetEnableLog(true).Build()),
      translate_(std::move(translate)) {}

// After this body the members go in reverse order, so life_ ends before the translator and the
// service that the start coroutines use.
NotificationManager::~NotificationManager() { notificationService_->Dispose(); }

stage::Task<bool> NotificationManager::Initialize() {
  if (!initializationTask_.Valid()) initializationTask_ = Start();
  return initializationTask_;
}

stage::Task<bool> NotificationManager::Start() {
  co_await stage::BindLiveness(life_.Watch());
  // Which of the two finished first is not looked at, and StartLibrary catches the library's
  // standard exceptions, so start-up gets true after a failed start as well.
  co_await stage::WhenAny(StartLibrary(), stage::Delay(kStartWaitMs, stage::TimeKind::Real));
  co_return true;
}

stage::Task<void> NotificationManager::StartLibrary() {
  co_await stage::BindLiveness(life_.Watch());
  try {
    co_await notificationService_->Initialize();
  } catch (const std::exception& error) {
    stage::Log::Error(std::string("[NotificationManager] The notification service did not start: ") + error.what());
    co_return;
  }
  // Reached only after a successful start; the catch above returns first.
  RetentionReminder();
}

void NotificationManager::RetentionReminder() {
  Schedule({RetentionID, "retention_title_noti", "retention_content_noti", "retention_content2_noti", 0}, kRetentionHours);
}

void NotificationManager::AddHourlyGiftNotification(float hours) {
  Schedule({HourlyID, "hourly_title_noti", "hourly_content_noti", "hourly_content2_noti", 1}, hours);
}

// The id must differ from RetentionID (1) and HourlyID (5), or the upgrade would replace that
// reminder. NotificationId(2, 7), for example, gives 2007.
void NotificationManager::AddUpgradeNotification(int id, float hours) {
  Schedule({id, "upgrade_title_noti", "upgrade_content_noti", "upgrade_content2_noti", 2}, hours);
}

void NotificationManager::RemoveNotification(int id) { notificationService_->CancelNotification(id); }

void NotificationManager::Schedule(const Reminder& reminder, float hours) {
  // Rounded to whole milliseconds, then whole seconds with the fraction dropped.
  const double milliseconds = std::round(static_cast<double>(hours) * 3'600'000.0);
  // The rounding above matters for floats just under their decimal value: 0.7 hours is held as
  // 0.69999999, which rounds to 2,520,000 ms and gives 2520 s, where truncating directly would
  // give 2519.
  const double seconds = std::trunc(milliseconds / 1000.0);
  // The negated comparison also catches NaN. The upper bound has to be checked before the cast to
  // int below, which is undefined for a value that does not fit.
  if (!(seconds > 0.0) || seconds > static_cast<double>(std::numeric_limits<int>::max())) {
    stage::Log::Warning("[NotificationManager] No reminder " + std::to_string(reminder.id) + " for a delay of " +
                        std::to_string(hours) + " hours");
    return;
  }
  const std::string_view bodyKey = stage::Random::Shared().Range(0, 2) == 1 ? reminder.secondBodyKey : reminder.bodyKey;
  // The texts are translated now, so a pending reminder keeps the language in use when it was
  // scheduled.
  ScheduleDataTime record(reminder.id, translate_(reminder.titleKey), translate_(bodyKey));
  record.AddDelay(static_cast<int>(seconds)).AddBackground(reminder.backgroundIndex);
  notificationService_->Schedule(record);
}

}  // namespace Varnhold::Manager
