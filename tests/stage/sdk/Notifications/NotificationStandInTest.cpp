#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/sdk/NotificationStandIn.h"
#include "stage/sdk/NotificationTime.h"
#include "stage/base/TempDirectory.h"
#include "stage/task/TaskScheduler.h"

namespace stage::sdk {
namespace {

constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;

// A fresh stand-in set in a temporary data directory, driven by frames of a virtual clock.
class NotificationStandInTest : public ::testing::Test {
 protected:
  NotificationStandInTest() {
    TaskScheduler::Main().Reset();
    Install();
    connection_ = NotificationStandIn::Package().OnReceived().Connect(
        [this](const NotificationIntent& intent) { received_.push_back(intent.id); });
  }
  ~NotificationStandInTest() override {
    NotificationStandIn::Uninstall();
    TaskScheduler::Main().Reset();
  }

  [[nodiscard]] NotificationSettings Settings() const {
    NotificationSettings settings;
    // The directory is the same on each call, so a second Install finds the schedule the first one
    // stored.
    settings.dataDirectory = directory_.Path();
    return settings;
  }
  void Install(NotificationSettings settings) { NotificationStandIn::Install(std::move(settings)); }
  void Install() { Install(Settings()); }

  // Frames of 100 ms until `seconds` have passed.
  void Advance(double seconds) {
    auto& scheduler = TaskScheduler::Main();
    // Adding 0.1 repeatedly drifts: ten steps give 0.9999999999999999, which is still below 1.0.
    // Without the small tolerance Advance(1.0) would run an eleventh frame.
    for (double passed = 0.0; passed + 1e-9 < seconds; passed += 0.1) {
      // The clock moves first and the scheduler takes the new time before RunDue, so work that
      // falls due in this step runs in this same frame.
      clock_.Clock().Advance(0.1);
      scheduler.DrainPosted();
      scheduler.SetTimes(clock_.Clock().NowSeconds(), clock_.Clock().NowSeconds());
      scheduler.RunDue();
    }
  }

  static PackageNotification InSeconds(double seconds, std::string title = "Title") {
    PackageNotification notification;
    notification.title = std::move(title);
    notification.text = "Body";
    // The fire time is absolute and counts from this call, not from the moment of sending.
    notification.fireTime = DateTime::Now() + TimeSpan::FromSeconds(seconds);
    notification.intentData = "payload";
    return notification;
  }

  // Registers the channel on each call because Send refuses an unknown one. Tests that reach for
  // NotificationStandIn::Package() directly go without this registration.
  static NotificationPackage& Package() {
    NotificationPackage& package = NotificationStandIn::Package();
    package.RegisterChannel({"default_channel", "Default Channel", "All notifications", 3});
    return package;
  }
  static std::vector<NotificationEntry> Entries() { return NotificationStandIn::Scheduler().Entries(); }
  static std::size_t ShownCount() { return NotificationStandIn::Scheduler().Shown().Records().size(); }

  // Declared first, so virtual time is in force before the constructor body installs anything and
  // lasts until the other members are gone.
  ScopedVirtualClock clock_;
  ScopedLogCapture log_;
  test::TempDirectory directory_;
  std::vector<int> received_;
  // Declared last, so it disconnects before received_, which its callback writes to, is destroyed.
  ScopedConnection connection_;
};

TEST_F(NotificationStandInTest, SendingAnIdAgainReplacesItAndTheHelperKeepsItsOwnEntry) {
  Package().Send(5, "default_channel", InSeconds(10, "first"));
  Package().Send(5, "default_channel", InSeconds(20, "second"));
  NotificationStandIn::Helper().ShellScheduleTime(R"({"notificationId":5,"body":"b","title":"helper","delaySeconds":30})");

  const auto entries = Entries();
  // Id 5 was used three times, but the second package entry replaced the first and the helper's
  // entry counts apart. An entry is thus known by its path together with its id.
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].path, NotificationPath::Package);
  EXPECT_EQ(entries[0].title, "second");
  EXPECT_EQ(entries[1].path, NotificationPath::Helper);
  EXPECT_EQ(entries[1].title, "helper");
}

