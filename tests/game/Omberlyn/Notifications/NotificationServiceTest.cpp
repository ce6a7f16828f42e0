#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Omberlyn/Notifications/NotificationTracking.h"
#include "Omberlyn/Notifications/ShellMobileNotificationBuilder.h"
#include "game/Omberlyn/Notifications/NotificationTestSupport.h"
#include "stage/core/Application.h"
#include "stage/core/Object.h"

namespace Omberlyn::Notifications {
namespace {

using stage::sdk::NotificationPath;
using stage::sdk::NotificationStandIn;

class NotificationServiceTest : public test::EngineTest {
 protected:
  NotificationServiceTest() { Build(); }

  void Build() {
    service_ = ShellMobileNotificationBuilder::Builder().SetAnalyticsManager(&analytics_).SetEnableLog(true).Build();
    service_->AddObserver({[this](int id, const std::string& data) { shown_.emplace_back(id, data); },
                           [this](int id, const std::string& data) { clicked_.emplace_back(id, data); }});
  }
  void Start() {
    // The task is kept so that a test can look at it again later, when the permission answer has
    // come in.
    started_ = service_->Initialize();
    Advance(0.1);
  }
  static std::vector<stage::sdk::NotificationEntry> Entries() { return NotificationStandIn::Scheduler().Entries(); }
  void FocusRegained() {
    stage::Application::DispatchFocus(true);
    Advance(0.1);
  }
  [[nodiscard]] std::vector<std::string> EventNames() const {
    std::vector<std::string> names;
    for (const auto& event : analytics_.events) names.push_back(event.name);
    return names;
  }

  // Declared before the service, which is given a pointer to it, so it is destroyed after the
  // service.
  test::RecordingAnalyticsManager analytics_;
  std::unique_ptr<IShellMobileNotification> service_;
  std::optional<stage::Task<void>> started_;
  std::vector<std::pair<int, std::string>> shown_;
  std::vector<std::pair<int, std::string>> clicked_;
};

TEST_F(NotificationServiceTest, RecordsGoToTheHelperOnlyWithABackgroundPicture) {
  Start();
  // The background decides the path, but not alike for both types: 0 sends a time record to the
  // helper and a day record to the package, while a day record with 2 goes to the helper.
  service_->Schedule(ScheduleDataTime(1, "t", "time, background 0").AddBackground(0));
  service_->Schedule(ScheduleDataTime(2, "t", "time, no background"));
  service_->Schedule(ScheduleDataDay(3, "t", "day, background 0").AddTime(20, 15).AddBackground(0));
  service_->Schedule(ScheduleDataDay(4, "t", "day, background 2").AddTime(20, 15).AddBackground(2));

  std::vector<std::pair<int, NotificationPath>> routes;
  for (const auto& entry : Entries()) routes.emplace_back(entry.id, entry.path);
  // Sorting by id makes the check independent of the order in which the scheduler lists its
  // entries.
  std::sort(routes.begin(), routes.end());
  EXPECT_EQ(routes, (std::vector<std::pair<int, NotificationPath>>{{1, NotificationPath::Helper},
                                                                   {2, NotificationPath::Package},
                                                                   {3, NotificationPath::Package},
                                                                   {4, NotificationPath::Helper}}));
}

TEST_F(NotificationServiceTest, TheHelperGetsTheOrderedRecordWithNullColoursAndNoComputedMembers) {
  // The title is left out on purpose. The record's own JSON shows it as null, while the record
  // that reaches the helper carries the default title "Varnhold".
  ScheduleDataTime time(7, std::nullopt, "Body");
  time.AddDelay(30).AddRepeat(60).AddBackground(1);
  time.ExtraData = "x";
  EXPECT_EQ(time.ToJson(),
            R"({"notificationId":7,"body":"Body","title":null,"extraData":"x","titleColor":null,"bodyColor":null,)"
            R"("backgroundIndex":1,"delaySeconds":30,"repeatSeconds":60})");
  ScheduleDataDay day(8, "T", "B");
  day.AddTime(9, 5).AddBackground(2);
  EXPECT_EQ(day.ToJson(), R"({"notificationId":8,"body":"B","title":"T","extraData":null,"titleColor":null,)"
                          R"("bodyColor":null,"backgroundIndex":2,"atHour":9,"atMinute":5,"repeatDays":0})");

  Start();
  service_->Schedule(time);
  const auto calls = NotificationStandIn::Scheduler().Calls().Records();
  const auto sent = std::find_if(calls.begin(), calls.end(), [](const auto& call) { return call["call"] == "shellScheduleTime"; });
  // Must stop the test here, since the iterator is dereferenced next.
  ASSERT_NE(sent, calls.end());
  const auto& record = (*sent)["record"];
  std::vector<std::string> keys;
  // Collects the keys in the order they were sent, so the comparison fails on a moved, extra or
  // missing field.
  for (const auto& [key, value] : record.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"notificationId", "body", "title", "extraData", "titleColor", "bodyColor",
                                            "backgroundIndex", "delaySeconds", "repeatSeconds"}));
  EXPECT_TRUE(record["titleColor"].is_null());
  EXPECT_EQ(record["title"], "Varnhold");
  // The caller's record is not wrapped in place.
  EXPECT_EQ(time.ExtraData, "x");
  EXPECT_FALSE(time.Title);
}

