/*
 * Checks how log lines are held back until a backend has answered, and how they look once written.
 * Lines go into a queue first; a true answer replays them in order and lets later ones straight
 * through, while a false answer discards them. The time-out given to Initialize only ends the
 * caller's wait, and the backend may still answer afterwards. Tests with a slow backend move time
 * by hand through the frame driver.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Omberlyn/LibraryTestSupport.h"
#include "Omberlyn/Runtime/Manager/BaseLogManager.h"
#include "Omberlyn/Runtime/Manager/FastLog.h"
#include "Omberlyn/Runtime/Manager/ShellLogManager.h"
#include "stage/task/Delay.h"

namespace Omberlyn {
namespace {

// A backend that answers after a real-time delay and keeps what it is given.
class SlowLogBridge final : public Internal::ILogBridge {
 public:
  SlowLogBridge(std::int64_t answerMs, bool answer, std::vector<std::string>& written)
      : answerMs_(answerMs), answer_(answer), written_(written) {}
  stage::Task<bool> Initialize() override {
    co_await stage::Delay(answerMs_, stage::TimeKind::Real);
    co_return answer_;
  }
  void Log(const std::string& message) override { written_.push_back(message); }

 private:
  std::int64_t answerMs_;
  bool answer_;
  // Only a reference: the vector belongs to the fixture, which outlives the manager that a test
  // creates locally and the bridge inside it.
  std::vector<std::string>& written_;
};

class LogManagerTest : public ::testing::Test {
 protected:
  test::FrameDriver frames_;
  stage::ScopedLogCapture log_;
  std::vector<std::string> written_;
};

TEST_F(LogManagerTest, LinesLoggedBeforeTheStartComeOutFirstAndInOrder) {
  ShellLogManager manager;
  manager.Log("first", "Load", "Assets/Ads/BaseFullScreenAd", 43);
  manager.Log("", "Show", "BaseFullScreenAd", 7);
  EXPECT_TRUE(log_.Sink().Records().empty());

  const auto start = manager.Initialize(2.0F);
  manager.Log("after", "Load", "a/b/c.cs", 1);
  EXPECT_TRUE(start.IsDone());
  const auto records = log_.Sink().Records();
  ASSERT_EQ(records.size(), 3U);
  // Only the last part of the path is kept, with its extension if it has one. An empty message
  // also drops the separator after the method name, as the second record shows.
  EXPECT_EQ(records[0].text, "BaseFullScreenAd:43: Load: first");
  EXPECT_EQ(records[1].text, "BaseFullScreenAd:7: Show");
  EXPECT_EQ(records[2].text, "c.cs:1: Load: after");
}

// At 1.9 s the start is still pending, and at 2.1 s the 2 s time-out has ended it. The false
// answer arrives at 5 s, so lines from before the time-out, between the two and after the answer
// all have to vanish.
TEST_F(LogManagerTest, AFalseAnswerAfterTheTimeOutWritesNothingEver) {
  Internal::BaseLogManager manager(std::make_unique<SlowLogBridge>(5000, false, written_));
  manager.Log("queued", "M", "F", 1);
  const auto start = manager.Initialize(2.0F);
  frames_.Advance(1.9);
  EXPECT_FALSE(start.IsDone());
  frames_.Advance(0.2);
  EXPECT_TRUE(start.IsDone());
  manager.Log("between", "M", "F", 2);
  frames_.Advance(3.0);
  manager.Log("after", "M", "F", 3);
  EXPECT_TRUE(written_.empty());
}

TEST_F(LogManagerTest, ALateTrueAnswerReplaysTheQueueAndLaterStartsShareTheFirst) {
  Internal::BaseLogManager manager(std::make_unique<SlowLogBridge>(5000, true, written_));
  const auto first = manager.Initialize(2.0F);
  manager.Log("one", "M", "F", 1);
  frames_.Advance(2.1);
  // Called at 2.1 s, when the first start has already timed out, so it is done at once instead of
  // waiting up to 10 s more.
  const auto second = manager.Initialize(10.0F);
  EXPECT_TRUE(first.IsDone());
  EXPECT_TRUE(second.IsDone()) << "the second time-out has no effect";
  manager.Log("two", "M", "F", 2);
  EXPECT_TRUE(written_.empty());
  // Brings the time to 5.1 s, past the answer at 5 s, so the two queued lines are replayed before
  // "three" is logged.
  frames_.Advance(3.0);
  manager.Log("three", "M", "F", 3);
  EXPECT_EQ(written_, (std::vector<std::string>{"F:1: M: one", "F:2: M: two", "F:3: M: three"}));
}

TEST_F(LogManagerTest, AnUnstartedManagerKeepsOnlyTheNewestLines) {
  Internal::BaseLogManager manager(std::make_unique<SlowLogBridge>(0, true, written_));
  // The <= logs one line more than the queue holds, so line "0" is pushed out. With a limit of
  // 1000 the lines "1" to "1000" remain.
  for (std::size_t line = 0; line <= Internal::BaseLogManager::kMaxPendingMessages; ++line) {
    manager.Log(std::to_string(line), "M", "F", 1);
  }
  (void)manager.Initialize(2.0F);
  ASSERT_EQ(written_.size(), Internal::BaseLogManager::kMaxPendingMessages);
  EXPECT_EQ(written_.front(), "F:1: M: 1");
  EXPECT_EQ(written_.back(), "F:1: M: 1000");
}

// Braces may look like format placeholders, so a message must reach the sink as plain text and
// never be used as a format string itself.
TEST_F(LogManagerTest, TextsWithBracesComeOutVerbatim) {
  FastLog::Info("a {0} b");
  FastLog::Warn("[Omberlyn] {\"id\":1}");
  FastLog::Error("}{");
  ShellLogManager manager;
  (void)manager.Initialize(2.0F);
  manager.Log("{\"x\":{}}", "Load", "File", 43);
  const auto records = log_.Sink().Records();
  ASSERT_EQ(records.size(), 4U);
  EXPECT_EQ(records[0].text, "a {0} b");
  EXPECT_EQ(records[0].level, stage::LogLevel::Info);
  EXPECT_EQ(records[1].text, "[Omberlyn] {\"id\":1}");
  EXPECT_EQ(records[1].level, stage::LogLevel::Warning);
  EXPECT_EQ(records[2].level, stage::LogLevel::Error);
  EXPECT_EQ(records[3].text, "File:43: Load: {\"x\":{}}");
}

}  // namespace
}  // namespace Omberlyn