TEST_F(NotificationStandInTest, CancelRemovesAnEntryAndCancelShownKeepsARepeatFiring) {
  auto repeating = InSeconds(1);
  repeating.repeatIntervalSeconds = 60;
  Package().Send(1, "default_channel", repeating);
  Package().Send(2, "default_channel", InSeconds(1));
  Package().Send(3, "default_channel", InSeconds(100));
  // After 2 seconds entries 1 and 2 have fired, while 3 still waits for second 100.
  Advance(2);

  Package().CancelShown(1);
  // Entry 2 does not repeat, so once its shown notification is cancelled nothing of it remains.
  // Entry 1 loses the shown notification too but stays scheduled for its next round.
  Package().CancelShown(2);
  Package().Cancel(3);
  const auto entries = Entries();
  ASSERT_EQ(entries.size(), 1U);
  EXPECT_EQ(entries[0].id, 1);
  EXPECT_TRUE(entries[0].scheduled);
  EXPECT_FALSE(entries[0].displayed);
}

TEST_F(NotificationStandInTest, DueEntriesFireOnceAndRepeatsComeBackEveryInterval) {
  auto repeating = InSeconds(10);
  repeating.repeatIntervalSeconds = 60;
  Package().Send(1, "default_channel", repeating);
  Package().Send(2, "default_channel", InSeconds(15));

  Advance(9.5);
  EXPECT_TRUE(received_.empty());
  // The time is now 15.5 seconds, past both 10 and 15, so each fires once and in order of due
  // time.
  Advance(6);
  EXPECT_EQ(received_, (std::vector<int>{1, 2}));
  // At 75.5 seconds the repeat due at 10 + 60 = 70 has fired again, and the next one at 130 is
  // still ahead.
  Advance(60);
  EXPECT_EQ(received_, (std::vector<int>{1, 2, 1}));

  const auto shown = NotificationStandIn::Scheduler().Shown().Records();
  ASSERT_EQ(shown.size(), 3U);
  EXPECT_EQ(shown[1]["id"], 2);
  EXPECT_EQ(shown[1]["title"], "Title");
  EXPECT_EQ(shown[1]["intentData"], "payload");
  // The records kept in memory are also written to disk, one JSON line for each showing.
  EXPECT_EQ(JsonLinesSink::ReadFile(directory_.Path() / "standins" / "shown.jsonl").size(), 3U);
}

TEST_F(NotificationStandInTest, TheScheduleSurvivesARestartAndWhatCameDueMeanwhileIsShownButNotRaised) {
  // Quotes and SQL text would break a statement built by joining strings, so this title has to
  // come back from storage unchanged.
  const std::string awkward = "it's \"quoted\"'); DROP TABLE notifications; --";
  Package().Send(1, "default_channel", InSeconds(10, awkward));
  Package().Send(2, "default_channel", InSeconds(1000));
  NotificationStandIn::Uninstall();

  // The minute passes while nothing is installed: entry 1, due at 10, is overdue on return, and
  // entry 2, due at 1000, is not.
  clock_.Clock().Advance(60);
  Install();
  EXPECT_TRUE(received_.empty());
  const auto entries = Entries();
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].title, awkward);
  EXPECT_TRUE(entries[0].displayed);
  EXPECT_FALSE(entries[0].scheduled);
  EXPECT_TRUE(entries[1].scheduled);
  const auto shown = NotificationStandIn::Scheduler().Shown().Records();
  ASSERT_EQ(shown.size(), 1U);
  // The mark tells a notification that came due between runs from one that fired while the app was
  // running.
  EXPECT_EQ(shown[0]["whileClosed"], true);
}

