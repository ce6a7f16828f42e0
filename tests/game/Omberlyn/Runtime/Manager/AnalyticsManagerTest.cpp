/*
 * Checks how analytics calls travel from a manager to the vendor behind its bridge.
 * RecordingBridge writes down what arrives, and its delay decides when the vendor answers. Until
 * then the manager queues calls; a true answer replays them in order, a false one drops them.
 * Further tests cover the screen stack, global parameters, event objects, the fan-out to several
 * managers and the text the shell manager logs.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "game/Omberlyn/LibraryTestSupport.h"
#include "Omberlyn/Runtime/Manager/BaseAnalyticsManager.h"
#include "Omberlyn/Runtime/Manager/MultiAnalyticsManager.h"
#include "Omberlyn/Runtime/Manager/ShellAnalyticsManager.h"
#include "stage/task/Delay.h"

namespace Omberlyn {
namespace {

// Writes every call it gets as one line; answers its start after a real-time delay.
class RecordingBridge final : public Internal::IAnalyticsBridge {
 public:
  // The list is held by reference and must outlive the bridge. In the fixture it is a member,
  // while the managers are locals of a test.
  RecordingBridge(std::int64_t answerMs, bool answer, std::vector<std::string>& calls)
      : answerMs_(answerMs), answer_(answer), calls_(calls) {}

  stage::Task<bool> Initialize() override {
    co_await stage::Delay(answerMs_, stage::TimeKind::Real);
    co_return answer_;
  }
  void LogScreen(const std::optional<std::string>& name) override { calls_.push_back("screen " + name.value_or("<null>")); }
  void LogEvent(const std::string& name, const Parameters& parameters) override {
    // Two names make the vendor fail on purpose: one with a std::exception, one with a plain int
    // that only a catch-all can handle.
    if (name == "throws") throw std::runtime_error("unsupported value");
    if (name == "throws_other") throw 42;
    calls_.push_back("event " + name + Describe(parameters));
  }
  void LogAdRevenue(AdNetwork, const std::string& monetizationNetwork, double revenue, const std::string&, AdFormat,
                    const std::string& adUnit, const Parameters& extraParameters) override {
    calls_.push_back("revenue " + monetizationNetwork + " " + ValueText(revenue) + " " + adUnit + Describe(extraParameters));
  }

  static std::string Describe(const Parameters& parameters) {
    std::string text;
    // The space goes in front of each pair, so an empty map adds nothing to the line.
    for (const auto& [key, value] : parameters) text += " " + key + "=" + ValueText(value);
    return text;
  }

 private:
  std::int64_t answerMs_;
  bool answer_;
  std::vector<std::string>& calls_;
};

class AnalyticsManagerTest : public ::testing::Test {
 protected:
  // The manager is returned as a temporary and built directly in the caller's variable, so it does
  // not have to be movable.
  Internal::BaseAnalyticsManager MakeManager(std::int64_t answerMs, bool answer) {
    return Internal::BaseAnalyticsManager(std::make_unique<RecordingBridge>(answerMs, answer, calls_));
  }

  test::FrameDriver frames_;
  stage::ScopedLogCapture log_;
  std::vector<std::string> calls_;
};

// The vendor answers at 5 s, but Initialize gives up waiting at 2 s. Calls are therefore still
// held back at 2.1 s, when the start is already done, and go out by 5.1 s. An event gets the
// screen that was on top when it was logged: "opened" keeps "menu" and "bought" keeps "shop",
// although the stack has changed before the replay.
TEST_F(AnalyticsManagerTest, CallsBeforeALateAnswerReachTheVendorInOrderWithTheirOwnScreen) {
  auto manager = MakeManager(5000, true);
  const auto start = manager.Initialize(2.0F);
  manager.PushScreen("menu");
  manager.LogEvent("opened", Parameters{{"count", 1}});
  manager.PushScreen("shop");
  manager.LogEvent("bought");
  manager.LogAdRevenue(AdNetwork::Adwave, "net", 0.5, "USD", AdFormat::Rewarded, "unit");
  EXPECT_TRUE(manager.PopScreen());

  frames_.Advance(2.1);
  EXPECT_TRUE(start.IsDone());
  manager.LogEvent("waiting");
  EXPECT_TRUE(calls_.empty());

  frames_.Advance(3.0);
  manager.LogEvent("live");
  EXPECT_EQ(calls_, (std::vector<std::string>{"screen menu", "event opened count=1 screen=menu", "screen shop",
                                               "event bought screen=shop", "revenue net 0.5 unit", "screen menu",
                                               "event waiting screen=menu", "event live screen=menu"}));
}

TEST_F(AnalyticsManagerTest, AFalseAnswerDropsQueuedAndLaterCallsButKeepsTheScreenStack) {
  auto manager = MakeManager(5000, false);
  (void)manager.Initialize(2.0F);
  manager.PushScreen("menu");
  manager.LogEvent("queued");
  frames_.Advance(5.1);
  manager.LogEvent("later");
  // The stack is kept up even though nothing is sent any more: two pushes allow exactly two
  // successful pops.
  manager.PushScreen("shop");
  EXPECT_TRUE(calls_.empty());
  EXPECT_TRUE(manager.PopScreen());
  EXPECT_TRUE(manager.PopScreen());
  EXPECT_FALSE(manager.PopScreen());
}

TEST_F(AnalyticsManagerTest, EventsAreCompletedInPlaceWithGlobalsAndTheScreen) {
  // With a delay of 0 the vendor has answered by the time Initialize returns, so the calls below
  // go straight through without a frame.
  auto manager = MakeManager(0, true);
  (void)manager.Initialize(2.0F);
  manager.PushParameter("region", std::string("eu"));
  manager.PushParameter("tier", 1);
  // A second push of the same key replaces the value, so one "tier" with 2 remains.
  manager.PushParameter("tier", 2);

  Parameters noScreen{{"tier", 7}};
  manager.LogEvent("empty_stack", noScreen);
  // The caller's own map is filled in. Its own "tier" of 7 wins over the global 2, and no screen
  // is added because the stack is empty.
  EXPECT_EQ(noScreen, (Parameters{{"tier", 7}, {"region", std::string("eu")}}));

  manager.PushScreen("menu");
  Parameters ownScreen{{"screen", std::string("mine")}};
  manager.LogEvent("own_screen", ownScreen);
  // The same rule holds for the screen: "mine" stays although "menu" is on top.
  EXPECT_EQ(ownScreen, (Parameters{{"screen", std::string("mine")}, {"region", std::string("eu")}, {"tier", 2}}));

  EXPECT_TRUE(manager.PopParameter("region"));
  EXPECT_FALSE(manager.PopParameter("region"));
  manager.LogAdRevenue(AdNetwork::Ironwell, "net", 1.0, "USD", AdFormat::Banner, "unit");
  EXPECT_EQ(calls_.back(), "revenue net 1 unit tier=2") << "globals as extras, never the screen";
}

TEST_F(AnalyticsManagerTest, PopScreenLogsTheNewTopOrNothing) {
  auto manager = MakeManager(0, true);
  (void)manager.Initialize(2.0F);
  // On an empty stack a pop returns false and sends nothing to the vendor.
  EXPECT_FALSE(manager.PopScreen());
  EXPECT_TRUE(calls_.empty());
  manager.PushScreen("a");
  manager.PushScreen("b");
  EXPECT_TRUE(manager.PopScreen());
  EXPECT_TRUE(manager.PopScreen());
  EXPECT_FALSE(manager.PopScreen());
  // Popping "b" logs "a" again as the new top. Popping the last screen still succeeds and is
  // logged as a screen without a name.
  EXPECT_EQ(calls_, (std::vector<std::string>{"screen a", "screen b", "screen a", "screen <null>"}));
}

struct RewardEvent final : IAnalyticsEvent {
  std::string Name() const override { return "reward"; }
  std::vector<AnalyticsParameter> AnalyticsParameters() const override {
    // An explicit first name wins over the second, so "kind" is sent as "kind_name"; with no
    // explicit name the second is used. The last entry is also named "amount", so its 9 replaces
    // the earlier 5.
    return {{std::nullopt, "amount", amount}, {"kind_name", "kind", kind}, {"amount", "again", std::int64_t{9}}};
  }
  std::int32_t amount = 5;
  std::string kind = "gold";
};

TEST_F(AnalyticsManagerTest, EventObjectsNameTheirParameters) {
  auto manager = MakeManager(0, true);
  (void)manager.Initialize(2.0F);
  manager.LogEvent(RewardEvent{});
  EXPECT_EQ(calls_, (std::vector<std::string>{"event reward amount=9 kind_name=gold"}));
}

TEST_F(AnalyticsManagerTest, AFailingQueuedCallIsLoggedAndTheReplayGoesOn) {
  auto manager = MakeManager(1000, true);
  (void)manager.Initialize(2.0F);
  // All five calls are queued, as the vendor answers only after 1 s. The two that throw during the
  // replay are logged, and the ones behind them must still arrive.
  manager.LogEvent("before");
  manager.LogEvent("throws");
  manager.LogEvent("between");
  manager.LogEvent("throws_other");
  manager.LogEvent("after");
  frames_.Advance(1.1);
  EXPECT_EQ(calls_, (std::vector<std::string>{"event before", "event between", "event after"}));
  EXPECT_TRUE(log_.Sink().Contains("unsupported value"));
  EXPECT_TRUE(log_.Sink().Contains("unknown kind"));
}

TEST_F(AnalyticsManagerTest, TheQueueOfAVendorThatNeverAnswersIsBounded) {
  // The clock is not advanced in this test, so the answer due after 600 s does not come.
  auto manager = MakeManager(600'000, true);
  (void)manager.Initialize(2.0F);
  // The loop includes the limit itself and so makes one call more than the queue holds, which
  // forces exactly one drop.
  for (std::size_t call = 0; call <= Internal::BaseAnalyticsManager::kMaxPendingActions; ++call) {
    manager.LogEvent("e" + std::to_string(call));
  }
  EXPECT_EQ(log_.Sink().Count("dropping the oldest"), 1U);
}

TEST_F(AnalyticsManagerTest, TheFanOutSharesOneMapAndAsksEveryItemToPop) {
  std::vector<std::string> otherCalls;
  auto first = std::make_shared<Internal::BaseAnalyticsManager>(std::make_unique<RecordingBridge>(0, true, calls_));
  auto second = std::make_shared<Internal::BaseAnalyticsManager>(std::make_unique<RecordingBridge>(3000, true, otherCalls));
  MultiAnalyticsManager multi({first, second});
  const auto start = multi.Initialize(2.0F);
  EXPECT_FALSE(start.IsDone());

  first->PushParameter("only_first", 1);
  first->PushScreen("first_only");
  Parameters shared;
  multi.LogEvent("e", shared);
  // The first manager completes the map with its own global and screen, and the same map then goes
  // on to the second, which has neither.
  EXPECT_EQ(shared, (Parameters{{"only_first", 1}, {"screen", std::string("first_only")}}));
  EXPECT_EQ(otherCalls.size(), 0U);

  // One item that popped is enough for true. Both stacks are empty after this, so the next pop
  // gives false.
  EXPECT_TRUE(multi.PopScreen()) << "the first item popped";
  EXPECT_FALSE(multi.PopScreen());
  frames_.Advance(2.1);
  // The second vendor needs 3 s, so this start ended at the 2 s limit. Its queued event is
  // delivered once 3.1 s have passed, with the parameters that came from the first manager.
  EXPECT_TRUE(start.IsDone());
  frames_.Advance(1.0);
  EXPECT_EQ(otherCalls, (std::vector<std::string>{"event e only_first=1 screen=first_only"}));
}

TEST_F(AnalyticsManagerTest, TheShellVendorWritesItsLineFormats) {
  ShellAnalyticsManager manager;
  (void)manager.Initialize(2.0F);
  manager.PushScreen("menu");
  // The expected line shows the text forms: a bool is written as "True", a float without trailing
  // zeros, and the screen is added as a last pair.
  manager.LogEvent("tap", Parameters{{"button", std::string("play")}, {"on", true}, {"ratio", 1.5F}});
  manager.LogAdRevenue(AdNetwork::Adwave, "LocalTestNetwork", 0.0125, "USD", AdFormat::AppOpen, "unit");
  manager.PopScreen();
  const auto records = log_.Sink().Records();
  // An exact count, so the start itself must not log a line.
  ASSERT_EQ(records.size(), 4U);
  EXPECT_EQ(records[0].text, "screen=menu");
  EXPECT_EQ(records[1].text, "[tap] [button=play] [on=True] [ratio=1.5] [screen=menu]");
  EXPECT_EQ(records[2].text, "[network=LocalTestNetwork] revenue=0.0125 format=AppOpen");
  // Popping the only screen leaves no name, which the shell writes as nothing after the equals
  // sign.
  EXPECT_EQ(records[3].text, "screen=");
}

}  // namespace
}  // namespace Omberlyn
