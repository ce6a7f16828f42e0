// Random and mutated frames against the zone, and garbage and abrupt disconnects against the
// real server: nothing crashes, nothing leaks (sanitizer build), honest players keep playing.
#include <gtest/gtest.h>

#include <asio/connect.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include "FrameFuzzer.h"
#include "ZoneFuzz.h"
#include "LoopbackServer.h"
#include "server/Zone.h"
#include "stage/base/Log.h"
#include "stage/net/Frame.h"
#include "stage/net/TypedObjectCodec.h"
#include "Varnhold/Pvp/RoomCommand.h"

namespace server {
namespace {

using stage::net::NetEventType;

TEST(FuzzTest, ZoneSurvivesRandomAndMutatedFrames) {
  // Runs once per mode, each with its own fixed seed, so a failing run can be repeated. Each pass
  // builds a new zone, and the counts below start from nothing.
  for (const bool testMode : {false, true}) {
    Zone zone(LoopbackConfig(testMode));
    EXPECT_GT(FuzzZone(zone, testMode ? 11 : 7, 20000), 5000U);
    EXPECT_EQ(zone.SessionCount(), 0U);
    EXPECT_EQ(zone.UserCount(), 0U);
    // Only the lobby room is left once every fuzzing session is gone.
    EXPECT_EQ(zone.RoomCount(), 1U);
  }
}

// Runs one real server with tight limits and keeps two logged-in players on it through every test.
// Each test misbehaves on other connections and then checks that these two still get answers.
class ServerFaultsTest : public ::testing::Test {
 protected:
  ServerFaultsTest() : server_([] {
    ServerConfig config = LoopbackConfig(true);
    // Low enough for the 5000-byte frame below to break it.
    config.maxFrameBytes = 4096;
    config.messagesPerSecond = 50;
    // A client may send 100 messages at once and 50 a second after that, which the 500 pings of
    // the flood test exceed by far.
    config.messageBurst = 100;
    return config;
  }()) {}

  // Two honest players in one room; the checks ask them for a fresh round trip.
  void SetUp() override {
    for (TestPlayer* player : {&honestA_, &honestB_}) {
      ASSERT_TRUE(ConnectTo(*player, server_.Port()));
      player->client.Send(AnonymousLogin());
    }
    // Login is complete once MySelf is set. A fatal failure here keeps the test body from running.
    ASSERT_TRUE(PumpUntil({&honestA_, &honestB_}, [&] { return honestA_.client.MySelf() && honestB_.client.MySelf(); }));
  }

  void ExpectHonestPlayersServed() {
    for (TestPlayer* player : {&honestA_, &honestB_}) {
      // Counted first, so that answers from earlier checks cannot satisfy the wait below.
      const int before = player->Count(NetEventType::PingPong);
      // Switching the monitor off and on again starts it anew, so a new ping goes out even if it
      // was already running.
      player->client.EnableLagMonitor(false);
      player->client.EnableLagMonitor(true, 1000.0);
      EXPECT_TRUE(PumpUntil({player}, [&] { return player->Count(NetEventType::PingPong) > before; }));
      EXPECT_TRUE(player->client.IsConnected());
    }
  }

  // Sends raw bytes on a new connection and answers whether the server then closed it.
  bool ClosedAfter(const std::string& bytes) {
    asio::io_context context;
    asio::ip::tcp::socket socket(context);
    socket.connect({asio::ip::make_address("127.0.0.1"), server_.Port()});
    asio::error_code error;
    asio::write(socket, asio::buffer(bytes), error);
    std::array<char, 4096> buffer{};
    // Whatever the server sends is read and dropped; only the end of the connection leaves the
    // loop. There is no time limit, so the call blocks for as long as the server keeps the
    // connection open.
    while (!error) {
      socket.read_some(asio::buffer(buffer), error);
    }
    // An orderly close shows up as eof. A server that closes with some of the sent bytes still
    // unread can cause a reset, which counts as closed too.
    return error == asio::error::eof || error == asio::error::connection_reset;
  }

  // Sends raw bytes on a new connection and drops it at once.
  void SendAndVanish(const std::string& bytes) {
    asio::io_context context;
    asio::ip::tcp::socket socket(context);
    socket.connect({asio::ip::make_address("127.0.0.1"), server_.Port()});
    asio::error_code error;
    // The error is deliberately not examined: the server may hang up during the write, and the
    // socket closes on return either way.
    asio::write(socket, asio::buffer(bytes), error);
  }