TEST_F(NotificationStandInTest, ALaunchIntentIsHandedOutOnce) {
  Package().Send(7, "default_channel", InSeconds(1));
  // The record has no delaySeconds, yet it must be shown within the 2 seconds below, or Tap(8)
  // would fail.
  NotificationStandIn::Helper().ShellScheduleTime(R"({"notificationId":8,"body":"b","extraData":"helper data"})");
  Advance(2);

  EXPECT_FALSE(NotificationStandIn::Scheduler().Tap(99));
  ASSERT_TRUE(NotificationStandIn::Scheduler().Tap(7));
  const auto intent = Package().TakeLaunchIntent();
  ASSERT_TRUE(intent);
  EXPECT_EQ(intent->id, 7);
  EXPECT_EQ(intent->data, "payload");
  // Taking the intent clears it, so the app cannot act twice on one tap.
  EXPECT_FALSE(Package().TakeLaunchIntent());

  ASSERT_TRUE(NotificationStandIn::Scheduler().Tap(8));
  EXPECT_EQ(NotificationStandIn::Helper().GetIntentExtraData(), R"({"id":8,"extraData":"helper data"})");
  // The helper always answers with JSON text; id -1 with empty data stands for no intent.
  EXPECT_EQ(NotificationStandIn::Helper().GetIntentExtraData(), R"({"id":-1,"extraData":""})");
}

TEST_F(NotificationStandInTest, TheLaunchTapOptionOpensTheAppFromAShownNotification) {
  Package().Send(7, "default_channel", InSeconds(1));
  // The notification has to be shown before the restart, since the option taps one that is already
  // there.
  Advance(2);
  NotificationStandIn::Uninstall();

  auto settings = Settings();
  settings.ApplyArguments({"--notification-tap", "7"});
  // The tap from the option is carried out during Install, so the intent is waiting without a call
  // to Tap.
  Install(settings);
  const auto intent = NotificationStandIn::Package().TakeLaunchIntent();
  ASSERT_TRUE(intent);
  EXPECT_EQ(intent->id, 7);
}

TEST_F(NotificationStandInTest, PermissionModesAnswerAsConfigured) {
  struct Case {
    std::vector<std::string_view> arguments;
    NotificationPermissionStatus atOnce;
    NotificationPermissionStatus later;
  };
  const std::vector<Case> cases = {
      {{}, NotificationPermissionStatus::Allowed, NotificationPermissionStatus::Allowed},
      {{"--notification-permission", "denied"}, NotificationPermissionStatus::Denied, NotificationPermissionStatus::Denied},
      {{"--notification-permission", "ask"}, NotificationPermissionStatus::Pending, NotificationPermissionStatus::Allowed},
  };
  for (const auto& [arguments, atOnce, later] : cases) {
    auto settings = Settings();
    settings.ApplyArguments(arguments);
    // Each row installs over the one before, so a row must not inherit the earlier permission
    // mode.
    Install(settings);
    const auto request = NotificationStandIn::Package().RequestPermission();
    EXPECT_EQ(request.Status(), atOnce);
    // Six frames are enough for the automatic answer in ask mode to arrive; the other modes have
    // settled already.
    Advance(0.6);
    EXPECT_EQ(request.Status(), later);
  }

  auto refusing = Settings();
  // Ask mode allows by default, as the table above shows, so this setting is needed to get a
  // refusal after the delay.
  refusing.Apply(Json{{"notification_permission", "ask"}, {"notification_ask_answer", "deny"}});
  Install(refusing);
  const auto request = NotificationStandIn::Package().RequestPermission();
  Advance(0.6);
  EXPECT_EQ(request.Status(), NotificationPermissionStatus::Denied);
}

TEST_F(NotificationStandInTest, AnAskerAnswersAskRequestsInsteadOfTheDelay) {
  auto settings = Settings();
  settings.permission = NotificationPermissionMode::Ask;
  Install(settings);
  std::vector<NotificationPermissionRequest> asked;
  NotificationStandIn::Package().SetPermissionAsker(
      [&asked](const NotificationPermissionRequest& request) {
        asked.push_back(request);
        // Returning true means the asker has taken the request on, which switches the automatic
        // answer off.
        return true;
      });
  const auto request = NotificationStandIn::Package().RequestPermission();
  Advance(1.0);
  ASSERT_EQ(asked.size(), 1U);
  EXPECT_EQ(request.Status(), NotificationPermissionStatus::Pending) << "no automatic answer while asked";
  // The answer goes to a stored copy, yet request sees it below: copies of a request share one
  // state.
  EXPECT_TRUE(asked[0].Answer(false));
  EXPECT_FALSE(asked[0].Answer(true)) << "the first answer wins";
  EXPECT_EQ(request.Status(), NotificationPermissionStatus::Denied);

  NotificationStandIn::Package().SetPermissionAsker([](const NotificationPermissionRequest&) { return false; });
  const auto declined = NotificationStandIn::Package().RequestPermission();
  // An empty asker removes the current one, so the next request goes straight to the delay.
  NotificationStandIn::Package().SetPermissionAsker({});
  const auto automatic = NotificationStandIn::Package().RequestPermission();
  // No asker took this request on, so it cannot be answered by hand, and the refusal to allow has
  // no effect on it.
  EXPECT_FALSE(automatic.Answer(false));
  Advance(0.6);
  EXPECT_EQ(declined.Status(), NotificationPermissionStatus::Allowed) << "an asker that cannot ask leaves the delay";
  EXPECT_EQ(automatic.Status(), NotificationPermissionStatus::Allowed);
}

