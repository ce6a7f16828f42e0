// The zone's time-outs, driven directly with a virtual time line.
#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "RecordingPeer.h"
#include "server/ServerMessages.h"
#include "server/Zone.h"
#include "Varnhold/Pvp/RoomCommand.h"

namespace server {
namespace {

using stage::net::TypedObject;
namespace wire = stage::net::wire;
using Varnhold::Pvp::RoomCommand;
using Varnhold::Pvp::RoomField;

// Calls the zone without sockets or waiting: the time is just the number passed to each call, so
// an hour passes in one line. Nothing expires by itself; a time-out takes effect when Sweep() is
// called with a late enough time.
class ZoneTimeoutTest : public ::testing::Test {
 protected:
  // The message as a session would hand it over after reading its frame.
  static IncomingMessage Incoming(const TypedObject& message) {
    return IncomingMessage::Decode(stage::net::EncodeTypedObject(message)).Value();
  }

  std::shared_ptr<RecordingPeer> Connect(double now) {
    // Ids count up from 1, so every peer in a test has its own.
    auto peer = std::make_shared<RecordingPeer>(nextPeer_++);
    zone_.OnConnect(peer, now);
    return peer;
  }

  void Login(RecordingPeer& peer, const std::string& name, double now) {
    TypedObject login = Envelope(wire::Kind::Login);
    login.PutUtfString(wire::kZone, std::string(Varnhold::Pvp::kZoneName)).PutUtfString(wire::kUserName, name);
    // An empty name stands for an anonymous login and carries no parameters. A named one takes
    // them from NamedLogin(), as the real client would send them.
    if (!name.empty()) {
      login.PutObject(wire::kParams, NamedLogin(name).params);
    }
    zone_.OnMessage(peer, Incoming(login), now);
  }

  void Extension(RecordingPeer& peer, std::string_view cmd, std::optional<std::int32_t> roomId, double now) {
    TypedObject message = Envelope(wire::Kind::Extension);
    message.PutUtfString(wire::kCommand, std::string(cmd))
        .PutObject(wire::kParams, TypedObject().PutInt(RoomField::VERSION_CODE, 1));
    // Without a room id the field is left out entirely, which is how a request to the zone, such
    // as quick play, is sent.
    if (roomId) {
      message.PutInt(wire::kRoomId, *roomId);
    }
    zone_.OnMessage(peer, Incoming(message), now);
  }

  // The id of the last game room the peer was told it joined.
  static std::int32_t GameRoomOf(const RecordingPeer& peer) {
    // Later joins overwrite the value, so the last game room wins. A result of 0 means no game
    // room was joined, which callers check before using it.
    std::int32_t id = 0;
    for (const auto& message : peer.Messages()) {
      const TypedObject* room = message.GetObject(wire::kRoom);
      // The kind is tested first because room is null for messages that carry no room; && then
      // keeps it from being dereferenced.
      if (message.GetInt(wire::kKind) == static_cast<std::int32_t>(wire::Kind::RoomJoin) &&
          room->GetBool(wire::kIsGame) == true) {
        id = room->GetInt(wire::kRoomId).value();
      }
    }
    return id;
  }

  // Two named players matched by quick play at time 0; answers their game room's id.
  std::int32_t Match() {
    for (auto* peer : {&ann_, &bob_}) {
      *peer = Connect(0.0);
      // The peer has just been stored, so the comparison is true in the first round and false in
      // the second. Ann is therefore queued first and Bob's request completes the match.
      Login(**peer, *peer == ann_ ? "Ann" : "Bob", 0.0);
      Extension(**peer, RoomCommand::QUICK_PLAY, std::nullopt, 0.0);
    }
    return GameRoomOf(*ann_);
  }

  Zone zone_{LoopbackConfig()};
  std::shared_ptr<RecordingPeer> ann_;
  std::shared_ptr<RecordingPeer> bob_;
  std::uint64_t nextPeer_ = 1;
};

TEST_F(ZoneTimeoutTest, AnonymousProbesAreDroppedWhenIdle) {
  auto probe = Connect(0.0);
  Login(*probe, "", 0.0);
  // The two sweeps enclose the limit: 14 seconds of idling is allowed and 15.5 is not.
  zone_.Sweep(14.0);
  EXPECT_FALSE(probe->Closed());
  zone_.Sweep(15.5);
  EXPECT_TRUE(probe->Closed());
}

TEST_F(ZoneTimeoutTest, NamedPlayersWaitingInTheLobbyAreKept) {
  auto player = Connect(0.0);
  Login(*player, "Ann", 0.0);
  Extension(*player, RoomCommand::QUICK_PLAY, std::nullopt, 0.0);
  // Even an hour of silence is accepted from a named player in the queue, where a probe would have
  // been closed long before.
  zone_.Sweep(3600.0);
  EXPECT_FALSE(player->Closed());
}

TEST_F(ZoneTimeoutTest, SessionsThatNeverLogInAreClosed) {
  auto silent = Connect(0.0);
  zone_.Sweep(599.0);
  EXPECT_FALSE(silent->Closed());
  zone_.Sweep(601.0);
  EXPECT_TRUE(silent->Closed());
}

TEST_F(ZoneTimeoutTest, AMatchThatDoesNotGetReadyIsDissolvedBackToTheLobby) {
  const std::int32_t room = Match();
  ASSERT_NE(room, 0);
  // Only Ann gets ready, so the match still lacks Bob and her message does not save it.
  Extension(*ann_, RoomCommand::READY_LOBBY, room, 2.0);
  zone_.Sweep(15.0);
  // The two rooms are the lobby and the game room. After the match is dissolved only the lobby is
  // left.
  EXPECT_EQ(zone_.RoomCount(), 2U);
  zone_.Sweep(16.5);
  EXPECT_EQ(zone_.RoomCount(), 1U);
  for (const auto* peer : {ann_.get(), bob_.get()}) {
    const auto messages = peer->Messages();
    // The return to the lobby must be the last thing each player hears, including Ann, who was
    // ready.
    EXPECT_EQ(messages.back().GetInt(wire::kKind), static_cast<std::int32_t>(wire::Kind::RoomJoin));
    EXPECT_EQ(messages.back().GetObject(wire::kRoom)->GetUtfString(wire::kName), Varnhold::Pvp::kLobbyRoomName);
  }
}

TEST_F(ZoneTimeoutTest, ASilentPlayerInAStartedBattleCountsAsGone) {
  const std::int32_t room = Match();
  for (const std::string_view cmd : {RoomCommand::READY_LOBBY, RoomCommand::READY_GAME_SCENE}) {
    Extension(*ann_, cmd, room, 1.0);
    Extension(*bob_, cmd, room, 1.0);
  }
  Extension(*ann_, "PING_PVP", room, 10.0);
  // Bob was last heard at 1.0 and has been silent for 10.5 seconds. Ann's message at 10.0 leaves
  // her only 1.5, so she stays.
  zone_.Sweep(11.5);
  EXPECT_FALSE(ann_->Closed());
  EXPECT_TRUE(bob_->Closed());
  // A recording peer does not report its own closing, so the test does it in the session's place.
  // Ann must then be told exactly once that Bob is gone.
  zone_.OnDisconnect(*bob_);
  EXPECT_EQ(ann_->Count(wire::Kind::UserExitRoom), 1);
}

}  // namespace
}  // namespace server
