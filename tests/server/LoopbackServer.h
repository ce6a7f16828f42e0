// Test helpers: a game server on an ephemeral loopback port and clients that record their events.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "server/GameServer.h"
#include "stage/net/Client.h"
#include "Varnhold/Pvp/OnlineSettings.h"
#include "Varnhold/Pvp/RoomField.h"

namespace server {

// Port 0 lets the system choose a free port, so servers in one process or in parallel test runs do
// not collide. The chosen number is known only after the start, through Ports().
inline ServerConfig LoopbackConfig(bool testMode = false) {
  ServerConfig config;
  config.ports = {0};
  config.bindAddress = "127.0.0.1";
  config.threads = 2;
  config.testMode = testMode;
  return config;
}

// Starts the server in its constructor, so the port can be read as soon as the object exists. A
// failed start is recorded as a test failure, but the constructor still completes.
class LoopbackServer {
 public:
  explicit LoopbackServer(ServerConfig config = LoopbackConfig()) : server_(std::move(config)) {
    const auto started = server_.Start();
    EXPECT_TRUE(started) << started.Error();
  }
  // LoopbackConfig asks for a single port, so the first is the one to use.
  [[nodiscard]] std::uint16_t Port() const { return server_.Ports().front(); }
  [[nodiscard]] GameServer& Server() { return server_; }

 private:
  GameServer server_;
};

// A client with every event it received, in order.
struct TestPlayer {
  stage::net::Client client;
  std::vector<stage::net::NetEvent> events;

  TestPlayer() {
    using stage::net::NetEventType;
    // Walks the event types by number, which relies on their values running without gaps from 0
    // and on PingPong being the last. A type placed after it would go unrecorded.
    for (int type = 0; type <= static_cast<int>(NetEventType::PingPong); ++type) {
      // The listener captures this, so a TestPlayer must stay at the address where it was built.
      client.AddEventListener(static_cast<NetEventType>(type),
                              [this](const stage::net::NetEvent& event) { events.push_back(event); });
    }
  }

  // Searches from the newest event back; an empty cmd matches any. The pointer leads into events
  // and can dangle once another event is recorded, so use it before the next ProcessEvents.
  [[nodiscard]] const stage::net::NetEvent* Last(stage::net::NetEventType type, const std::string& cmd = {}) const {
    for (auto it = events.rbegin(); it != events.rend(); ++it) {
      if (it->type == type && (cmd.empty() || it->cmd == cmd)) {
        return &*it;
      }
    }
    return nullptr;
  }
  [[nodiscard]] int Count(stage::net::NetEventType type, const std::string& cmd = {}) const {
    int count = 0;
    for (const auto& event : events) {
      // The conditional covers the whole test: an event adds 1 if the type matches and cmd is
      // either empty or equal.
      count += event.type == type && (cmd.empty() || event.cmd == cmd) ? 1 : 0;
    }
    return count;
  }
};

// Pumps the players until the condition holds; fails the test after a generous real-time limit
// (loopback answers in well under a millisecond; the limit only guards against a hang).
inline bool PumpUntil(std::initializer_list<TestPlayer*> players, const std::function<bool()>& done,
                      std::chrono::milliseconds limit = std::chrono::milliseconds(5000)) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  // Every pass handles the events of all players first and checks the condition afterwards, so
  // done() sees fresh state. Running out of time only returns false; the caller has to assert on
  // the result.
  while (std::chrono::steady_clock::now() < deadline) {
    for (TestPlayer* player : players) {
      player->client.ProcessEvents();
    }
    if (done()) {
      return true;
    }
    std::this_thread::yield();
  }
  return false;
}

// The name is passed twice, as the login's own name and as PLAYER_NAME among the parameters. A
// test can hand in another code to replace the default one.
inline stage::net::LoginRequest NamedLogin(const std::string& name,
                                           std::string code = std::string(Varnhold::Pvp::kDefaultLoginCode)) {
  using Varnhold::Pvp::RoomField;
  stage::net::TypedObject params;
  params.PutUtfString(RoomField::PLAYER_NAME, name).PutInt(RoomField::LOGIN_TYPE, 1).PutUtfString(RoomField::LOGIN_CODE,
                                                                                                    std::move(code));
  return {name, "", std::string(Varnhold::Pvp::kZoneName), std::move(params)};
}

// Sends an empty name and no parameters, so several players can use the same request side by side.
inline stage::net::LoginRequest AnonymousLogin() { return {"", "", std::string(Varnhold::Pvp::kZoneName), {}}; }

// Connects and waits for the connection; true on success.
inline bool ConnectTo(TestPlayer& player, std::uint16_t port) {
  // A Connection event also arrives when connecting fails, so the wait ends either way and
  // IsConnected decides. Use it on a new player: an earlier Connection event in the record would
  // end the wait at once.
  player.client.Connect({"127.0.0.1", port, std::string(Varnhold::Pvp::kZoneName)});
  return PumpUntil({&player}, [&] { return player.Last(stage::net::NetEventType::Connection) != nullptr; }) &&
         player.client.IsConnected();
}

}  // namespace server
