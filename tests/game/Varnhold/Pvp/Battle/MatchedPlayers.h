// Two players matched into one game room by a game server on loopback: this device's client is
// the shared connection of the game, the opponent a test client that records what reaches it.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Varnhold/Pvp/Lobby/ServerConnection.h"
#include "Varnhold/Pvp/RoomCommand.h"
#include "Varnhold/Pvp/RoomField.h"
#include "server/LoopbackServer.h"

namespace Varnhold::Pvp::Testing {

class MatchedPlayers {
 public:
  MatchedPlayers() = default;
  MatchedPlayers(const MatchedPlayers&) = delete;
  MatchedPlayers& operator=(const MatchedPlayers&) = delete;
  ~MatchedPlayers() { ServerConnection::SetConnection(nullptr); }

  // Logs both in and matches them, the own player as the room's first player or its second; the
  // own client becomes the shared one.
  void Match(bool ownFirst = true, const std::string& ownName = "Ann", const std::string& otherName = "Bob") {
    auto own = std::make_unique<stage::net::Client>();
    own->Connect({"127.0.0.1", server_.Port(), std::string(kZoneName)});
    ServerConnection::SetConnection(std::move(own));
    ASSERT_TRUE(PumpUntil([] { return Own().IsConnected(); }));
    ASSERT_TRUE(server::ConnectTo(opponent, server_.Port()));
    Own().Send(server::NamedLogin(ownName));
    opponent.client.Send(server::NamedLogin(otherName));
    ASSERT_TRUE(PumpUntil([this] { return InLobby(Own()) && InLobby(opponent.client); }));
    stage::net::Client& first = ownFirst ? Own() : opponent.client;
    // The one who waits first is the room's first player.
    QuickPlay(first);
    Settle(first);
    QuickPlay(ownFirst ? opponent.client : Own());
    ASSERT_TRUE(PumpUntil([this] { return InFullGameRoom(Own()) && InFullGameRoom(opponent.client); }));
  }

  [[nodiscard]] static stage::net::Client& Own() { return *ServerConnection::Connection(); }
  [[nodiscard]] std::int32_t OwnId() const { return Own().MySelf()->id; }
  [[nodiscard]] std::int32_t OpponentId() const { return opponent.client.MySelf()->id; }

  // Pumps both clients (and the game's frames through `frame`) until the condition holds.
  bool PumpUntil(const std::function<bool()>& done, const std::function<void()>& frame = nullptr) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (std::chrono::steady_clock::now() < deadline) {
      if (frame) {
        frame();
      } else if (stage::net::Client* own = ServerConnection::Connection()) {
        own->ProcessEvents();
      }
      opponent.client.ProcessEvents();
      if (done()) return true;
      std::this_thread::yield();
    }
    return false;
  }

  // The opponent's last message of that command, or null.
  [[nodiscard]] const stage::net::NetEvent* Received(std::string_view cmd) const {
    return opponent.Last(stage::net::NetEventType::ExtensionResponse, std::string(cmd));
  }
  void SendFromOpponent(std::string_view cmd, stage::net::TypedObject params = {}) {
    opponent.client.Send(stage::net::ExtensionRequest{std::string(cmd), std::move(params), opponent.client.LastJoinedRoom()});
  }

  server::LoopbackServer& Server() { return server_; }
  server::TestPlayer opponent;

 private:
  static bool InLobby(const stage::net::Client& client) {
    return client.LastJoinedRoom() && client.LastJoinedRoom()->name == kLobbyRoomName;
  }
  static bool InFullGameRoom(const stage::net::Client& client) {
    return client.LastJoinedRoom() && client.LastJoinedRoom()->isGame && client.LastJoinedRoom()->UserList().size() == 2;
  }
  // Until the server has handled all the client sent: it answers a session in order, so a
  // ping's answer comes after the rest.
  void Settle(stage::net::Client& client) {
    bool answered = false;
    const auto id = client.AddEventListener(stage::net::NetEventType::PingPong,
                                            [&answered](const stage::net::NetEvent&) { answered = true; });
    client.EnableLagMonitor(true, 1000.0);
    EXPECT_TRUE(PumpUntil([&answered] { return answered; }));
    client.EnableLagMonitor(false);
    client.RemoveEventListener(stage::net::NetEventType::PingPong, id);
  }
  static void QuickPlay(stage::net::Client& client) {
    stage::net::TypedObject params;
    params.PutInt(RoomField::CP, 17).PutInt(RoomField::VERSION_CODE, 1);
    client.Send(stage::net::ExtensionRequest{std::string(RoomCommand::QUICK_PLAY), params, nullptr});
  }

  server::LoopbackServer server_;
};

}  // namespace Varnhold::Pvp::Testing
