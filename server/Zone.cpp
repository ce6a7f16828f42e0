/*
 * Keeps the server's shared state of peers, users and rooms, and turns each client message into
 * changes to it and replies. A peer exists from connect to disconnect; a user exists from login to
 * logout and is tied to its peer by id. The entry points that send lock the mutex, let the
 * handlers fill an Outbox, and flush it once the lock is released. The handlers come down to
 * CreateRoom, Join and Leave, which keep users, member lists and the name index in step. Sweep,
 * given the current time, closes silent sessions and finds matches that never got going.
 */
#include "server/Zone.h"

#include <algorithm>

#include "stage/net/NameRules.h"
#include "server/ServerMessages.h"
#include "stage/base/Log.h"
#include "stage/net/Wire.h"
#include "Varnhold/Pvp/OnlineSettings.h"
#include "Varnhold/Pvp/RoomField.h"

namespace server {

using stage::net::CleanName;
using stage::net::kMaxPlayerNameCharacters;
using stage::net::kMaxRoomNameCharacters;
using stage::net::TypedObject;
namespace wire = stage::net::wire;
using Varnhold::Pvp::RoomField;

namespace {

// The initial room list goes out in parts so that no frame outgrows the client's limit.
constexpr std::size_t kRoomsPerListPart = 200;
// In effect no limit, as a named login joins the lobby without a check for space.
constexpr std::int32_t kLobbyMaxUsers = 1'000'000;
constexpr std::int32_t kMaxGameRoomUsers = 2;

}  // namespace

// The lobby is made before any session exists, so it gets id 1 and nobody needs to hear of it,
// which is why the outbox is dropped.
Zone::Zone(ServerConfig config) : config_(std::move(config)) {
  Outbox ignored;
  lobbyId_ = CreateRoom(std::string(Varnhold::Pvp::kLobbyRoomName), "default", false, kLobbyMaxUsers, true, 0.0,
                        ignored)
                 .id;
}

void Zone::OnConnect(std::shared_ptr<IPeer> peer, double nowSeconds) {
  const std::lock_guard lock(mutex_);
  // The key is read before the pointer is moved into the entry; afterwards peer would be null.
  const IPeer* key = peer.get();
  peers_[key] = PeerState{std::move(peer), 0, nowSeconds, nowSeconds};
}

void Zone::OnDisconnect(IPeer& peer) {
  Outbox out;
  {
    const std::lock_guard lock(mutex_);
    const auto found = peers_.find(&peer);
    // After Clear, sessions that are still closing arrive here with no entry left, and there is
    // nothing to undo.
    if (found == peers_.end()) {
      return;
    }
    // The user is logged out while the peer's entry still exists, so the rooms it was in learn of
    // the departure; a userId of 0 means there was no login.
    if (found->second.userId != 0) {
      LogOut(found->second.userId, out);
    }
    peers_.erase(found);
  }
  out.Flush();
}

void Zone::Clear() {
  const std::lock_guard lock(mutex_);
  users_.clear();
  peers_.clear();
  queue_.clear();
}

std::size_t Zone::SessionCount() const {
  const std::lock_guard lock(mutex_);
  return peers_.size();
}

std::size_t Zone::UserCount() const {
  const std::lock_guard lock(mutex_);
  return users_.size();
}

std::size_t Zone::RoomCount() const {
  const std::lock_guard lock(mutex_);
  return rooms_.size();
}

// The handlers run under the lock and only collect messages. Flushing follows the inner block
// because sending under the lock would make other sessions wait, and could lock up if a send came
// back into the zone.
void Zone::OnMessage(IPeer& peerRef, const IncomingMessage& incoming, double nowSeconds) {
  Outbox out;
  {
    const std::lock_guard lock(mutex_);
    const auto found = peers_.find(&peerRef);
    if (found == peers_.end()) {
      return;
    }
    PeerState& peer = found->second;
    // Any decoded message counts as a sign of life, even one that is then ignored, so pings alone
    // keep a session from going silent.
    peer.lastSeenSeconds = nowSeconds;
    const TypedObject& message = incoming.fields;
    const auto kind = message.GetInt(wire::kKind);
    // Ids start at 1, so a peer that has not logged in, with userId 0, finds no user here.
    UserState* user = FindUser(peer.userId);
    if (kind && *kind == static_cast<std::int32_t>(wire::Kind::Login)) {
      HandleLogin(peer, incoming, out);
    } else if (user == nullptr || !kind) {
      // Nothing but a login is answered before logging in.
    } else {
      switch (static_cast<wire::Kind>(*kind)) {
        case wire::Kind::Logout:
          // This erases the record that user points to, so user must not be used after the call.
          HandleLogout(peer, out);
          break;
        case wire::Kind::Ping:
          // The sequence number is echoed so that the client can match the answer to its ping; a
          // ping without one gets no answer.
          if (const auto sequence = message.GetInt(wire::kSequence)) {
            TypedObject pong = Envelope(wire::Kind::Pong);
            pong.PutInt(wire::kSequence, *sequence);
            out.Add(peer.peer, std::move(pong));
          }
          break;
        case wire::Kind::Extension:
          HandleExtension(*user, incoming, nowSeconds, out);
          break;
        case wire::Kind::JoinRoom:
          HandleJoinRoom(*user, message, out);
          break;
        case wire::Kind::CreateRoom:
          HandleCreateRoom(*user, message, nowSeconds, out);
          break;
        case wire::Kind::LeaveRoom:
          HandleLeaveRoom(*user, message, out);
          break;
        default:
          break;
      }
    }
  }
  out.Flush();
}

// Checks run in the order of existing login, zone, then for named players the login code and the
// name; the first failure sends one LoginError and changes nothing. An empty name makes an
// anonymous user, who needs no code and is not put in the lobby. Only after the last check is an
// id used up and the user stored.
void Zone::HandleLogin(PeerState& peer, const IncomingMessage& incoming, Outbox& out) {
  const TypedObject& message = incoming.fields;
  const auto refuse = [&](std::string text) { out.Add(peer.peer, ErrorMessage(wire::Kind::LoginError, std::move(text))); };
  if (peer.userId != 0) {
    refuse("Already logged in");
    return;
  }
  // The field is optional, and a missing one compares unequal to the zone name, so it is refused
  // as well.
  if (message.GetUtfString(wire::kZone) != Varnhold::Pvp::kZoneName) {
    refuse("Unknown zone");
    return;
  }
  const std::string requestedName = message.GetUtfString(wire::kUserName).value_or("");
  const bool anonymous = requestedName.empty();
  std::string name;
  if (!anonymous) {
    const auto params = incoming.Params();
    // The code only tags the client's version; it proves nothing and grants nothing more.
    if (!params || params->GetInt(RoomField::LOGIN_TYPE) != 1 ||
        params->GetUtfString(RoomField::LOGIN_CODE) != config_.loginCode) {
      refuse("This version of the game cannot play online; please update it");
      return;
    }
    auto cleaned = CleanName(requestedName, kMaxPlayerNameCharacters);
    if (!cleaned) {
      refuse("Invalid player name");
      return;
    }
    name = std::move(*cleaned);
  }
  const std::int32_t id = nextUserId_++;
  UserState& user = users_[id];
  user.id = id;
  // The id makes the name unique among anonymous users: user 7 becomes "Guest#7".
  user.name = anonymous ? "Guest#" + std::to_string(id) : name;
  user.anonymous = anonymous;
  user.peer = peer.peer;
  peer.userId = id;
  if (config_.testMode) {
    SendRoomList(user, out);
  }
  TypedObject ok = Envelope(wire::Kind::LoginOk);
  ok.PutObject(wire::kUser, stage::net::EncodeUser({id, user.name, 0}))
      .PutUtfString(wire::kZone, std::string(Varnhold::Pvp::kZoneName));
  out.Add(peer.peer, std::move(ok));
  // The join comes after LoginOk is queued, so the client learns its own user id before it is told
  // of a room.
  if (!anonymous) {
    Join(user, rooms_.at(lobbyId_), out);
  }
}

void Zone::HandleLogout(PeerState& peer, Outbox& out) {
  LogOut(peer.userId, out);
  // Back to 0, or the next login on this connection would be refused as already logged in. That
  // login gets a new user id.
  peer.userId = 0;
  out.Add(peer.peer, Envelope(wire::Kind::LogoutOk));
}

// The record is erased last, because Dequeue and Leave still read the user's fields. Every pointer
// or reference to this user is invalid afterwards; an unknown id does nothing.
void Zone::LogOut(std::int32_t userId, Outbox& out) {
  UserState* user = FindUser(userId);
  if (user == nullptr) {
    return;
  }
  Dequeue(*user);
  LeaveEveryRoom(*user, out);
  users_.erase(userId);
}

// Clients may join rooms by request only in test mode. The checks here for membership and space
// are the ones Join relies on, since it makes neither itself. A missing room id reads as 0, which
// no room has.
void Zone::HandleJoinRoom(UserState& user, const TypedObject& message, Outbox& out) {
  const auto refuse = [&](std::string text) {
    out.Add(user.peer, ErrorMessage(wire::Kind::RoomJoinError, std::move(text)));
  };
  if (!config_.testMode) {
    refuse("Joining rooms is not allowed");
    return;
  }
  RoomState* room = FindRoom(message.GetInt(wire::kRoomId).value_or(0));
  if (room == nullptr) {
    refuse("Room does not exist");
  } else if (InRoom(user, room->id)) {
    refuse("Already in the room");
  } else if (static_cast<std::int32_t>(room->members.size()) >= room->maxUsers) {
    refuse("Room is full");
  } else {
    const std::int32_t toLeave = message.GetInt(wire::kRoomToLeave).value_or(0);
    if (toLeave != 0 && InRoom(user, toLeave)) {
      // Leaving may remove the old room, but never the one being joined: the user is in the first
      // and, as checked above, not in the second. So room stays valid for the Join.
      Leave(user, toLeave, out);
    }
    Join(user, *room, out);
  }
}

// Everything is validated before the room is made, so a refused request leaves no trace. Missing
// fields fall back to values that are then judged like any others: a missing user limit becomes 0
// and is refused, while a missing extension id means a plain room.
void Zone::HandleCreateRoom(UserState& user, const TypedObject& message, double nowSeconds, Outbox& out) {
  const auto refuse = [&](std::string text) {
    out.Add(user.peer, ErrorMessage(wire::Kind::RoomCreationError, std::move(text)));
  };
  if (!config_.testMode) {
    refuse("Creating rooms is not allowed");
    return;
  }
  auto name = CleanName(message.GetUtfString(wire::kName).value_or(""), kMaxRoomNameCharacters);
  auto group = CleanName(message.GetUtfString(wire::kGroup).value_or(""), kMaxRoomNameCharacters);
  const bool isGame = message.GetBool(wire::kIsGame).value_or(false);
  const std::int32_t maxUsers = message.GetInt(wire::kMaxUsers).value_or(0);
  const std::string extensionId = message.GetUtfString(wire::kExtensionId).value_or("");
  const std::string extensionClass = message.GetUtfString(wire::kExtensionClass).value_or("");
  if (!name || !group) {
    refuse("Invalid room name or group");
  } else if (roomIdsByName_.contains(*name)) {
    refuse("A room of that name already exists");
  } else if (maxUsers < 1 || maxUsers > kMaxGameRoomUsers) {
    refuse("A room holds one or two users");
  } else if (message.GetInt(wire::kMaxSpectators).value_or(0) != 0) {
    refuse("Spectators are not supported");
  } else if (!extensionId.empty() &&
             (extensionId != Varnhold::Pvp::kExtensionId || extensionClass != Varnhold::Pvp::kExtensionClass)) {
    refuse("Unknown room extension");
  } else {
    RoomState& room = CreateRoom(std::move(*name), std::move(*group), isGame, maxUsers, false, nowSeconds, out);
    // CreateRoom gives an extension only to game rooms the server makes, so a client's choice is
    // stored here. It has to precede Join, which reads the flag.
    room.hasExtension = !extensionId.empty();
    // Without auto-join the room starts out empty and stays, since empty rooms are removed only
    // when somebody leaves.
    if (message.GetBool(wire::kAutoJoin).value_or(false)) {
      const std::int32_t toLeave = message.GetInt(wire::kRoomToLeave).value_or(0);
      if (toLeave != 0 && InRoom(user, toLeave)) {
        Leave(user, toLeave, out);
      }
      Join(user, room, out);
    }
  }
}

void Zone::HandleLeaveRoom(UserState& user, const TypedObject& message, Outbox& out) {
  const std::int32_t roomId = message.GetInt(wire::kRoomId).value_or(0);
  if (InRoom(user, roomId)) {
    Leave(user, roomId, out);
  }
}

// The caller must make sure the name is free, because the index entry for an existing name would
// be overwritten. The returned reference stays good until the room is erased, as map entries do
// not move when others come or go.
Zone::RoomState& Zone::CreateRoom(std::string name, std::string group, bool isGame, std::int32_t maxUsers,
                                  bool madeByServer, double nowSeconds, Outbox& out) {
  const std::int32_t id = nextRoomId_++;
  RoomState& room = rooms_[id];
  room.id = id;
  room.name = std::move(name);
  room.group = std::move(group);
  room.isGame = isGame;
  room.hasExtension = madeByServer && isGame;
  room.madeByServer = madeByServer;
  room.maxUsers = maxUsers;
  room.createdSeconds = nowSeconds;
  roomIdsByName_[room.name] = id;
  // Announced with a user count of 0; a Join that follows sends the new count.
  ToRoomFollowers(room, RoomMessage(wire::Kind::RoomAdd, Describe(room, false)), out);
  return room;
}

// The caller must have checked that the user is not yet a member and that there is space. The
// joiner is entered first, so the room description and counts sent out already include them. In
// game rooms the other members also get a UserEnterRoom.
void Zone::Join(UserState& user, RoomState& room, Outbox& out) {
  if (room.isGame) {
    // The battle takes any user leaving as the opponent leaving: a player in a game room is in
    // no other room.
    LeaveEveryRoom(user, out);
    // Leaving the lobby already takes the user out of the queue, but a user who was not in the
    // lobby would otherwise keep a place there.
    Dequeue(user);
  }
  std::int32_t playerId = 0;
  if (room.isGame) {
    // Takes the lowest player id not in use. If players 1 and 2 are present and 1 leaves, the next
    // to join becomes 1 again; a plain count of members would have handed out 2 twice. Outside
    // game rooms the id stays 0.
    playerId = 1;
    while (std::any_of(room.members.begin(), room.members.end(), [&](const auto& m) { return m.second == playerId; })) {
      ++playerId;
    }
  }
  room.members.emplace_back(user.id, playerId);
  user.rooms.push_back(room.id);
  // Only game rooms send member lists and arrivals. The lobby may hold a great many users, and
  // telling each of them about every login would grow with the square of their number.
  const bool announceMembers = room.isGame;
  out.Add(user.peer, RoomMessage(wire::Kind::RoomJoin, Describe(room, announceMembers)));
  if (announceMembers) {
    TypedObject enter = Envelope(wire::Kind::UserEnterRoom);
    enter.PutInt(wire::kRoomId, room.id)
        .PutObject(wire::kUser, stage::net::EncodeUser({user.id, user.name, playerId}))
        .PutInt(wire::kUserCount, static_cast<std::int32_t>(room.members.size()));
    // One immutable message is shared by all recipients instead of being copied for each.
    auto shared = std::make_shared<const TypedObject>(std::move(enter));
    for (const auto& [memberId, memberPlayer] : room.members) {
      if (memberId != user.id) {
        out.Add(FindUser(memberId)->peer, shared);
      }
    }
  }
  TypedObject count = RoomIdMessage(wire::Kind::UserCountChange, room.id);
  count.PutInt(wire::kUserCount, static_cast<std::int32_t>(room.members.size()));
  ToRoomFollowers(room, std::move(count), out);
  // A user who reported ready before this room existed counts as ready at once. This comes last,
  // so that the check sees a complete member list and any messages it adds follow the join.
  if (room.isGame && room.hasExtension && user.readySinceLogin) {
    room.readyLobby.insert(user.id);
    CheckReadyLobby(room, out);
  }
}

// Undoes Join and tells the leaver, the remaining members of a game room, and the followers of the
// room list. The last step may erase the room, so callers must not use a RoomState reference to it
// after this returns.
void Zone::Leave(UserState& user, std::int32_t roomId, Outbox& out) {
  RoomState* room = FindRoom(roomId);
  // Done before the null check, so the user's list loses the id even if the room is already gone.
  std::erase(user.rooms, roomId);
  if (room == nullptr) {
    return;
  }
  // The leaver goes first, so that the loop below reaches only those who remain and the counts are
  // the new ones.
  std::erase_if(room->members, [&](const auto& m) { return m.first == user.id; });
  room->readyLobby.erase(user.id);
  room->readyScene.erase(user.id);
  // A place in the queue does not outlast the stay in the lobby.
  if (roomId == lobbyId_) {
    Dequeue(user);
  }
  out.Add(user.peer, RoomIdMessage(wire::Kind::RoomLeft, roomId));
  if (room->isGame) {
    TypedObject exit = Envelope(wire::Kind::UserExitRoom);
    exit.PutInt(wire::kRoomId, roomId)
        .PutObject(wire::kUser, stage::net::EncodeUser({user.id, user.name, 0}))
        .PutInt(wire::kUserCount, static_cast<std::int32_t>(room->members.size()));
    auto shared = std::make_shared<const TypedObject>(std::move(exit));
    for (const auto& [memberId, memberPlayer] : room->members) {
      out.Add(FindUser(memberId)->peer, shared);
    }
  }
  TypedObject count = RoomIdMessage(wire::Kind::UserCountChange, roomId);
  count.PutInt(wire::kUserCount, static_cast<std::int32_t>(room->members.size()));
  ToRoomFollowers(*room, std::move(count), out);
  RemoveRoomIfEmpty(roomId, out);
}

void Zone::LeaveEveryRoom(UserState& user, Outbox& out) {
  // A copy is needed because Leave erases from user.rooms, which would invalidate a loop running
  // over the list itself.
  const std::vector<std::int32_t> rooms = user.rooms;
  for (const std::int32_t roomId : rooms) {
    Leave(user, roomId, out);
  }
}

// The lobby is kept even when empty, since every named login looks it up by its id. For other
// rooms the followers are told and the name is released before the room is erased, as both steps
// still read from it.
void Zone::RemoveRoomIfEmpty(std::int32_t roomId, Outbox& out) {
  RoomState* room = FindRoom(roomId);
  if (room == nullptr || !room->members.empty() || roomId == lobbyId_) {
    return;
  }
  ToRoomFollowers(*room, RoomIdMessage(wire::Kind::RoomRemove, roomId), out);
  roomIdsByName_.erase(room->name);
  rooms_.erase(roomId);
}

void Zone::SendRoomList(const UserState& user, Outbox& out) const {
  std::vector<TypedObject> part;
  const auto flush = [&] {
    TypedObject list = Envelope(wire::Kind::RoomList);
    list.PutObjectArray(wire::kRooms, std::move(part));
    out.Add(user.peer, std::move(list));
    // A moved-from vector has no guaranteed contents, so it is cleared before the next part is
    // filled.
    part.clear();
  };
  for (const auto& [id, room] : rooms_) {
    if (room.group == Varnhold::Pvp::kGameRoomGroup) {
      part.push_back(stage::net::EncodeRoom(Describe(room, false)));
      if (part.size() == kRoomsPerListPart) {
        flush();
      }
    }
  }
  // Sends the remainder: 450 rooms go out as 200, 200 and 50. With no game rooms there is no
  // RoomList message at all.
  if (!part.empty()) {
    flush();
  }
}

void Zone::ToRoomFollowers(const RoomState& room, TypedObject message, Outbox& out) const {
  // Room-list updates are a service of test mode: in play nobody pumps a client in the menus, and
  // the updates would only pile up in its queue.
  if (!config_.testMode || room.group != Varnhold::Pvp::kGameRoomGroup) {
    return;
  }
  auto shared = std::make_shared<const TypedObject>(std::move(message));
  // The followers are all logged-in users, whether or not they are in the room, and including the
  // one whose action caused the update.
  for (const auto& [id, user] : users_) {
    out.Add(user.peer, shared);
  }
}

// The user count is filled in either way; only the list of users depends on withUsers.
stage::net::Room Zone::Describe(const RoomState& room, bool withUsers) const {
  stage::net::Room described;
  described.id = room.id;
  described.name = room.name;
  described.groupId = room.group;
  described.isGame = room.isGame;
  described.userCount = static_cast<std::int32_t>(room.members.size());
  described.maxUsers = room.maxUsers;
  if (withUsers) {
    for (const auto& [memberId, playerId] : room.members) {
      // The lookup throws if a member has no user record, so a user has to leave every room before
      // being erased, as LogOut ensures.
      described.users.push_back({memberId, users_.at(memberId).name, playerId});
    }
  }
  return described;
}

Zone::UserState* Zone::FindUser(std::int32_t userId) {
  const auto found = users_.find(userId);
  return found != users_.end() ? &found->second : nullptr;
}

Zone::RoomState* Zone::FindRoom(std::int32_t roomId) {
  const auto found = rooms_.find(roomId);
  return found != rooms_.end() ? &found->second : nullptr;
}

bool Zone::InRoom(const UserState& user, std::int32_t roomId) const {
  return std::find(user.rooms.begin(), user.rooms.end(), roomId) != user.rooms.end();
}

// Finds the first member who is not the given user, which in a room for two is the opponent. The
// result is null when nobody else is there.
Zone::UserState* Zone::OtherMember(const RoomState& room, std::int32_t userId) {
  for (const auto& [memberId, playerId] : room.members) {
    if (memberId != userId) {
      return FindUser(memberId);
    }
  }
  return nullptr;
}

// Closes are only queued under the lock and carried out by the flush. The peers' entries go later
// through OnDisconnect, so the map does not change while it is being walked.
void Zone::Sweep(double nowSeconds) {
  Outbox out;
  {
    const std::lock_guard lock(mutex_);
    for (auto& [key, peer] : peers_) {
      const UserState* user = FindUser(peer.userId);
      const double silent = nowSeconds - peer.lastSeenSeconds;
      // A named user has a silence limit only while in a started battle; sitting quietly in the
      // lobby closes nothing.
      bool inStartedBattle = false;
      if (user != nullptr) {
        for (const std::int32_t roomId : user->rooms) {
          const RoomState* room = FindRoom(roomId);
          inStartedBattle = inStartedBattle || (room != nullptr && room->started);
        }
      }
      if (user == nullptr && nowSeconds - peer.lastSeenSeconds > config_.loginTimeoutSeconds) {
        out.Close(peer.peer, "no login in time");
      } else if (user != nullptr && user->anonymous && !config_.testMode && silent > config_.anonymousIdleSeconds) {
        out.Close(peer.peer, "idle anonymous session");
      } else if (inStartedBattle && silent > config_.battleSilenceSeconds) {
        out.Close(peer.peer, "silent during a battle");
      }
    }
    // The ids are gathered first because erasing a room from within the loop over rooms_ would
    // invalidate its iterator. The lobby is no game room and so never qualifies, nor do rooms made
    // by clients.
    std::vector<std::int32_t> unready;
    for (const auto& [id, room] : rooms_) {
      if (room.madeByServer && room.isGame && !room.enteredGame &&
          nowSeconds - room.createdSeconds > config_.readyTimeoutSeconds) {
        unready.push_back(id);
      }
    }
    for (const std::int32_t id : unready) {
      DissolveUnreadyMatch(rooms_.at(id), out);
    }
  }
  out.Flush();
}

}  // namespace server
