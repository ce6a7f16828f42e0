// The one zone of the game server: sessions, logins, the lobby room, the quick-play queue, game
// rooms with their extension, and the time-outs. Thread-safe: every entry point takes the zone's
// lock, gathers what to send, and sends after releasing it.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "server/IncomingMessage.h"
#include "server/Outbox.h"
#include "server/Peer.h"
#include "server/ServerConfig.h"
#include "stage/net/Room.h"
#include "stage/net/TypedObject.h"

namespace server {

// Private methods expect the caller to hold mutex_ and do not lock it themselves. The mutex is not
// recursive, so calling a public method from a private one would deadlock.
class Zone final {
 public:
  explicit Zone(ServerConfig config);

  // Has to come before the peer's first OnMessage, which drops messages from unknown peers.
  void OnConnect(std::shared_ptr<IPeer> peer, double nowSeconds);
  void OnMessage(IPeer& peer, const IncomingMessage& message, double nowSeconds);
  void OnDisconnect(IPeer& peer);
  // Closes sessions past their time-outs and dissolves matches that never got ready.
  void Sweep(double nowSeconds);
  // Drops every session without a word (server shutdown).
  void Clear();

  // Counts connections, logged in or not, so it can exceed UserCount.
  [[nodiscard]] std::size_t SessionCount() const;
  [[nodiscard]] std::size_t UserCount() const;
  // Includes the lobby, so it is at least 1.
  [[nodiscard]] std::size_t RoomCount() const;

 private:
  // One per connection, kept across logout and a new login. The userId of 0 means not logged in;
  // any other value is a key in users_.
  struct PeerState {
    std::shared_ptr<IPeer> peer;
    std::int32_t userId = 0;
    double connectedSeconds = 0.0;
    double lastSeenSeconds = 0.0;
  };
  // Created afresh at each login, so the flags below start out false again even on the same
  // connection.
  struct UserState {
    std::int32_t id = 0;
    std::string name;
    bool anonymous = false;
    std::shared_ptr<IPeer> peer;
    // Mirrors the member lists in RoomState; Join and Leave change both sides together.
    std::vector<std::int32_t> rooms;  // in join order
    bool readySinceLogin = false;
    bool queued = false;
    std::int32_t versionCode = 0;
  };
  struct RoomState {
    std::int32_t id = 0;
    std::string name;
    std::string group;
    bool isGame = false;
    bool hasExtension = false;
    bool madeByServer = false;
    std::int32_t maxUsers = 0;
    // The player id is 0 outside game rooms and counts from 1 inside them.
    std::vector<std::pair<std::int32_t, std::int32_t>> members;  // user id, player id
    // Holds user ids. Leave removes the user from both ready sets, so a departed player cannot
    // count towards readiness.
    std::set<std::int32_t> readyLobby;
    std::set<std::int32_t> readyScene;
    bool enteredGame = false;
    bool started = false;
    double createdSeconds = 0.0;
  };

  // Zone.cpp: sessions, login, rooms.
  void HandleLogin(PeerState& peer, const IncomingMessage& message, Outbox& out);
  void HandleLogout(PeerState& peer, Outbox& out);
  void HandleJoinRoom(UserState& user, const stage::net::TypedObject& message, Outbox& out);
  void HandleCreateRoom(UserState& user, const stage::net::TypedObject& message, double nowSeconds, Outbox& out);
  void HandleLeaveRoom(UserState& user, const stage::net::TypedObject& message, Outbox& out);
  void LogOut(std::int32_t userId, Outbox& out);
  RoomState& CreateRoom(std::string name, std::string group, bool isGame, std::int32_t maxUsers, bool madeByServer,
                        double nowSeconds, Outbox& out);
  void Join(UserState& user, RoomState& room, Outbox& out);
  // May erase the room if this was its last member; look it up again with FindRoom instead of
  // keeping a reference.
  void Leave(UserState& user, std::int32_t roomId, Outbox& out);
  void LeaveEveryRoom(UserState& user, Outbox& out);
  void RemoveRoomIfEmpty(std::int32_t roomId, Outbox& out);
  // Sends nothing if there are no rooms in the game-room group.
  void SendRoomList(const UserState& user, Outbox& out) const;
  void ToRoomFollowers(const RoomState& room, stage::net::TypedObject message, Outbox& out) const;
  [[nodiscard]] stage::net::Room Describe(const RoomState& room, bool withUsers) const;
  // Null if there is no such user. The pointer holds until that user is erased; other logins and
  // logouts do not disturb it.
  [[nodiscard]] UserState* FindUser(std::int32_t userId);
  [[nodiscard]] RoomState* FindRoom(std::int32_t roomId);
  [[nodiscard]] bool InRoom(const UserState& user, std::int32_t roomId) const;
  [[nodiscard]] UserState* OtherMember(const RoomState& room, std::int32_t userId);

  // ZoneGame.cpp: quick play and the game-room extension.
  void HandleExtension(UserState& user, const IncomingMessage& message, double nowSeconds, Outbox& out);
  void HandleQuickPlay(UserState& user, const stage::net::TypedObject& params, double nowSeconds, Outbox& out);
  void HandleRoomCommand(UserState& user, RoomState& room, const std::string& cmd, const IncomingMessage& message,
                         Outbox& out);
  void HandleSpawn(UserState& user, RoomState& room, const stage::net::TypedObject& params, Outbox& out);
  void CheckReadyLobby(RoomState& room, Outbox& out);
  void Dequeue(UserState& user);
  void DissolveUnreadyMatch(RoomState& room, Outbox& out);
  void SendExtension(const UserState& user, std::string_view cmd, stage::net::TypedObject params,
                     std::int32_t roomId, Outbox& out) const;

  ServerConfig config_;
  // Mutable so that the const counting methods can lock it.
  mutable std::mutex mutex_;
  // Keyed by address. The shared_ptr in the entry keeps the peer alive, so the address cannot be
  // reused by a new connection while the entry exists.
  std::map<const IPeer*, PeerState> peers_;
  std::map<std::int32_t, UserState> users_;
  // Handlers hold references to entries while adding or removing others, which a std::map allows;
  // a container that moves its elements would break them.
  std::map<std::int32_t, RoomState> rooms_;
  // An index from name to a key of rooms_, used to refuse duplicate names. It has to change along
  // with rooms_, which CreateRoom and RemoveRoomIfEmpty see to.
  std::map<std::string, std::int32_t, std::less<>> roomIdsByName_;
  std::deque<std::int32_t> queue_;
  std::int32_t lobbyId_ = 0;
  // Both id counters start at 1 and only go up, which leaves 0 free to mean no user or no room.
  std::int32_t nextUserId_ = 1;
  std::int32_t nextRoomId_ = 1;
  std::uint64_t nextUnitNumber_ = 1;
};

}  // namespace server