TEST_F(NotificationServiceTest, AShownAndTappedNotificationReportsTheCallersDataOnceWithItsTracking) {
  Start();
  ScheduleDataTime record(5, "Gift", "Your gift is ready");
  record.AddDelay(10);
  record.ExtraData = "gift";
  service_->Schedule(record);
  // The same id again replaces the first entry, so only one notification is shown.
  service_->Schedule(record);

  Advance(11);
  EXPECT_EQ(shown_, (std::vector<std::pair<int, std::string>>{{5, "gift"}}));
  ASSERT_TRUE(NotificationStandIn::Scheduler().Tap(5));
  FocusRegained();
  // The first return of focus uses up the tap; the second must not report it again.
  FocusRegained();
  EXPECT_EQ(clicked_, (std::vector<std::pair<int, std::string>>{{5, "gift"}}));
  EXPECT_EQ(EventNames(), (std::vector<std::string>{"track_notification_shown", "track_notification_clicked"}));

  const auto& parameters = analytics_.events.back().parameters;
  ASSERT_EQ(parameters.size(), 3U);
  EXPECT_EQ(parameters[0].Key(), "notification_id");
  EXPECT_EQ(parameters[0].value, Value(std::int32_t{5}));
  EXPECT_EQ(parameters[1].value, Value(std::int32_t{0}));
  // The last parameter is the moment of scheduling. Since then 11 s passed before the tap and 0.1
  // s in each of the two FocusRegained calls, 11.2 s in all.
  EXPECT_EQ(parameters[2].value, Value(clock_.Clock().UnixMs() - 11'200));
  // The tap took it off the shown list.
  EXPECT_TRUE(Entries().empty());
}

TEST_F(NotificationServiceTest, ForeignAndEmptyPayloadsReachNoObserverAndNoAnalytics) {
  Start();
  auto& package = NotificationStandIn::Package();
  // Sent straight to the package, past the service, so the payloads lack the form the service
  // gives its own: one has no intent data and the other has text that is not JSON. Both are logged
  // as shown, but go no further.
  stage::sdk::PackageNotification foreign;
  foreign.fireTime = stage::DateTime::Now();
  package.Send(3, "default_channel", foreign);
  foreign.intentData = "{not merged";
  package.Send(4, "default_channel", foreign);
  Advance(1.1);
  ASSERT_TRUE(NotificationStandIn::Scheduler().Tap(3));
  FocusRegained();
  // No tap at all: the helper answers id -1.
  FocusRegained();

  EXPECT_TRUE(shown_.empty());
  EXPECT_TRUE(clicked_.empty());
  EXPECT_TRUE(analytics_.events.empty());
  EXPECT_EQ(log_.Sink().Count("[Omberlyn] Notification Shown"), 2U);
}

TEST_F(NotificationServiceTest, AnIdMovedBetweenPathsLeavesOneEntryAndCancelClearsBoth) {
  Start();
  // Scheduling the id on one path has to clear it from the other, or the user would get both
  // notifications.
  service_->Schedule(ScheduleDataTime(9, "t", "helper").AddDelay(60).AddBackground(1));
  service_->Schedule(ScheduleDataTime(9, "t", "package").AddDelay(60));
  auto entries = Entries();
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].body, "package");

  // Plants a helper entry behind the service's back, so that id 9 exists on both paths and the
  // cancel has to clear both.
  NotificationStandIn::Helper().ShellScheduleTime(R"({"notificationId":9,"body":"stale","delaySeconds":60})");
  service_->CancelNotification(9);
  EXPECT_TRUE(Entries().empty());
}

