/*
 * Checks the command channel in steps: the line check, the option parsing and the peer check on
 * their own, then a live channel on a Unix socket. In the fixture tests a line written by SendRaw
 * is checked by the channel and reaches the callback from Open, which appends it to delivered_
 * when the main task queue is drained. Tests therefore wait with WaitUntil, which drains as it
 * waits, before they look at delivered_. Refusals deliver nothing, so they are proven by the
 * captured log text.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "stage/base/Log.h"
#include "stage/sdk/CommandChannel.h"
#include "stage/sdk/CommandChannelLine.h"
#include "stage/base/TempDirectory.h"
#include "stage/task/TaskScheduler.h"

namespace stage::sdk {
namespace {

TEST(CommandChannelLineTest, AcceptsOnlyObjectsWithTextCommandAndData) {
  struct Case {
    std::string line;
    bool accepted;
  };
  // The accepted rows show that data may be missing or empty and that member order and extra
  // members do not matter. Data that is present must be text, so 1 and an object fail. In the last
  // row the data alone is kMaxCommandLineBytes long, so the JSON around it pushes the line over
  // the limit.
  const std::vector<Case> cases = {
      {R"({"cmd":"debug_level","data":"1"})", true},
      {R"({"cmd":"test-notification","data":"banner-time-30-0-Hello-World-2"})", true},
      {R"({"cmd":"test-notification"})", true},
      {R"({"data":"1","cmd":"debug_level","extra":[1,2]})", true},
      {R"({"cmd":"x","data":"" })", true},
      {"{not json", false},
      {R"("just text")", false},
      {R"([{"cmd":"debug_level"}])", false},
      {R"({"data":"1"})", false},
      {R"({"cmd":1,"data":"1"})", false},
      {R"({"cmd":null})", false},
      {R"({"cmd":"debug_level","data":1})", false},
      {R"({"cmd":"debug_level","data":{"level":1}})", false},
      {R"({"cmd":"debug_level"} trailing)", false},
      {"{\"cmd\":\"bad \xff utf8\"}", false},
      {R"({"cmd":"x","data":")" + std::string(kMaxCommandLineBytes, 'a') + R"("})", false},
  };
  for (const auto& [line, accepted] : cases) {
    const auto checked = CheckCommandLine(line);
    // The message is cut to 80 characters because the over-limit row would otherwise flood the
    // test output.
    EXPECT_EQ(static_cast<bool>(checked), accepted) << line.substr(0, 80) << " " << checked.Error();
    if (!accepted) {
      EXPECT_FALSE(checked.Error().empty());
    }
  }
}

TEST(CommandChannelSettingsTest, ReadsItsOptionsAndLeavesOthers) {
  CommandChannelSettings settings;
  // --cmd may be repeated, takes the argument after it and keeps the order given. --headless and
  // --frames 3 belong to other readers and must be passed over without an error.
  settings.ApplyArguments({"--headless", "--cmd", R"({"cmd":"a"})", "--enable-cmd-channel", "--cmd-socket", "/run/x.sock",
                           "--cmd", R"({"cmd":"b"})", "--frames", "3"});
  EXPECT_TRUE(settings.enabled);
  EXPECT_EQ(settings.socketPath, "/run/x.sock");
  EXPECT_EQ(settings.startupCommands, (std::vector<std::string>{R"({"cmd":"a"})", R"({"cmd":"b"})"}));
  EXPECT_FALSE(CommandChannelSettings{}.enabled);
}

TEST(CommandChannelPeerTest, OnlyThePeersOwnUidPasses) {
  int pair[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
  // This process made both ends of the pair, so the peer's uid is its own effective uid. The next
  // check asks about the same socket with a uid one higher, which must fail.
  EXPECT_TRUE(CommandChannel::PeerIsUser(pair[0], ::geteuid()));
  EXPECT_FALSE(CommandChannel::PeerIsUser(pair[0], ::geteuid() + 1));
  ::close(pair[0]);
  ::close(pair[1]);
  // No credentials can be read from an invalid descriptor, and that must count as a refusal.
  EXPECT_FALSE(CommandChannel::PeerIsUser(-1, ::geteuid()));
}

// A channel on a socket in a temporary directory; deliveries are collected by draining the main
// queue until they arrive or a generous deadline passes.
class CommandChannelTest : public ::testing::Test {
 protected:
  // The main scheduler is shared by the whole process, so it is reset on both sides of a test to
  // keep leftover work from running in the next one.
  CommandChannelTest() { TaskScheduler::Main().Reset(); }
  ~CommandChannelTest() override { TaskScheduler::Main().Reset(); }

  [[nodiscard]] CommandChannelSettings Enabled() const {
    CommandChannelSettings settings;
    settings.enabled = true;
    // The varnhold directory does not exist yet: the channel has to create it, and a test below
    // checks the mode it gets.
    settings.socketPath = directory_.Path() / "varnhold" / "cmd.sock";
    return settings;
  }
  [[nodiscard]] std::unique_ptr<CommandChannel> Open(CommandChannelSettings settings) {
    // The callback holds a pointer to the fixture, so a channel must not outlive it. Channels are
    // locals of the test bodies, which end first.
    return std::make_unique<CommandChannel>(std::move(settings), [this](const std::string& line) { delivered_.push_back(line); },
                                            false);
  }

  // Connects to the socket and writes text; false when the connection fails.
  static bool SendRaw(const std::filesystem::path& socketPath, const std::string& text) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zeroed and at most one byte less than the array is copied, so the path stays
    // null-terminated.
    std::strncpy(address.sun_path, socketPath.c_str(), sizeof(address.sun_path) - 1);
    bool sent = ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    // A stream socket may take only part of a long text, so the rest is offered again from offset.
    // A failed write clears sent and ends the loop.
    for (std::size_t offset = 0; sent && offset < text.size();) {
      const ssize_t written = ::write(fd, text.data() + offset, text.size() - offset);
      sent = written > 0;
      // A failed write returns -1, which would become a huge offset if it were cast unsigned, so
      // it is raised to 0 first.
      offset += static_cast<std::size_t>(std::max<ssize_t>(written, 0));
    }
    ::close(fd);
    return sent;
  }

  // Tests the condition before draining, so it returns at once when that already holds. The
  // deadline uses real time because the channel works on real sockets.
  bool WaitUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!done()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::yield();
      TaskScheduler::Main().DrainPosted();
    }
    return true;
  }

  ScopedLogCapture log_;
  test::TempDirectory directory_;
  std::vector<std::string> delivered_;
};

TEST_F(CommandChannelTest, TheOwnerSendsLinesAndBadOnesAreDropped) {
  const auto channel = Open(Enabled());
  ASSERT_TRUE(channel->Listening());
  struct stat info {};
  ASSERT_EQ(::stat(channel->SocketPath().c_str(), &info), 0);
  // The mask leaves just the permission bits: the socket is for its owner alone, and so is the
  // directory around it.
  EXPECT_EQ(info.st_mode & 0777, 0600U);
  ASSERT_EQ(::stat(channel->SocketPath().parent_path().c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700U);

  const std::string overLong = R"({"cmd":"x","data":")" + std::string(kMaxCommandLineBytes + 10, 'a') + "\"}\n";
  // One stream carries a CRLF line, broken JSON, an empty line, the over-long line, a good line
  // and a last one without a newline. The channel must find its place again after the over-long
  // line and deliver the last one when the sender closes.
  ASSERT_TRUE(SendRaw(channel->SocketPath(), R"({"cmd":"debug_level","data":"1"})"
                                                 "\r\n{not json\n\n" +
                                                 overLong + R"({"cmd":"after","data":"long"})" "\n" R"({"cmd":"last"})"));
  ASSERT_TRUE(WaitUntil([this] { return delivered_.size() >= 3; }));
  EXPECT_EQ(delivered_, (std::vector<std::string>{R"({"cmd":"debug_level","data":"1"})", R"({"cmd":"after","data":"long"})",
                                                  R"({"cmd":"last"})"}));
  // The two drops are the broken JSON and the over-long line; the empty line is skipped without
  // being counted.
  EXPECT_EQ(log_.Sink().Count("Dropped a command"), 2U);
  EXPECT_TRUE(log_.Sink().Contains("over the limit"));
}

TEST_F(CommandChannelTest, ADisabledChannelOpensNoSocketButStillDeliversLaunchCommandsOnce) {
  auto settings = Enabled();
  settings.enabled = false;
  // The second command has a number as its cmd, so it fails the same check as a line from the
  // socket.
  settings.startupCommands = {R"({"cmd":"debug_level","data":"1"})", R"({"cmd":2})"};
  const auto channel = Open(settings);
  EXPECT_FALSE(channel->Listening());
  EXPECT_FALSE(std::filesystem::exists(settings.socketPath));

  channel->DeliverStartupCommands();
  // The second call must add nothing, or the launch commands would run twice.
  channel->DeliverStartupCommands();
  TaskScheduler::Main().DrainPosted();
  EXPECT_EQ(delivered_, (std::vector<std::string>{R"({"cmd":"debug_level","data":"1"})"}));
  EXPECT_TRUE(log_.Sink().Contains("Dropped a command from --cmd"));
}

TEST_F(CommandChannelTest, ASecondInstanceDoesNotStealALiveSocketAndAStaleOneIsReplaced) {
  {
    const auto first = Open(Enabled());
    ASSERT_TRUE(first->Listening());
    const auto second = Open(Enabled());
    EXPECT_FALSE(second->Listening());
    EXPECT_TRUE(log_.Sink().Contains("in use by another instance"));
  }
  // A socket file left behind by a crashed run.
  const auto path = Enabled().socketPath;
  // Binding succeeds only if the path is free, so this also shows that the closed channels removed
  // their socket file. Closing a bound socket does not remove its file, which leaves a path that
  // nobody answers on.
  const int stale = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
  ASSERT_EQ(::bind(stale, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
  ::close(stale);
  const auto channel = Open(Enabled());
  EXPECT_TRUE(channel->Listening());
}

TEST_F(CommandChannelTest, ADirectoryOthersCanEnterIsRefusedAndLeftAsItWas) {
  const auto open = directory_.Path() / "open";
  std::filesystem::create_directory(open);
  ::chmod(open.c_str(), 0755);
  auto settings = Enabled();
  settings.socketPath = open / "cmd.sock";
  const auto channel = Open(settings);
  EXPECT_FALSE(channel->Listening());
  EXPECT_TRUE(log_.Sink().Contains("open to other users"));
  struct stat info {};
  ASSERT_EQ(::stat(open.c_str(), &info), 0);
  // The channel refuses the directory but must not tighten the mode of one it did not create.
  EXPECT_EQ(info.st_mode & 0777, 0755U);
}

TEST_F(CommandChannelTest, AConnectionFromAnotherUserIsRefused) {
  if (::geteuid() != 0) GTEST_SKIP() << "needs root to connect as a second user; PeerIsUser is tested directly";
  const auto channel = Open(Enabled());
  ASSERT_TRUE(channel->Listening());
  // Open the file system's door on purpose, so only the peer check stands in the way.
  ::chmod(directory_.Path().c_str(), 0755);
  ::chmod(channel->SocketPath().parent_path().c_str(), 0777);
  ::chmod(channel->SocketPath().c_str(), 0777);
  const pid_t child = ::fork();
  // The child leaves through _exit so that the parent's destructors, such as the one of the
  // temporary directory, and the gtest teardown do not run a second time.
  if (child == 0) {
    // The channel may close the connection before the write: that is the refusal, not a failure.
    ::signal(SIGPIPE, SIG_IGN);
    if (::setuid(65534) != 0) ::_exit(1);
    static_cast<void>(SendRaw(channel->SocketPath(), R"({"cmd":"debug_level","data":"1"})" "\n"));
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // Exit code 1 means the child could not change its uid, in which case the refusal was not tested
  // at all.
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_TRUE(WaitUntil([this] { return log_.Sink().Contains("Refused a connection from another user"); }));
  // One more drain gives a line that slipped past the peer check the chance to show up in
  // delivered_.
  TaskScheduler::Main().DrainPosted();
  EXPECT_TRUE(delivered_.empty());
}

}  // namespace
}  // namespace stage::sdk
