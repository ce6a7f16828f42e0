/*
 * Sends JSON texts through the shared AndroidShellCmdReceiver and checks which handlers run, in
 * what order and what is logged. Handlers belong to DefaultShellCmdReceiver objects, several of
 * which can listen for the same command. Delivery happens inside Notify, so results are checked
 * right after each Send without running frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Omberlyn/CmdReceiver/AndroidShellCmdReceiver.h"
#include "Omberlyn/CmdReceiver/DefaultShellCmdReceiver.h"
#include "stage/base/Log.h"

namespace Omberlyn::Extension::CmdReceiver {
namespace {

class CmdReceiverTest : public ::testing::Test {
 protected:
  static void Send(std::string_view text) { AndroidShellCmdReceiver::GetInstance(true).Notify(text); }

  stage::ScopedLogCapture log_;
  std::vector<std::string> calls_;
};

TEST_F(CmdReceiverTest, HandlersRunInTheOrderAddedAcrossReceivers) {
  DefaultShellCmdReceiver first(true);
  DefaultShellCmdReceiver second(true);
  // Delivery goes receiver by receiver, and by order of adding within each one. "first b" is added
  // last but still runs before "second".
  first.AddHandler("debug_level", [&](const std::string& data) { calls_.push_back("first a " + data); });
  second.AddHandler("debug_level", [&](const std::string& data) { calls_.push_back("second " + data); });
  first.AddHandler("debug_level", [&](const std::string& data) { calls_.push_back("first b " + data); });
  Send(R"({"cmd":"debug_level","data":"1"})");
  EXPECT_EQ(calls_, (std::vector<std::string>{"first a 1", "first b 1", "second 1"}));
}

TEST_F(CmdReceiverTest, UnknownCommandsAndBlankTextsDoNothing) {
  DefaultShellCmdReceiver receiver(false);
  receiver.AddHandler("debug_level", [&](const std::string& data) { calls_.push_back(data); });
  // Clears whatever the set-up logged, so the loop below judges only the two sends.
  log_.Sink().Clear();
  Send(R"({"cmd":"other","data":"1"})");
  Send("   ");
  EXPECT_TRUE(calls_.empty());
  // Other levels are allowed: an unknown command may leave a note, but it is not an error.
  for (const auto& record : log_.Sink().Records()) EXPECT_NE(record.level, stage::LogLevel::Error) << record.text;
}

TEST_F(CmdReceiverTest, BadMessagesAndThrowingHandlersAreLoggedAndLaterMessagesStillWork) {
  DefaultShellCmdReceiver receiver(true);
  receiver.AddHandler("boom", [](const std::string&) { throw std::runtime_error("handler failed"); });
  receiver.AddHandler("ok", [&](const std::string& data) { calls_.push_back(data); });
  // Six messages, one delivery. The first is not JSON, the second has no cmd, the third reaches a
  // handler that throws, and the next two carry a number and an object as data. Only the last one
  // gets through to "ok", and its absent data arrives as empty text.
  Send("{not json");
  Send(R"({"data":"x"})");
  Send(R"({"cmd":"boom"})");
  Send(R"({"cmd":"ok","data":1})");
  Send(R"({"cmd":"ok","data":{"text":"x"}})");
  Send(R"({"cmd":"ok"})");
  EXPECT_TRUE(log_.Sink().Contains("Not a command message"));
  EXPECT_TRUE(log_.Sink().Contains("without a command"));
  EXPECT_TRUE(log_.Sink().Contains("whose data is not a text"));
  EXPECT_TRUE(log_.Sink().Contains("handler failed"));
  EXPECT_EQ(calls_, (std::vector<std::string>{""}));
}

TEST_F(CmdReceiverTest, ADisposedReceiverHearsNothingEvenFromItsOwnHandler) {
  auto receiver = std::make_unique<DefaultShellCmdReceiver>(true);
  DefaultShellCmdReceiver other(true);
  receiver->AddHandler("cmd", [&](const std::string&) {
    calls_.push_back("first");
    // Disposes the receiver while its own handler list is being run. The round in progress still
    // finishes that list, and from the next message on the receiver is left out. Two sends thus
    // give first, second and other, then other alone.
    receiver->Dispose();
  });
  receiver->AddHandler("cmd", [&](const std::string&) { calls_.push_back("second of the same list"); });
  other.AddHandler("cmd", [&](const std::string&) { calls_.push_back("other"); });
  // The object itself outlives both sends, since Dispose only ends the listening; the running
  // handler's captures stay valid.
  Send(R"({"cmd":"cmd"})");
  Send(R"({"cmd":"cmd"})");
  EXPECT_EQ(calls_, (std::vector<std::string>{"first", "second of the same list", "other", "other"}));
}

TEST_F(CmdReceiverTest, AThrowingReceiverDoesNotSilenceTheReceiversAfterIt) {
  DefaultShellCmdReceiver failing(true);
  DefaultShellCmdReceiver listening(true);
  // The failing receiver is created and given its handler first, so its exception comes before the
  // other receiver's turn. It must be caught per receiver, or the second would hear nothing.
  failing.AddHandler("cmd", [](const std::string&) { throw std::runtime_error("handler failed"); });
  listening.AddHandler("cmd", [&](const std::string& data) { calls_.push_back(data); });
  Send(R"({"cmd":"cmd","data":"still heard"})");
  EXPECT_TRUE(log_.Sink().Contains("handler failed"));
  EXPECT_EQ(calls_, (std::vector<std::string>{"still heard"}));
}

}  // namespace
}  // namespace Omberlyn::Extension::CmdReceiver
