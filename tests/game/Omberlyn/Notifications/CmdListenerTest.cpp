/*
 * Checks how CmdListener turns a short dash-separated text into a scheduled notification. A table
 * feeds texts straight to OnTestNotification and compares what reaches a recording notification
 * service with a record built by hand. A second test sends the command through the shared
 * receiver, to show that the listener is subscribed until it is disposed.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Omberlyn/CmdReceiver/AndroidShellCmdReceiver.h"
#include "Omberlyn/Notifications/CmdListener.h"
#include "stage/base/Json.h"
#include "stage/base/Log.h"

namespace Omberlyn::Notifications {
namespace {

// Keeps what was scheduled, as the JSON the helper would get.
class RecordingNotification final : public ObservableShellMobileNotification {
 public:
  [[nodiscard]] stage::Task<void> Initialize() override { co_return; }
  // The prefix tells the two overloads apart, so a record sent through the wrong one fails the
  // comparison.
  void Schedule(const ScheduleDataTime& data) override { scheduled.push_back("time " + data.ToJson()); }
  void Schedule(const ScheduleDataDay& data) override { scheduled.push_back("day " + data.ToJson()); }
  void CancelNotification(int) override {}
  void Dispose() override {}

  std::vector<std::string> scheduled;
};

// Builds the expected text with the same record type and ToJson as the real path, so the table
// checks the values and not the JSON layout.
std::string Time(int id, const std::string& title, const std::string& body, int background, int delay, int repeat) {
  ScheduleDataTime record(id, title, body);
  record.AddDelay(delay).AddRepeat(repeat).AddBackground(background);
  return "time " + record.ToJson();
}

std::string Day(int id, const std::string& title, const std::string& body, int background, int hour, int minute) {
  ScheduleDataDay record(id, title, body);
  record.AddTime(hour, minute).AddBackground(background);
  return "day " + record.ToJson();
}

TEST(CmdListenerTest, TestNotificationDataTable) {
  // The default title contains the name handed to the listener below; these defaults apply when
  // the command leaves the texts out.
  const std::string title = "👍Varnhold👍";
  const std::string body = "👏This is a test message👏";
  struct Case {
    std::string data;
    std::optional<std::string> scheduled;  // none: nothing
    // Separates two kinds of refusal. An unknown or absent part, as in "other-time-10" or "basic",
    // is ignored silently. A missing or malformed number is an error: "basic-time", "10x" and
    // 99999999999, which does not fit a 32-bit int.
    bool logsError;
  };
  // The parts are kind, type, two numbers, title, body and background.
  // "banner-time-30-0-Hello-World-2" gives id 999, delay 30, repeat 0 and background 2. A basic
  // one uses id 998 and background -1 and ignores a background part, so "notanumber" is harmless
  // there, while a banner must parse it and fails on "big" or on empty text. A banner without that
  // part gets background 0. A backslash followed by n in the text becomes a line break, and blank
  // input schedules a day record for 0:00.
  const std::vector<Case> cases = {
      {"", Day(998, title, body, -1, 0, 0), false},
      {"   ", Day(998, title, body, -1, 0, 0), false},
      {"basic-time-10", Time(998, title, body, -1, 10, 0), false},
      {"banner-time-30-0-Hello-World-2", Time(999, "Hello", "World", 2, 30, 0), false},
      {"banner-day-20-15", Day(999, title, body, 0, 20, 15), false},
      {"basic-day-7-30-Morning-Line\\none", Day(998, "Morning", "Line\none", -1, 7, 30), false},
      {"basic-time-5-60-Two\\nlines\\n", Time(998, "Two\nlines\n", body, -1, 5, 60), false},
      {"basic-time-5-0-Title-Body-notanumber", Time(998, "Title", "Body", -1, 5, 0), false},
      {"basic-time-5-0-T-", Time(998, "T", "", -1, 5, 0), false},
      {"banner-time-5-0-T--", std::nullopt, true},
      {"basic-time", std::nullopt, true},
      {"other-time-10", std::nullopt, false},
      {"basic-week-10", std::nullopt, false},
      {"basic", std::nullopt, false},
      {"basic-time-ten", std::nullopt, true},
      {"basic-time-10x", std::nullopt, true},
      {"basic-time-99999999999", std::nullopt, true},
      {"banner-time-30-0-Hello-World-big", std::nullopt, true},
  };
  for (const auto& [data, scheduled, logsError] : cases) {
    // A new capture for each row keeps one row's error from counting for the next.
    stage::ScopedLogCapture log;
    RecordingNotification notification;
    CmdListener listener(notification, false, "Varnhold");
    listener.OnTestNotification(data);
    // Comparing whole lists also catches a command that schedules twice.
    EXPECT_EQ(notification.scheduled, scheduled ? std::vector<std::string>{*scheduled} : std::vector<std::string>{})
        << data;
    bool errorLogged = false;
    for (const auto& record : log.Sink().Records()) errorLogged |= record.level == stage::LogLevel::Error;
    EXPECT_EQ(errorLogged, logsError) << data;
  }
}

TEST(CmdListenerTest, TheCommandArrivesThroughTheReceiverUntilDisposed) {
  RecordingNotification notification;
  CmdListener listener(notification, true, "Varnhold");
  auto& receiver = Extension::CmdReceiver::AndroidShellCmdReceiver::GetInstance(true);
  receiver.Notify(R"({"cmd":"test-notification","data":"basic-time-10"})");
  listener.Dispose();
  // The delays differ, so the single record with delay 10 proves that it was the command after
  // Dispose that went unheard.
  receiver.Notify(R"({"cmd":"test-notification","data":"basic-time-20"})");
  ASSERT_EQ(notification.scheduled.size(), 1U);
  EXPECT_EQ(notification.scheduled[0], Time(998, "👍Varnhold👍", "👏This is a test message👏", -1, 10, 0));
}

}  // namespace
}  // namespace Omberlyn::Notifications
