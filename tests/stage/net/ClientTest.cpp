/*
 * Runs Client against a scripted server end, with no sockets or threads of its own. The client
 * gets its transports from a factory, and opening one hands the client's listener to end_, through
 * which a test accepts the connection and delivers messages. Those calls run at once, but the
 * resulting events reach events_ when ProcessEvents pumps the client. A test must therefore
 * connect before it accepts or delivers, and pump before it looks at events.
 */
#include "stage/net/Client.h"

#include <gtest/gtest.h>

#include "FakeTransport.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"

namespace stage::net {
namespace {

class ClientTest : public ::testing::Test {
 protected:
  // The factory copies the end_ pointer, so all transports the client makes report to the same
  // server end. end_ is declared before client_ because this initializer already reads it.
  ClientTest() : client_([end = end_] { return std::make_unique<FakeTransport>(end); }, Options()) {
    for (const NetEventType type :
         {NetEventType::Connection, NetEventType::ConnectionLost, NetEventType::Login, NetEventType::LoginError,
          NetEventType::Logout, NetEventType::RoomJoin, NetEventType::UserEnterRoom, NetEventType::UserExitRoom,
          NetEventType::ExtensionResponse, NetEventType::PingPong, NetEventType::RoomAdd, NetEventType::RoomRemove}) {
      client_.AddEventListener(type, [this](const NetEvent& event) { events_.push_back(event); });
    }
  }

  // A queue of 8 is small enough for a test to overflow with a few deliveries.
  static ClientOptions Options() {
    ClientOptions options;
    options.maxQueuedMessages = 8;
    return options;
  }

  // A single pump takes in both the connection result and the login reply. The events are then
  // cleared, so a test that starts here sees just what it causes itself. The user is Ann with id
  // 7, the same id that JoinGameRoom puts into the room.
  void ConnectAndLogIn() {
    client_.Connect({"game.test", 9933, "BasicExamples"});
    end_->Accept();
    client_.Send(LoginRequest{"Ann", "", "BasicExamples", TypedObject().PutInt("lt", 1)});
    TypedObject ok = ServerMessage(wire::Kind::LoginOk);
    ok.PutObject(wire::kUser, EncodeUser({7, "Ann", 0})).PutUtfString(wire::kZone, "BasicExamples");
    end_->Deliver(ok);
    client_.ProcessEvents();
    events_.clear();
  }

  // Queues the join without pumping it, so the caller chooses when, or whether, it is processed.
  // The room has id 3 and holds Ann as player 1 and Bob as player 2. It needs an opened
  // connection, since delivery goes through the listener.
  void JoinGameRoom() {
    Room room{.id = 3, .name = "Game#3", .groupId = "games", .isGame = true, .userCount = 2, .maxUsers = 2};
    room.users = {{7, "Ann", 1}, {8, "Bob", 2}};
    TypedObject join = ServerMessage(wire::Kind::RoomJoin);
    join.PutObject(wire::kRoom, EncodeRoom(room));
    end_->Deliver(join);
  }

  [[nodiscard]] std::vector<NetEventType> Types() const {
    std::vector<NetEventType> types;
    for (const NetEvent& event : events_) {
      types.push_back(event.type);
    }
    return types;
  }