TEST_F(NotificationServiceTest, APassedDailyTimeIsScheduledForTomorrow) {
  Start();
  constexpr std::int64_t kDayMs = 24 * 3600 * 1000;
  const std::int64_t nowMs = clock_.Clock().UnixMs();  // just after midnight, UTC being the local time here
  service_->Schedule(ScheduleDataDay(998, "t", "m").AddTime(0, 0));
  const auto entries = Entries();
  ASSERT_EQ(entries.size(), 1U);
  // The division drops the time of day and adding one gives the next midnight. At 3 days and 100
  // ms, for example, it yields 3, and so day 4 at 0:00.
  EXPECT_EQ(entries[0].fireAtUtcMs, (nowMs / kDayMs + 1) * kDayMs);
  Advance(2);
  EXPECT_TRUE(shown_.empty());
}

// Same service, but the permission is asked for and refused after one second.
class DeniedNotificationServiceTest : public NotificationServiceTest {
 protected:
  DeniedNotificationServiceTest() {
    service_.reset();
    auto settings = Settings();
    settings.permission = stage::sdk::NotificationPermissionMode::Ask;
    settings.askAllows = false;
    settings.askDelayMs = 1000;
    NotificationStandIn::Install(settings);
    Build();
  }
};

TEST_F(DeniedNotificationServiceTest, ARefusedPermissionEndsTheStartAndLaterSchedulesAreDropped) {
  Start();
  // Only 0.1 s has passed, so the answer is still pending; one more second takes it past the 1000
  // ms delay.
  EXPECT_FALSE(started_->IsDone());
  Advance(1.0);
  ASSERT_TRUE(started_->IsDone());
  // A refusal is a normal end of the start, not an exception. It shows only later, when Schedule
  // drops the record and logs it.
  EXPECT_FALSE(started_->IsFaulted());
  service_->Schedule(ScheduleDataTime(1, "t", "m").AddDelay(5));
  EXPECT_TRUE(Entries().empty());
  EXPECT_TRUE(log_.Sink().Contains("[Omberlyn] Notification not initialized"));
}

TEST(NotificationTrackingTest, RoundTripsItsJsonInOrder) {
  NotificationTracking tracking(1, 42, 1'767'225'600'123, "Body \"quoted\"");
  EXPECT_EQ(tracking.ToJson(),
            R"({"Name":"track_notification","Type":1,"TimeStamp":1767225600123,"Id":42,"Message":"Body \"quoted\""})");
  // Comparing the two texts covers the values, the field order and the escaped quotes at once.
  const auto back = NotificationTracking::FromJson(tracking.ToJson());
  ASSERT_TRUE(back);
  EXPECT_EQ(back.Value().ToJson(), tracking.ToJson());
  // Valid JSON that is not an object gives no value.
  EXPECT_FALSE(NotificationTracking::FromJson("[1]"));
}

}  // namespace
}  // namespace Omberlyn::Notifications