  stage::ScopedLogCapture log_;
  LoopbackServer server_;
  TestPlayer honestA_;
  TestPlayer honestB_;
};

TEST_F(ServerFaultsTest, BadFramesCloseOnlyTheirOwnSession) {
  const std::string oversized = stage::net::FramePayload(std::string(5000, 'x'));
  // Only the first 8 bytes are sent. The server has to reject the announced 5000 bytes from the
  // prefix, without waiting for a body that will not come.
  EXPECT_TRUE(ClosedAfter(oversized.substr(0, 8)));
  // The length is right here and the content is not, so this takes the decoding path and not the
  // size check.
  EXPECT_TRUE(ClosedAfter(stage::net::FramePayload("\x81\xc1\xc1")));
  EXPECT_TRUE(ClosedAfter(std::string(4, '\0')));
  EXPECT_TRUE(log_.Sink().Contains("closed: malformed frame: frame of 5000 bytes exceeds the limit of 4096"));
  EXPECT_TRUE(log_.Sink().Contains("closed: malformed frame: undecodable payload"));
  ExpectHonestPlayersServed();
}

TEST_F(ServerFaultsTest, AFloodingClientIsDisconnected) {
  stage::net::TypedObject ping;
  ping.PutInt(stage::net::wire::kKind, static_cast<std::int32_t>(stage::net::wire::Kind::Ping));
  std::string flood;
  // All 500 frames go out in one write. At 50 a second, the 400 beyond the burst would need 8
  // seconds to be allowed.
  for (int i = 0; i < 500; ++i) {
    flood += stage::net::EncodeFrame(ping);
  }
  EXPECT_TRUE(ClosedAfter(flood));
  EXPECT_TRUE(log_.Sink().Contains("closed: message rate exceeded"));
  // The limit must count per session: the flood may not use up what the honest players are
  // allowed.
  ExpectHonestPlayersServed();
}

TEST_F(ServerFaultsTest, GarbageAndAbruptDisconnectsLeaveTheServerServing) {
  FrameFuzzer fuzzer(3);
  // 200 connections with 5 frames each. Good and bad frames are joined in one stream, so a bad one
  // can also spoil the reading of those behind it.
  for (int i = 0; i < 200; ++i) {
    std::string bytes;
    for (int j = 0; j < 5; ++j) {
      bytes += fuzzer.NextFrame();
    }
    SendAndVanish(bytes);
  }
  // Players that log in, queue and create rooms, then vanish without a word.
  std::vector<std::unique_ptr<TestPlayer>> vanishing(40);
  for (std::size_t i = 0; i < vanishing.size(); ++i) {
    // Held by pointer because a TestPlayer's listeners capture its address, so it must not move.
    vanishing[i] = std::make_unique<TestPlayer>();
    ASSERT_TRUE(ConnectTo(*vanishing[i], server_.Port()));
    // Even numbers log in by name, P0, P2 and so on, and odd ones anonymously, so both kinds of
    // session are dropped.
    vanishing[i]->client.Send(i % 2 == 0 ? NamedLogin("P" + std::to_string(i)) : AnonymousLogin());
    ASSERT_TRUE(PumpUntil({vanishing[i].get()}, [&] { return vanishing[i]->client.MySelf().has_value(); }));
    // Neither this request nor the room creation is waited for, so the players can vanish with
    // both still under way.
    vanishing[i]->client.Send(stage::net::ExtensionRequest{"QUICK_PLAY", {}, nullptr});
    stage::net::CreateRoomRequest create;
    create.settings = {.name = "Room" + std::to_string(i), .groupId = "games", .isGame = true, .maxUsers = 2,
                       .extensionId = std::string(Varnhold::Pvp::kExtensionId),
                       .extensionClass = std::string(Varnhold::Pvp::kExtensionClass)};
    create.autoJoin = true;
    vanishing[i]->client.Send(create);
  }
  // Destroys all 40 clients at once, with no logout sent.
  vanishing.clear();
  // The server notices lost connections in its own time, so the test waits until only the two
  // honest sessions are left before it counts rooms.
  ASSERT_TRUE(PumpUntil({&honestA_, &honestB_}, [&] { return server_.Server().GetZone().SessionCount() == 2; }));
  EXPECT_EQ(server_.Server().GetZone().RoomCount(), 1U);
  ExpectHonestPlayersServed();
}

}  // namespace
}  // namespace server
