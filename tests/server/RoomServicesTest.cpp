// The room services of test mode, through the real server: the room list at login and its
// updates, and the refusals of room creation and joining.
#include <gtest/gtest.h>

#include "LoopbackServer.h"

namespace server {
namespace {

using stage::net::CreateRoomRequest;
using stage::net::JoinRoomRequest;
using stage::net::NetEventType;

// Builds a request the server accepts: two users at most, with the extension id and class of the
// game. The refusal tests start from it and spoil one field, so the refusal can only come from
// that field.
CreateRoomRequest GameRoom(const std::string& name) {
  CreateRoomRequest create;
  create.settings = {.name = name, .groupId = "games", .isGame = true, .maxUsers = 2,
                     .extensionId = std::string(Varnhold::Pvp::kExtensionId),
                     .extensionClass = std::string(Varnhold::Pvp::kExtensionClass)};
  // The creator enters the new room at once, which is why a fresh room already counts one user.
  create.autoJoin = true;
  return create;
}

// Each test gets its own server in test mode and three anonymous clients that are already logged
// in. A failed ASSERT in SetUp keeps the test body from running.
class RoomServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (TestPlayer* player : {&ann_, &bob_, &cat_}) {
      ASSERT_TRUE(ConnectTo(*player, server_.Port()));
      player->client.Send(AnonymousLogin());
    }
    ASSERT_TRUE(PumpUntil({&ann_, &bob_, &cat_}, [&] {
      return ann_.client.MySelf() && bob_.client.MySelf() && cat_.client.MySelf();
    }));
  }

  LoopbackServer server_{LoopbackConfig(true)};
  TestPlayer ann_;
  TestPlayer bob_;
  TestPlayer cat_;
};

TEST_F(RoomServicesTest, RoomListIsSentAtLoginAndKeptCurrent) {
  ann_.client.Send(GameRoom("Ann's room"));
  // Bob never asked for the room, so the event he waits for is the server's update to a player
  // outside it.
  ASSERT_TRUE(PumpUntil({&ann_, &bob_}, [&] { return bob_.Last(NetEventType::RoomAdd) != nullptr; }));
  const auto listed = bob_.Last(NetEventType::RoomAdd)->room;
  EXPECT_EQ(listed->name, "Ann's room");
  EXPECT_TRUE(listed->isGame);

  // A late arrival finds the room in its list as soon as it is logged in.
  TestPlayer late;
  ASSERT_TRUE(ConnectTo(late, server_.Port()));
  late.client.Send(AnonymousLogin());
  ASSERT_TRUE(PumpUntil({&late}, [&] { return late.client.MySelf().has_value(); }));
  // This is an ASSERT because the next line calls front(), which needs a list that is not empty.
  ASSERT_EQ(late.client.RoomList().size(), 1U);
  EXPECT_EQ(late.client.RoomList().front()->userCount, 1);

  bob_.client.Send(JoinRoomRequest{listed->id});
  // The user count reaches the late player and the join reaches Bob over separate connections, so
  // neither implies the other and both are awaited. The count goes from 1 (Ann) to 2.
  ASSERT_TRUE(PumpUntil({&ann_, &bob_, &late}, [&] {
    return late.client.GetRoomById(listed->id) && late.client.GetRoomById(listed->id)->userCount == 2 &&
           bob_.client.LastJoinedRoom() != nullptr;
  }));
  EXPECT_EQ(bob_.client.MySelf()->GetPlayerId(*bob_.client.LastJoinedRoom()), 2);

  // The room disappears once both members have left, and the late player is told although it was
  // never inside.
  ann_.client.Send(stage::net::LeaveRoomRequest{});
  bob_.client.Send(stage::net::LeaveRoomRequest{});
  ASSERT_TRUE(PumpUntil({&ann_, &bob_, &late}, [&] { return late.Last(NetEventType::RoomRemove) != nullptr; }));
  EXPECT_TRUE(late.client.RoomList().empty());
}

TEST_F(RoomServicesTest, RoomCreationErrorsCarryAReason) {
  ann_.client.Send(GameRoom("Same"));
  // Ann's room must exist before Bob asks for the same name. Requests on two connections have no
  // fixed order, and without this wait Bob's could arrive first and succeed.
  ASSERT_TRUE(PumpUntil({&ann_}, [&] { return ann_.Last(NetEventType::RoomJoin) != nullptr; }));
  // Four requests are refused: a name in use, a name of blanks, three users instead of two, and an
  // unknown extension class. Index 2 below is the room named "Three".
  std::vector<CreateRoomRequest> refused = {GameRoom("Same"), GameRoom("   "), GameRoom("Three")};
  refused[2].settings.maxUsers = 3;
  CreateRoomRequest unknownExtension = GameRoom("Other");
  unknownExtension.settings.extensionClass = "com.example.Other";
  refused.push_back(unknownExtension);
  for (const auto& request : refused) {
    bob_.client.Send(request);
  }
  // Four requests must give four errors, so a single silent drop or acceptance makes the wait
  // fail.
  ASSERT_TRUE(PumpUntil({&bob_}, [&] { return bob_.Count(NetEventType::RoomCreationError) == 4; }));
  for (const auto& event : bob_.events) {
    if (event.type == NetEventType::RoomCreationError) {
      EXPECT_FALSE(event.errorMessage.empty());
    }
  }
  EXPECT_EQ(bob_.client.LastJoinedRoom(), nullptr);
}

TEST_F(RoomServicesTest, JoiningAFullOrMissingRoomIsRefused) {
  ann_.client.Send(GameRoom("Pair"));
  ASSERT_TRUE(PumpUntil({&ann_, &bob_}, [&] { return bob_.Last(NetEventType::RoomAdd) != nullptr; }));
  const std::int32_t id = bob_.Last(NetEventType::RoomAdd)->room->id;
  bob_.client.Send(JoinRoomRequest{id});
  // Bob's join has to be complete before Cat tries. Ann and Bob then fill both places, and Cat is
  // the third.
  ASSERT_TRUE(PumpUntil({&bob_}, [&] { return bob_.Last(NetEventType::RoomJoin) != nullptr; }));
  cat_.client.Send(JoinRoomRequest{id});
  // No room has this id in a server that has just started, so the two errors cover a full room and
  // a missing one.
  cat_.client.Send(JoinRoomRequest{9999});
  ASSERT_TRUE(PumpUntil({&cat_}, [&] { return cat_.Count(NetEventType::RoomJoinError) == 2; }));
  EXPECT_EQ(cat_.client.LastJoinedRoom(), nullptr);
}

}  // namespace
}  // namespace server
