/*
 * Checks the ways a command text can enter through CmdReceiverHost: a line on a Unix socket, a
 * launch command held back until start-up is complete, and a message sent to the host's named
 * object. Whichever way it came, the command ends up at the handlers of a DefaultShellCmdReceiver,
 * here the fixture's, which collects the data of each debug_level command. Socket and launch
 * commands need frames, which the tests run with Advance, while a message to the object is handled
 * within the Send call.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <chrono>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "Omberlyn/CmdReceiver/CmdReceiverHost.h"
#include "Omberlyn/CmdReceiver/DefaultShellCmdReceiver.h"
#include "Omberlyn/Notifications/ShellMobileNotificationBuilder.h"
#include "game/Omberlyn/Notifications/NotificationTestSupport.h"
#include "stage/core/Messages.h"

namespace Omberlyn::Extension::CmdReceiver {
namespace {

class CmdReceiverHostTest : public Notifications::test::EngineTest {
 protected:
  CmdReceiverHostTest() {
    receiver_.AddHandler("debug_level", [this](const std::string& data) { calls_.push_back(data); });
  }

  // The socket lies under the fixture's own directory, so its path does not clash with a host
  // elsewhere on the machine.
  [[nodiscard]] stage::sdk::CommandChannelSettings Channel(bool enabled) const {
    stage::sdk::CommandChannelSettings settings;
    settings.enabled = enabled;
    settings.socketPath = directory_.Path() / "run" / "cmd.sock";
    return settings;
  }

  // ASSERT macros return from the enclosing function, so this helper has to be void, and a failure
  // here leaves only the helper, not the calling test.
  static void SendOverSocket(const std::filesystem::path& path, const std::string& text) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address starts zeroed and the copy leaves out the last byte, so the path stays
    // null-terminated.
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::write(fd, text.data(), text.size()), static_cast<ssize_t>(text.size()));
    ::close(fd);
  }

  DefaultShellCmdReceiver receiver_{true};
  std::vector<std::string> calls_;
};

TEST_F(CmdReceiverHostTest, ALineOnTheSocketReachesTheHandlersOnTheMainThread) {
  CmdReceiverHost host(true, Channel(true));
  ASSERT_TRUE(host.SenderInfo().Channel().Listening());
  const auto mainThread = std::this_thread::get_id();
  std::thread::id handlerThread;
  // Advance runs on the test's thread, so equal ids show that the handler ran inside a frame and
  // not on a thread that reads the socket.
  receiver_.AddHandler("debug_level", [&](const std::string&) { handlerThread = std::this_thread::get_id(); });

  // Each line is one message. The second is cut-off JSON and must not reach a handler, which
  // leaves "1" as the only call.
  SendOverSocket(host.SenderInfo().Channel().SocketPath(), "{\"cmd\":\"debug_level\",\"data\":\"1\"}\n{\"cmd\":\n");
  // Socket traffic takes real time, however fast the frames are run, so the wait is bounded by the
  // steady clock and not by a number of frames.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (calls_.empty() && std::chrono::steady_clock::now() < deadline) Advance(0.1);
  EXPECT_EQ(calls_, (std::vector<std::string>{"1"}));
  EXPECT_EQ(handlerThread, mainThread);
}

TEST_F(CmdReceiverHostTest, LaunchCommandsWaitForStartUpAndArriveOnce) {
  auto settings = Channel(false);
  // The broken command in the middle is dropped with a log entry and does not hold up the one
  // after it.
  settings.startupCommands = {R"({"cmd":"debug_level","data":"0"})", "not json", R"({"cmd":"debug_level","data":"1"})"};
  CmdReceiverHost host(false, settings);
  Advance(0.5);
  EXPECT_TRUE(calls_.empty());

  host.OnStartupCompleted();
  // A repeated completion must not deliver the commands again; otherwise the list would read 0, 1,
  // 0, 1.
  host.OnStartupCompleted();
  Advance(0.2);
  EXPECT_EQ(calls_, (std::vector<std::string>{"0", "1"}));
  EXPECT_TRUE(log_.Sink().Contains("Dropped a command from --cmd"));
}

TEST_F(CmdReceiverHostTest, TheListenerObjectIgnoresBlankTextsAndLogsBadOnes) {
  CmdReceiverHost host(false, Channel(false));
  Advance(0.1);
  // Send returns true for blank, broken and valid texts alike, so its result does not tell whether
  // a command was accepted. The calls and the log do.
  EXPECT_TRUE(stage::Messages::Send(CmdReceiverHost::kObjectName, "Notify", "  "));
  EXPECT_TRUE(stage::Messages::Send(CmdReceiverHost::kObjectName, "Notify", "{oops"));
  EXPECT_TRUE(stage::Messages::Send(CmdReceiverHost::kObjectName, "Notify", R"({"cmd":"debug_level","data":"1"})"));
  EXPECT_EQ(calls_, (std::vector<std::string>{"1"}));
  EXPECT_TRUE(log_.Sink().Contains("Not a command message"));
}

TEST_F(CmdReceiverHostTest, ATapCommandOpensTheAppFromAShownNotification) {
  CmdReceiverHost host(false, Channel(false));
  auto service = Notifications::ShellMobileNotificationBuilder::Builder().Build();
  std::vector<int> clicked;
  // The sign carries the payload check: 5 means id 5 with the data "reward", -5 would mean the id
  // was right but the data was not.
  service->AddObserver({nullptr, [&](int id, const std::string& data) { clicked.push_back(data == "reward" ? id : -id); }});
  const auto started = service->Initialize();
  Advance(0.1);
  Notifications::ScheduleDataTime record(5, "t", "m");
  // AddDelay returns the record itself, so the extra data lands on the object that is scheduled
  // below.
  record.AddDelay(1).ExtraData = "reward";
  service->Schedule(record);
  // Due after a second; the stand-in looks once per second.
  Advance(2.5);

  const auto tap = [](const std::string& data) {
    stage::Messages::Send(CmdReceiverHost::kObjectName, "Notify", R"({"cmd":"notification-tap","data":")" + data + "\"}");
  };
  // "x" is not a number and is logged, "6" matches no shown notification, and only "5" produces a
  // click.
  tap("x");
  tap("6");
  tap("5");
  Advance(0.1);
  EXPECT_EQ(clicked, (std::vector<int>{5}));
  EXPECT_TRUE(log_.Sink().Contains("notification-tap needs a notification id"));
}

}  // namespace
}  // namespace Omberlyn::Extension::CmdReceiver
