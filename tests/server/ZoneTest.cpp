// Two clients through the real server on loopback: login, lobby, quick play, the battle's
// handshake, spawns, relays, leaving and logging in again.
#include "server/Zone.h"

#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "Varnhold/Pvp/RoomCommand.h"

namespace server {
namespace {

using stage::net::ExtensionRequest;
using stage::net::NetEventType;
using stage::net::TypedObject;
using Varnhold::Pvp::RoomCommand;
using Varnhold::Pvp::RoomField;

// The command constants are string views, which do not convert to std::string implicitly.
std::string Cmd(std::string_view cmd) { return std::string(cmd); }

// Each test gets a fresh server with the default configuration, outside test mode, and two clients
// that are not yet connected. The helpers that use ASSERT return void because the macro requires
// it, and a failed ASSERT ends the helper, not the test that called it.
class ZoneTest : public ::testing::Test {
 protected:
  void LogInToLobby(TestPlayer& player, const std::string& name) {
    ASSERT_TRUE(ConnectTo(player, server_.Port()));
    player.client.Send(NamedLogin(name));
    // The client sends only a login; the server itself puts a named player in the lobby. Last()
    // also finds older events, so a player that has joined a room before must have its events
    // cleared first for such a wait to mean anything.
    ASSERT_TRUE(PumpUntil({&player}, [&] { return player.Last(NetEventType::RoomJoin) != nullptr; }));
    EXPECT_EQ(player.client.LastJoinedRoom()->name, Varnhold::Pvp::kLobbyRoomName);
  }

  static void QuickPlay(TestPlayer& player) {
    TypedObject params;
    // Only the version decides who is matched in these tests: this helper sends 1 for everyone,
    // and a player sending 2 stays unmatched.
    params.PutInt(RoomField::CP, 17).PutInt(RoomField::VERSION_CODE, 1);
    // The null room sends the request to the zone and not to a room, unlike ToRoom.
    player.client.Send(ExtensionRequest{Cmd(RoomCommand::QUICK_PLAY), params, nullptr});
  }

  // Waits until the server has handled everything the player sent so far: it answers a session's
  // messages in order, so a ping's answer comes after them.
  static void Settle(TestPlayer& player) {
    // Counted before the monitor starts, so an answer left over from earlier does not end the
    // wait. With 2 pongs recorded, only a third one will do.
    const int pongs = player.Count(NetEventType::PingPong);
    player.client.EnableLagMonitor(true, 1000.0);
    ASSERT_TRUE(PumpUntil({&player}, [&] { return player.Count(NetEventType::PingPong) > pongs; }));
    player.client.EnableLagMonitor(false);
  }

  static void ToRoom(TestPlayer& player, std::string_view cmd, TypedObject params = {}) {
    // The target is the room joined last. Before a match that is the lobby and afterwards the game
    // room, so the same call can test both.
    player.client.Send(ExtensionRequest{Cmd(cmd), std::move(params), player.client.LastJoinedRoom()});
  }

  // Both players matched into one game room, "1" and "3" answered.
  void StartBattle() {
    LogInToLobby(ann_, "Ann");
    LogInToLobby(bob_, "Bob");
    QuickPlay(ann_);
    // Ann must be in the queue before Bob asks, because the first one queued becomes player 1.
    // Without this wait the two connections would race and the player numbers would vary from run
    // to run.
    Settle(ann_);
    QuickPlay(bob_);
    ASSERT_TRUE(PumpUntil({&ann_, &bob_}, [&] {
      // Both players already have a joined room, the lobby, so the wait asks for a game room.
      // Ann's user list must also reach two, which shows that Bob's arrival has been told to her.
      return ann_.client.LastJoinedRoom() && ann_.client.LastJoinedRoom()->isGame && bob_.client.LastJoinedRoom() &&
             bob_.client.LastJoinedRoom()->isGame && ann_.client.LastJoinedRoom()->UserList().size() == 2;
    }));
    // First half of the handshake: both players report ready and both must receive "2" before
    // either goes on.
    ToRoom(ann_, RoomCommand::READY_LOBBY);
    ToRoom(bob_, RoomCommand::READY_LOBBY);
    ASSERT_TRUE(PumpUntil({&ann_, &bob_}, [&] {
      return ann_.Last(NetEventType::ExtensionResponse, "2") && bob_.Last(NetEventType::ExtensionResponse, "2");
    }));
    // Second half: the scene is reported ready only after "2", and "4" at both clients means the
    // battle has started. Tests that call StartBattle() can send battle commands straight away.
    ToRoom(ann_, RoomCommand::READY_GAME_SCENE);
    ToRoom(bob_, RoomCommand::READY_GAME_SCENE);
    ASSERT_TRUE(PumpUntil({&ann_, &bob_}, [&] {
      return ann_.Last(NetEventType::ExtensionResponse, "4") && bob_.Last(NetEventType::ExtensionResponse, "4");
    }));
  }

