// The latency read-out: the label and its colour per measurement, and the report at the end.
#include "Varnhold/Pvp/Battle/PingText.h"

#include <gtest/gtest.h>

#include "Varnhold/Pvp/Lobby/ServerConnection.h"
#include "game/Varnhold/Analytics/AnalyticsFixture.h"
#include "server/LoopbackServer.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"

namespace Varnhold::Pvp {
namespace {

using Analytics::AnalyticParameter;
using Analytics::Testing::RecordedEvent;

constexpr stage::Color kGood{0.0F, 1.0F, 0.0F, 1.0F};
constexpr stage::Color kMedium{1.0F, 0.7F, 0.0F, 1.0F};
constexpr stage::Color kPoor{1.0F, 0.0F, 0.0F, 1.0F};

class PingTextTest : public Analytics::Testing::AnalyticsFixture {
 protected:
  // The colours are set before the tick, so the label has them by its first frame. Each call
  // points text_ at the newest label, and the checks that follow a second call no longer see the
  // first one.
  PingText& Label(std::vector<stage::Color> colors) {
    stage::Object& object = stage::Object::Create("PingText");
    text_ = &object.AddComponent<stage::Text>();
    auto& ping = object.AddComponent<PingText>();
    ping.pingColor = std::move(colors);
    engine_->Tick(0.0);
    return ping;
  }
  // The report belongs to the end of the label's life; the tick lets the destruction go through
  // before a test looks at the recorded events.
  void End(PingText& ping) {
    ping.GetObject().Destroy();
    engine_->Tick(0.0);
  }

  std::unique_ptr<stage::Engine> engine_ = std::make_unique<stage::Engine>();
  stage::Text* text_ = nullptr;
};

TEST_F(PingTextTest, EachLagIsShownInItsColourAndTheBattleReportsMinMaxAndAverage) {
  PingText& ping = Label({kGood, kMedium, kPoor});
  // The largest lag stands in the middle, so a maximum that merely kept the last sample would
  // fail. The average is (40 + 160 + 100) / 3 = 100.
  const std::vector<std::pair<std::int32_t, stage::Color>> lags{{40, kGood}, {160, kPoor}, {100, kMedium}};
  for (const auto& [lag, color] : lags) {
    ping.OnPingPong(lag);
    EXPECT_EQ(text_->GetText(), std::to_string(lag) + "ms");
    EXPECT_EQ(text_->GetColor(), color) << lag;
  }
  End(ping);
  ASSERT_EQ(analytics_->events.size(), 1U);
  EXPECT_EQ(analytics_->events[0],
            (RecordedEvent{"track_latency",
                           {{"min_latency", AnalyticParameter(40)}, {"max_latency", AnalyticParameter(160)},
                            {"average_latency", AnalyticParameter(100)}}}));
}

TEST_F(PingTextTest, ShortColourListsCapTheIndexAndAnEmptyOneLeavesTheLabel) {
  PingText& two = Label({kGood, kMedium});
  // With three colours a lag this high would take the third; with two the index is capped at the
  // last one, which is kMedium.
  two.OnPingPong(200);
  EXPECT_EQ(text_->GetColor(), kMedium);
  PingText& none = Label({});
  // With no colours to choose from, the label must keep whatever colour it had. One is set by hand
  // so that the check can tell it from a default.
  text_->SetColor(kPoor);
  none.OnPingPong(10);
  EXPECT_EQ(text_->GetText(), "10ms");
  EXPECT_EQ(text_->GetColor(), kPoor);
}

TEST_F(PingTextTest, TheMonitorRunsWhileTheLabelLivesAndNoSampleMeansNoReport) {
  server::LoopbackServer server;
  // The shared client is in place before the label is made, because the label switches on the lag
  // monitor of that client and switches it off again at its end.
  ServerConnection::SetConnection(std::make_unique<stage::net::Client>());
  stage::net::Client& client = *ServerConnection::Connection();
  client.Connect({"127.0.0.1", server.Port(), "BasicExamples"});
  PingText& ping = Label({kGood});
  EXPECT_TRUE(client.Lag().IsRunning());
  End(ping);
  EXPECT_FALSE(client.Lag().IsRunning());
  // The label ended without a single measurement, so there is no minimum, maximum or average to
  // send.
  EXPECT_TRUE(analytics_->events.empty());
}

}  // namespace
}  // namespace Varnhold::Pvp