TEST_F(NotificationStandInTest, EveryEntryFiredWhileRunningIsAnnouncedForTheToast) {
  std::vector<std::string> fired;
  const ScopedConnection firedConnection = NotificationStandIn::Scheduler().Fired().Connect(
      [&fired](const NotificationEntry& entry) { fired.push_back(entry.title); });
  Package().Send(1, "default_channel", InSeconds(1, "package"));
  NotificationStandIn::Helper().ShellScheduleTime(R"({"notificationId":2,"body":"b","title":"helper","delaySeconds":2})");
  Advance(3.0);
  EXPECT_EQ(fired, (std::vector<std::string>{"package", "helper"}));
  // The helper's entry reached Fired but not the package's own signal, so only id 1 is here.
  EXPECT_EQ(received_, std::vector<int>{1});
}

TEST_F(NotificationStandInTest, BadRecordsAndUnknownChannelsAreLoggedAndScheduleNothing) {
  NotificationStandIn::Helper().ShellScheduleTime("{not json");
  NotificationStandIn::Helper().ShellScheduleDate(R"({"body":"no id"})");
  EXPECT_FALSE(NotificationStandIn::Package().Send(1, "never_registered", InSeconds(1)));
  EXPECT_TRUE(Entries().empty());
  // Text that is not JSON and a record without an id end in the same log message, hence two.
  EXPECT_EQ(log_.Sink().Count("needs a record with a notificationId"), 2U);
  EXPECT_TRUE(log_.Sink().Contains("unknown channel"));
}

TEST(NotificationTimeTest, ADailyTimeAlreadyPastTodayIsTomorrows) {
  // 2026-01-01 10:00 local, two hours east of UTC.
  VirtualClock clock(kUnixEpochTicks + (1'767'225'600LL + 8 * 3600) * kTicksPerSecond, 2 * 3600);
  // The zone is two hours ahead, so local midnight falls two hours before midnight UTC.
  const std::int64_t todayMidnightMs = (1'767'225'600LL - 2 * 3600) * 1000;
  struct Case {
    std::int64_t hour;
    std::int64_t minute;
    std::int64_t expectedMs;
  };
  // A time equal to now counts as past, so 10:00 moves to tomorrow. Hours and minutes are added up
  // and wrapped to one day: 25:00 becomes 1:00. In the last row 2'000'000'000 * 60 - 2'000'000'000
  // is 118'000'000'000 minutes, which leaves 640 after whole days, or 10:40 today. That sum does
  // not fit in 32 bits.
  const std::vector<Case> cases = {
      {11, 30, todayMidnightMs + (11 * 3600 + 30 * 60) * 1000},
      {9, 0, todayMidnightMs + (kSecondsPerDay + 9 * 3600) * 1000},
      {10, 0, todayMidnightMs + (kSecondsPerDay + 10 * 3600) * 1000},
      {0, 0, todayMidnightMs + kSecondsPerDay * 1000},
      {25, 0, todayMidnightMs + (kSecondsPerDay + 3600) * 1000},
      {2'000'000'000, -2'000'000'000, todayMidnightMs + (10 * 3600 + 40 * 60) * 1000},
  };
  for (const auto& [hour, minute, expectedMs] : cases) {
    EXPECT_EQ(UnixMsOf(NextLocalOccurrence(hour, minute, clock), clock), expectedMs) << hour << ":" << minute;
  }
}

}  // namespace
}  // namespace stage::sdk