  LoopbackServer server_;
  TestPlayer ann_;
  TestPlayer bob_;
};

TEST_F(ZoneTest, QuickPlayMatchesTwoPlayersIntoOneGameRoom) {
  StartBattle();
  const auto room = ann_.client.LastJoinedRoom();
  // Each client keeps its own room object, so the rooms are compared by id.
  EXPECT_EQ(bob_.client.LastJoinedRoom()->id, room->id);
  EXPECT_EQ(room->maxUsers, 2);
  // In a game room a player is in no other room, and the first queued is player 1.
  EXPECT_EQ(ann_.client.JoinedRooms().size(), 1U);
  EXPECT_EQ(ann_.client.MySelf()->GetPlayerId(*room), 1);
  EXPECT_EQ(bob_.client.MySelf()->GetPlayerId(*bob_.client.LastJoinedRoom()), 2);
  // The names are crossed: each player is told the other's name, not its own.
  EXPECT_EQ(ann_.Last(NetEventType::ExtensionResponse, "2")->params.GetUtfString(RoomField::OPPONENT_NAME), "Bob");
  EXPECT_EQ(bob_.Last(NetEventType::ExtensionResponse, "2")->params.GetUtfString(RoomField::OPPONENT_NAME), "Ann");
  // Two ready messages went in for each step, one per player, yet each client gets a single
  // answer. Answering every ready message separately would give 2 here.
  EXPECT_EQ(ann_.Count(NetEventType::ExtensionResponse, "2"), 1);
  EXPECT_EQ(ann_.Count(NetEventType::ExtensionResponse, "4"), 1);
}

TEST_F(ZoneTest, SpawnIsAnsweredToBothWithTheFactionFlipped) {
  StartBattle();
  TypedObject spawn;
  // The request carries no entity id. The id checked below is therefore given by the server.
  spawn.PutInt(RoomField::ENTITY_TYPE, 2).PutInt(RoomField::FACTION_TYPE, 1).PutFloatArray(RoomField::VECTOR3, {1, 2, 3});
  ToRoom(ann_, RoomCommand::SPAWN_ENTITY, spawn);
  ASSERT_TRUE(PumpUntil({&ann_, &bob_}, [&] {
    return ann_.Last(NetEventType::ExtensionResponse, "5") && bob_.Last(NetEventType::ExtensionResponse, "5");
  }));
  const TypedObject& mine = ann_.Last(NetEventType::ExtensionResponse, "5")->params;
  const TypedObject& theirs = bob_.Last(NetEventType::ExtensionResponse, "5")->params;
  // Each player sees its own side as 1. Ann's spawn for faction 1 comes back to her unchanged and
  // reaches Bob as 2.
  EXPECT_EQ(mine.GetInt(RoomField::FACTION_TYPE), 1);
  EXPECT_EQ(theirs.GetInt(RoomField::FACTION_TYPE), 2);
  // Both clients must know the entity by the same id, or later commands naming it would not refer
  // to the same thing.
  EXPECT_EQ(mine.GetUtfString(RoomField::ENTITY_ID), theirs.GetUtfString(RoomField::ENTITY_ID));
  EXPECT_EQ(mine.GetUtfString(RoomField::ENTITY_ID).value().front(), 's');
  EXPECT_EQ(theirs.GetInt(RoomField::ENTITY_TYPE), 2);
  // The values 1, 2 and 3 are exact as floats, so comparing them with == is reliable.
  EXPECT_EQ(*theirs.GetFloatArray(RoomField::VECTOR3), (std::vector<float>{1, 2, 3}));
}

TEST_F(ZoneTest, InvalidSpawnsAreDropped) {
  StartBattle();
  // Each entry breaks one rule and is otherwise acceptable, so every rule is tested alone. The
  // last two have a valid type and faction but a position with two numbers, or with one that is
  // not a number.
  const std::vector<TypedObject> invalid = {
      TypedObject().PutInt(RoomField::ENTITY_TYPE, 8).PutInt(RoomField::FACTION_TYPE, 1),   // statue
      TypedObject().PutInt(RoomField::ENTITY_TYPE, 99).PutInt(RoomField::FACTION_TYPE, 1),  // unknown kind
      TypedObject().PutInt(RoomField::ENTITY_TYPE, 2).PutInt(RoomField::FACTION_TYPE, 3),   // no such side
      TypedObject().PutInt(RoomField::ENTITY_TYPE, 2).PutInt(RoomField::FACTION_TYPE, 1).PutFloatArray(
          RoomField::VECTOR3, {1, 2}),
      TypedObject().PutInt(RoomField::ENTITY_TYPE, 2).PutInt(RoomField::FACTION_TYPE, 1).PutFloatArray(
          RoomField::VECTOR3, {1, std::numeric_limits<float>::quiet_NaN(), 3}),
  };
  for (const TypedObject& spawn : invalid) {
    ToRoom(ann_, RoomCommand::SPAWN_ENTITY, spawn);
  }
  // A valid spawn sent last marks the end. The server handles one session's messages in order, so
  // once this one is answered the five before it have been dealt with, and a total of 1 shows that
  // none of them was answered.
  ToRoom(ann_, RoomCommand::SPAWN_ENTITY, TypedObject().PutInt(RoomField::ENTITY_TYPE, 3).PutInt(RoomField::FACTION_TYPE, 2));
  ASSERT_TRUE(PumpUntil({&ann_, &bob_}, [&] { return bob_.Last(NetEventType::ExtensionResponse, "5") != nullptr; }));
  EXPECT_EQ(bob_.Count(NetEventType::ExtensionResponse, "5"), 1);
  // Faction 2 was sent only by the valid spawn and is flipped to 1 for Bob, so this is the answer
  // to that spawn. An invalid one with faction 1 would have shown 2.
  EXPECT_EQ(bob_.Last(NetEventType::ExtensionResponse, "5")->params.GetInt(RoomField::FACTION_TYPE), 1);
  // A spawn without a position is valid, and the answer leaves the field out instead of filling in
  // a default.
  EXPECT_FALSE(bob_.Last(NetEventType::ExtensionResponse, "5")->params.ContainsKey(RoomField::VECTOR3));
}

TEST_F(ZoneTest, RoomCommandsAreRelayedToTheOtherPlayerOnly) {
  StartBattle();
  for (const std::string_view cmd : {RoomCommand::CREATE_ENTITY_FROM_CLIENT, RoomCommand::CHANGE_CONTROL_COMMAND,
                                     RoomCommand::SEND_BUNDLE, RoomCommand::SEND_NAME}) {
    TypedObject params;
    // The command's own text travels inside the parameters. Comparing it with the command of the
    // response shows that the parameters arrived with the right message.
    params.PutUtfString(RoomField::COMMAND, Cmd(cmd)).PutInt(RoomField::FACTION_TYPE, 2).PutInt(RoomField::CONTROL_COMMAND_TYPE, 1);
    ToRoom(ann_, cmd, params);
  }
  ToRoom(ann_, "PING_PVP");
  ASSERT_TRUE(PumpUntil({&ann_, &bob_}, [&] { return bob_.Last(NetEventType::ExtensionResponse, "18") != nullptr; }));
  for (const char* cmd : {"6", "7", "17", "18"}) {
    EXPECT_EQ(bob_.Count(NetEventType::ExtensionResponse, cmd), 1) << cmd;
    // The sender must not get its own command back, which differs from a spawn, where both players
    // are answered.
    EXPECT_EQ(ann_.Count(NetEventType::ExtensionResponse, cmd), 0) << cmd;
    EXPECT_EQ(bob_.Last(NetEventType::ExtensionResponse, cmd)->params.GetUtfString(RoomField::COMMAND), cmd);
  }
}

TEST_F(ZoneTest, BundlesOutsideAGameRoomAreIgnored) {
  LogInToLobby(ann_, "Ann");
  LogInToLobby(bob_, "Bob");
  // Ann's last joined room is the lobby, so these two go to a room that is not a game. The third
  // request names no room at all.
  ToRoom(ann_, RoomCommand::SEND_BUNDLE);
  ToRoom(ann_, RoomCommand::READY_LOBBY);
  ann_.client.Send(ExtensionRequest{Cmd(RoomCommand::SEND_BUNDLE), {}, nullptr});
  // A ping answered after them proves the server read and dropped them.
  ann_.client.EnableLagMonitor(true, 1.0);
  // Bob is pumped as well, so a bundle wrongly relayed to him could be received and counted.
  ASSERT_TRUE(PumpUntil({&ann_, &bob_}, [&] { return ann_.Last(NetEventType::PingPong) != nullptr; }));
  EXPECT_EQ(bob_.Count(NetEventType::ExtensionResponse), 0);
  EXPECT_EQ(ann_.Count(NetEventType::ExtensionResponse), 0);
}

TEST_F(ZoneTest, LeavingTellsTheOpponentAndLoggingInAgainWorksOnTheSameConnection) {
  StartBattle();
  bob_.client.Send(stage::net::LeaveRoomRequest{});
  bob_.client.Send(stage::net::LogoutRequest{});
  // The two events arrive at different clients, so both are awaited. Leaving comes before the
  // logout, and Ann sees a single departure event to check.
  ASSERT_TRUE(PumpUntil({&ann_, &bob_}, [&] {
    return ann_.Last(NetEventType::UserExitRoom) != nullptr && bob_.Last(NetEventType::Logout) != nullptr;
  }));
  EXPECT_EQ(ann_.Last(NetEventType::UserExitRoom)->user->name, "Bob");
  EXPECT_EQ(ann_.client.LastJoinedRoom()->UserList().size(), 1U);
  // A logout ends the login but not the connection, which is what lets the same client log in
  // again below.
  EXPECT_FALSE(bob_.client.MySelf());
  EXPECT_TRUE(bob_.client.IsConnected());

  // The RoomJoin events of the first visit would satisfy the wait below at once, before the second
  // login was answered.
  bob_.events.clear();
  bob_.client.Send(NamedLogin("Bob"));
  ASSERT_TRUE(PumpUntil({&bob_}, [&] { return bob_.Last(NetEventType::RoomJoin) != nullptr; }));
  EXPECT_EQ(bob_.client.LastJoinedRoom()->name, Varnhold::Pvp::kLobbyRoomName);
}

TEST_F(ZoneTest, DisconnectCountsAsLeaving) {
  StartBattle();
  bob_.client.Disconnect();
  // Bob sends no leave request. The server has to notice the closed connection and tell Ann the
  // same as if he had left.
  ASSERT_TRUE(PumpUntil({&ann_}, [&] { return ann_.Last(NetEventType::UserExitRoom) != nullptr; }));
  // A disconnect the client asked for itself is not reported to it as a lost connection.
  EXPECT_EQ(bob_.Count(NetEventType::ConnectionLost), 0);
}

TEST_F(ZoneTest, ARematchWithinOneVisitStartsWithoutANewReady) {
  StartBattle();
  ann_.client.Send(stage::net::LeaveRoomRequest{});
  bob_.client.Send(stage::net::LeaveRoomRequest{});
  // Without clearing, the "2" of the first battle would end the wait immediately.
  ann_.events.clear();
  bob_.events.clear();
  QuickPlay(ann_);
  QuickPlay(bob_);
  // Nobody sends READY_LOBBY this time, yet "2" must come: being ready in the first battle still
  // counts in the rematch. The order of queueing does not matter here, so there is no Settle()
  // between the two requests.
  ASSERT_TRUE(PumpUntil({&ann_, &bob_}, [&] {
    return ann_.Last(NetEventType::ExtensionResponse, "2") && bob_.Last(NetEventType::ExtensionResponse, "2");
  }));
}

TEST_F(ZoneTest, QuickPlayIsIdempotentAndMatchesOnlyEqualVersions) {
  LogInToLobby(ann_, "Ann");
  LogInToLobby(bob_, "Bob");
  QuickPlay(ann_);
  // A second request must not queue Ann twice, or she could be matched with herself.
  QuickPlay(ann_);
  TypedObject otherVersion;
  // Bob asks with version 2 while Ann waits with version 1, so the two must stay apart.
  otherVersion.PutInt(RoomField::CP, 1).PutInt(RoomField::VERSION_CODE, 2);
  bob_.client.Send(ExtensionRequest{Cmd(RoomCommand::QUICK_PLAY), otherVersion, nullptr});
  ann_.client.EnableLagMonitor(true, 1.0);
  bob_.client.EnableLagMonitor(true, 1.0);
  // Each ping follows its player's quick play on the same connection. Both answers together
  // therefore show that all three requests were handled before the rooms are checked.
  ASSERT_TRUE(PumpUntil({&ann_, &bob_}, [&] { return ann_.Last(NetEventType::PingPong) && bob_.Last(NetEventType::PingPong); }));
  EXPECT_FALSE(ann_.client.LastJoinedRoom()->isGame);
  EXPECT_FALSE(bob_.client.LastJoinedRoom()->isGame);
}

// One row of the login table. The name becomes part of the test's name, so it must be unique and
// made of letters and digits.
struct LoginCase {
  const char* name;
  std::string zone;
  std::string userName;
  std::string code;
  bool accepted;
};

class LoginRulesTest : public ::testing::TestWithParam<LoginCase> {};

TEST_P(LoginRulesTest, AnswersLoginOrLoginError) {
  LoopbackServer server;
  TestPlayer player;
  ASSERT_TRUE(ConnectTo(player, server.Port()));
  // The request is a complete named login whose zone is then replaced, so a row can spoil the
  // zone, the name or the code alone.
  auto request = NamedLogin(GetParam().userName, GetParam().code);
  request.zone = GetParam().zone;
  player.client.Send(request);
  // Waits for either answer, so a wrong decision fails in the comparison below and not by running
  // out of time.
  ASSERT_TRUE(PumpUntil({&player}, [&] {
    return player.Last(NetEventType::Login) != nullptr || player.Last(NetEventType::LoginError) != nullptr;
  }));
  EXPECT_EQ(player.Last(NetEventType::Login) != nullptr, GetParam().accepted);
  if (!GetParam().accepted) {
    EXPECT_FALSE(player.Last(NetEventType::LoginError)->errorMessage.empty());
  }
}

const std::string kZone(Varnhold::Pvp::kZoneName);
const std::string kCode(Varnhold::Pvp::kDefaultLoginCode);

// The refused rows differ from an accepted login in one field. Twenty characters pass and
// twenty-one do not; the "\xc3" of the broken name begins a two-byte sequence that never ends. A
// hex escape takes in every hex digit after it, so take care when changing the letters that follow
// one.
INSTANTIATE_TEST_SUITE_P(
    Table, LoginRulesTest,
    ::testing::Values(LoginCase{"Plain", kZone, "Ann", kCode, true},
                      LoginCase{"TwentyCharacters", kZone, std::string(20, 'x'), kCode, true},
                      LoginCase{"Unicode", kZone, "J\xc3\xb6rg", kCode, true},
                      LoginCase{"OtherZone", "Elsewhere", "Ann", kCode, false},
                      LoginCase{"WrongCode", kZone, "Ann", "XXXXXXXX", false},
                      LoginCase{"OnlyBlanks", kZone, "   ", kCode, false},
                      LoginCase{"TwentyOneCharacters", kZone, std::string(21, 'x'), kCode, false},
                      LoginCase{"ControlCharacter", kZone, "An\x01n", kCode, false},
                      LoginCase{"BrokenUtf8", kZone, "An\xc3", kCode, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZoneTest, DuplicateNamesAreAllowedAndGuestsGetUniqueNames) {
  LogInToLobby(ann_, "Sam");
  // Surrounding blanks are removed, so this becomes the same name as Ann's. Both logins are
  // accepted and only the ids tell the players apart.
  LogInToLobby(bob_, "  Sam ");
  EXPECT_EQ(bob_.client.MySelf()->name, "Sam");
  EXPECT_NE(ann_.client.MySelf()->id, bob_.client.MySelf()->id);

  TestPlayer guest1;
  TestPlayer guest2;
  for (TestPlayer* guest : {&guest1, &guest2}) {
    ASSERT_TRUE(ConnectTo(*guest, server_.Port()));
    guest->client.Send(AnonymousLogin());
  }
  ASSERT_TRUE(PumpUntil({&guest1, &guest2}, [&] { return guest1.client.MySelf() && guest2.client.MySelf(); }));
  EXPECT_NE(guest1.client.MySelf()->name, guest2.client.MySelf()->name);
  // rfind() with position 0 can match only at the start, so this tests for the prefix.
  EXPECT_EQ(guest1.client.MySelf()->name.rfind("Guest#", 0), 0U);
  // A probe is put in no room.
  EXPECT_EQ(guest1.client.LastJoinedRoom(), nullptr);
}

TEST_F(ZoneTest, OutsideTestModeAnonymousSessionsMayOnlyPing) {
  TestPlayer guest;
  ASSERT_TRUE(ConnectTo(guest, server_.Port()));
  guest.client.Send(AnonymousLogin());
  ASSERT_TRUE(PumpUntil({&guest}, [&] { return guest.client.MySelf().has_value(); }));
  stage::net::CreateRoomRequest create;
  create.settings = {.name = "Mine", .groupId = "games", .isGame = true, .maxUsers = 2};
  create.autoJoin = true;
  guest.client.Send(create);
  QuickPlay(guest);
  guest.client.EnableLagMonitor(true, 1.0);
  // The creation is refused with an error, while the quick play is expected to lead nowhere. The
  // ping was sent after it, so its answer shows the quick play was handled before the room is
  // checked.
  ASSERT_TRUE(PumpUntil({&guest}, [&] {
    return guest.Last(NetEventType::RoomCreationError) != nullptr && guest.Last(NetEventType::PingPong) != nullptr;
  }));
  EXPECT_EQ(guest.client.LastJoinedRoom(), nullptr);
}

}  // namespace
}  // namespace server