  std::shared_ptr<FakeServerEnd> end_ = std::make_shared<FakeServerEnd>();
  Client client_;
  std::vector<NetEvent> events_;
};

// Accepting queues the result and changes no visible state: IsConnected also stays false until the
// pump.
TEST_F(ClientTest, ConnectionResultArrivesOnlyWhenPumped) {
  client_.Connect({"game.test", 9933, "BasicExamples"});
  EXPECT_EQ(end_->openedHost, "game.test");
  end_->Accept();
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(client_.IsConnected());
  client_.ProcessEvents();
  ASSERT_EQ(Types(), std::vector{NetEventType::Connection});
  EXPECT_TRUE(events_[0].success);
  EXPECT_EQ(events_[0].source, &client_);
  EXPECT_TRUE(client_.IsConnected());
  EXPECT_EQ(client_.Config().zone, "BasicExamples");
}

// The server end never answers here, so the failure comes from the client itself, still as a
// Connection event and still through the pump.
TEST_F(ClientTest, EmptyHostReportsAFailedConnection) {
  client_.Connect({"", 9933, "BasicExamples"});
  client_.ProcessEvents();
  ASSERT_EQ(Types(), std::vector{NetEventType::Connection});
  EXPECT_FALSE(events_[0].success);
  EXPECT_FALSE(client_.IsConnected());
}

// The two requests meet different refusals: the first has no connection, the second has one but no
// login. Neither reaches the transport.
TEST_F(ClientTest, RequestsWithoutConnectionOrLoginAreIgnoredWithAWarning) {
  ScopedLogCapture log;
  client_.Send(LogoutRequest{});
  client_.Connect({"game.test", 9933, "BasicExamples"});
  end_->Accept();
  client_.ProcessEvents();
  client_.Send(ExtensionRequest{"QUICK_PLAY", {}, nullptr});
  EXPECT_TRUE(end_->received.empty());
  EXPECT_TRUE(log.Sink().Contains("not connected"));
  EXPECT_TRUE(log.Sink().Contains("not logged in"));
}

TEST_F(ClientTest, LoginRoomsAndUsersFollowTheServer) {
  ConnectAndLogIn();
  ASSERT_TRUE(client_.MySelf());
  EXPECT_EQ(client_.MySelf()->id, 7);
  EXPECT_EQ(client_.CurrentZone(), "BasicExamples");
  EXPECT_EQ(client_.LastJoinedRoom(), nullptr);

  JoinGameRoom();
  TypedObject exit = ServerMessage(wire::Kind::UserExitRoom);
  exit.PutInt(wire::kRoomId, 3).PutObject(wire::kUser, EncodeUser({8, "Bob", 2})).PutInt(wire::kUserCount, 1);
  end_->Deliver(exit);
  // Join and exit go through in one pump, so the exit has already been applied when the join event
  // is examined. Its room must be unaffected by that, while LastJoinedRoom is down to one user.
  client_.ProcessEvents();

  ASSERT_EQ(Types(), (std::vector{NetEventType::RoomJoin, NetEventType::UserExitRoom}));
  // The join event keeps the room as it was joined, with both users and their player ids.
  EXPECT_EQ(events_[0].room->UserList().size(), 2U);
  EXPECT_EQ(client_.MySelf()->GetPlayerId(*events_[0].room), 1);
  EXPECT_EQ(events_[1].user->name, "Bob");
  EXPECT_EQ(client_.LastJoinedRoom()->UserList().size(), 1U);
  EXPECT_EQ(client_.LastJoinedRoom()->userCount, 1);

  end_->Deliver(ServerMessage(wire::Kind::LogoutOk));
  client_.ProcessEvents();
  // Logging out forgets the user, the zone and the room but leaves the stream open.
  EXPECT_FALSE(client_.MySelf());
  EXPECT_EQ(client_.CurrentZone(), "");
  EXPECT_EQ(client_.LastJoinedRoom(), nullptr);
  EXPECT_TRUE(client_.IsConnected());
}

TEST_F(ClientTest, ExtensionRequestsAddressTheirRoomOrTheZone) {
  ConnectAndLogIn();
  JoinGameRoom();
  client_.ProcessEvents();
  // Drops what was sent during login, so that indices 0 and 1 below are the two extension
  // requests.
  end_->received.clear();
  client_.Send(ExtensionRequest{"QUICK_PLAY", TypedObject().PutInt("cp", 5), nullptr});
  // A request with a room carries that room's id, here 3. The one above, with a null room, has no
  // room id field at all, which is how it addresses the zone.
  client_.Send(ExtensionRequest{"1", {}, client_.LastJoinedRoom()});
  ASSERT_EQ(end_->received.size(), 2U);
  EXPECT_FALSE(end_->received[0].ContainsKey(wire::kRoomId));
  EXPECT_EQ(end_->received[0].GetObject(wire::kParams)->GetInt("cp"), 5);
  EXPECT_EQ(end_->received[1].GetInt(wire::kRoomId), 3);
}

TEST_F(ClientTest, LeavingWithoutARoomSendsNothing) {
  ConnectAndLogIn();
  end_->received.clear();
  client_.Send(LeaveRoomRequest{});
  EXPECT_TRUE(end_->received.empty());
}

// The first handler removes the second while an event is being dispatched, and the second must not
// run even for that same event. The id is captured by reference because it is not known until the
// second listener has been added. Two responses give 2 calls and 0 calls, and the fixture's own
// listener still records both.
TEST_F(ClientTest, ListenerChangesMadeByAHandlerTakeEffectAtOnce) {
  ConnectAndLogIn();
  Client::ListenerId second = 0;
  int firstCalls = 0;
  int secondCalls = 0;
  client_.AddEventListener(NetEventType::ExtensionResponse, [&](const NetEvent&) {
    ++firstCalls;
    client_.RemoveEventListener(NetEventType::ExtensionResponse, second);
  });
  second = client_.AddEventListener(NetEventType::ExtensionResponse, [&](const NetEvent&) { ++secondCalls; });
  for (int i = 0; i < 2; ++i) {
    TypedObject response = ServerMessage(wire::Kind::ExtensionResponse);
    response.PutUtfString(wire::kCommand, "2").PutObject(wire::kParams, TypedObject().PutUtfString("b", "Bob"));
    end_->Deliver(response);
  }
  client_.ProcessEvents();
  EXPECT_EQ(firstCalls, 2);
  EXPECT_EQ(secondCalls, 0);
  ASSERT_EQ(events_.size(), 2U);
  EXPECT_EQ(events_[0].cmd, "2");
  EXPECT_EQ(events_[0].params.GetUtfString("b"), "Bob");
}

TEST_F(ClientTest, MalformedFrameClosesWithAClearLogLine) {
  ConnectAndLogIn();
  ScopedLogCapture log;
  // The explicit length of 6 is needed because the text starts with zero bytes, at which a plain C
  // string would end. The frame is complete, a length of 2 and two bytes, so it is the payload
  // that fails to decode. The false result tells the transport that the client takes no more.
  EXPECT_FALSE(end_->DeliverBytes(std::string("\x00\x00\x00\x02\xc1\xc1", 6)));
  client_.ProcessEvents();
  ASSERT_EQ(Types(), std::vector{NetEventType::ConnectionLost});
  EXPECT_NE(events_[0].reason.find("malformed frame from game.test:9933"), std::string::npos);
  EXPECT_TRUE(log.Sink().Contains("Closing the connection: malformed frame"));
  EXPECT_FALSE(client_.IsConnected());
  EXPECT_FALSE(client_.MySelf());
}

TEST_F(ClientTest, MalformedMessagesAreDroppedWithoutClosing) {
  ConnectAndLogIn();
  TypedObject response = ServerMessage(wire::Kind::ExtensionResponse);
  // The command is a string in a proper response, so an integer makes this message unusable
  // although its frame decodes. That costs the one message and not the connection.
  response.PutInt(wire::kCommand, 2);
  EXPECT_TRUE(end_->Deliver(response));
  client_.ProcessEvents();
  EXPECT_TRUE(events_.empty());
  EXPECT_TRUE(client_.IsConnected());
}

TEST_F(ClientTest, DisconnectPostsNoLossAndDropsQueuedEvents) {
  ConnectAndLogIn();
  // The join is still queued when Disconnect is called. Neither it nor a ConnectionLost may come
  // out of the later pump.
  JoinGameRoom();
  client_.Disconnect();
  client_.ProcessEvents();
  EXPECT_TRUE(events_.empty());
  EXPECT_FALSE(client_.IsConnected());
  EXPECT_TRUE(end_->closed);
}

TEST_F(ClientTest, UnexpectedLossPostsConnectionLost) {
  ConnectAndLogIn();
  end_->listener->OnClosed("closed by the server");
  // A loss shows in IsConnected at once, before the pump, unlike an accepted connection. The event
  // still waits for ProcessEvents.
  EXPECT_FALSE(client_.IsConnected());
  client_.ProcessEvents();
  ASSERT_EQ(Types(), std::vector{NetEventType::ConnectionLost});
  EXPECT_EQ(events_[0].reason, "closed by the server");
}

TEST_F(ClientTest, UnpumpedQueueIsBoundedAndEndsTheConnection) {
  ConnectAndLogIn();
  ScopedLogCapture log;
  bool open = true;
  // The loop ends at the first refused delivery. Twenty is merely an upper bound well above the
  // limit of 8.
  for (int i = 0; i < 20 && open; ++i) {
    open = end_->Deliver(ServerMessage(wire::Kind::UserCountChange));
  }
  EXPECT_FALSE(open);
  EXPECT_TRUE(log.Sink().Contains("is full"));
  client_.ProcessEvents();
  // The loss must get through although the queue was full when it happened.
  EXPECT_EQ(events_.back().type, NetEventType::ConnectionLost);
}

// On the virtual clock, the first pump after enabling sends a ping at once, and a second pump at
// the same time sends none. Advancing by the full 2 seconds brings the second ping. After the
// monitor is switched off, 5 more seconds bring nothing.
TEST_F(ClientTest, LagMonitorPingsEveryIntervalAndReportsRoundTrips) {
  ScopedVirtualClock clock;
  ConnectAndLogIn();
  end_->received.clear();
  client_.EnableLagMonitor(true, 2.0);
  client_.ProcessEvents();
  ASSERT_EQ(end_->ReceivedKinds(), std::vector{static_cast<std::int32_t>(wire::Kind::Ping)});
  client_.ProcessEvents();
  EXPECT_EQ(end_->received.size(), 1U);

  TypedObject pong = ServerMessage(wire::Kind::Pong);
  // The pong repeats the sequence number of the ping it answers.
  pong.PutInt(wire::kSequence, end_->received[0].GetInt(wire::kSequence).value());
  end_->Deliver(pong);
  client_.ProcessEvents();
  ASSERT_EQ(Types(), std::vector{NetEventType::PingPong});
  EXPECT_GE(events_[0].lagValueMs, 0);

  clock.Clock().Advance(2.0);
  client_.ProcessEvents();
  EXPECT_EQ(end_->received.size(), 2U);
  client_.EnableLagMonitor(false);
  clock.Clock().Advance(5.0);
  client_.ProcessEvents();
  EXPECT_EQ(end_->received.size(), 2U);
}

TEST_F(ClientTest, ReconnectingDropsTheEarlierConnectionsEvents) {
  ConnectAndLogIn();
  end_->listener->OnClosed("gone");
  // The loss is still queued when the client connects again, and a pump after that must not report
  // it against the new connection. Nothing accepts the new one, so no events at all are expected.
  client_.Connect({"game.test", 9933, "BasicExamples"});
  client_.ProcessEvents();
  EXPECT_TRUE(events_.empty());
}

}  // namespace
}  // namespace stage::net
