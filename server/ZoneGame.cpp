// The zone's game side: quick-play matchmaking and the commands of the game-room extension.
#include <algorithm>
#include <cmath>

#include "Engine/Entities/EntityType.h"
#include "server/ServerMessages.h"
#include "server/Zone.h"
#include "stage/net/Wire.h"
#include "Varnhold/Pvp/OnlineSettings.h"
#include "Varnhold/Pvp/RoomCommand.h"
#include "Varnhold/Pvp/RoomField.h"

namespace server {

using Engine::Entities::EntityType;
using stage::net::TypedObject;
namespace wire = stage::net::wire;
using Varnhold::Pvp::RoomCommand;
using Varnhold::Pvp::RoomField;

namespace {

// Kinds a device may ask the server to spawn: everything that is trained or summoned, never the
// fixed pieces of a battlefield.
bool IsSpawnable(std::int32_t kind) {
  // The range test comes before the cast, so a number outside it never becomes an EntityType.
  // Unknown and everything below it are refused, while Catapult itself passes; a kind numbered
  // after Catapult stays refused until this bound moves.
  if (kind <= static_cast<std::int32_t>(EntityType::Unknown) || kind > static_cast<std::int32_t>(EntityType::Catapult)) {
    return false;
  }
  const auto type = static_cast<EntityType>(kind);
  return type != EntityType::Mine && type != EntityType::Statue && type != EntityType::Boss;
}

bool IsFiniteVector3(const std::vector<float>& values) {
  // The size test also rejects an empty list, for which all_of alone would be true. One NaN or
  // infinity refuses the whole position.
  return values.size() == 3 && std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

// Commands passed unchanged to the other user of the room.
bool IsRelayed(std::string_view cmd) {
  return cmd == RoomCommand::CREATE_ENTITY_FROM_CLIENT || cmd == RoomCommand::CHANGE_CONTROL_COMMAND ||
         cmd == RoomCommand::SEND_BUNDLE || cmd == RoomCommand::SEND_NAME;
}

}  // namespace

void Zone::SendExtension(const UserState& user, std::string_view cmd, TypedObject params, std::int32_t roomId,
                         Outbox& out) const {
  // The caller's parameters are moved into the reply, so a message for two users needs a separate
  // object for each of them.
  TypedObject response = Envelope(wire::Kind::ExtensionResponse);
  response.PutUtfString(wire::kCommand, std::string(cmd)).PutObject(wire::kParams, std::move(params));
  response.PutInt(wire::kRoomId, roomId);
  out.Add(user.peer, std::move(response));
}

void Zone::HandleExtension(UserState& user, const IncomingMessage& message, double nowSeconds, Outbox& out) {
  const auto cmd = message.fields.GetUtfString(wire::kCommand);
  if (!cmd || !message.params) {
    return;
  }
  // Anonymous sessions outside test mode are latency probes: they may only ping.
  if (user.anonymous && !config_.testMode) {
    return;
  }
  // The room id decides which commands are possible. Without one only quick play is handled, so a
  // ready message lacking it is dropped; with one the command goes to the room, where a quick-play
  // request matches no branch and is ignored.
  const auto roomId = message.fields.GetInt(wire::kRoomId);
  if (!roomId) {
    if (*cmd == RoomCommand::QUICK_PLAY) {
      HandleQuickPlay(user, message.Params().value_or(TypedObject()), nowSeconds, out);
    }
    return;
  }
  RoomState* room = FindRoom(*roomId);
  // Membership is checked as well as the room's kind, so a user cannot drive a match by sending
  // another room's id.
  if (room != nullptr && room->isGame && room->hasExtension && InRoom(user, *roomId)) {
    HandleRoomCommand(user, *room, *cmd, message, out);
  }
}

void Zone::HandleQuickPlay(UserState& user, const TypedObject& params, double nowSeconds, Outbox& out) {
  const bool inGameRoom = std::any_of(user.rooms.begin(), user.rooms.end(), [&](std::int32_t id) {
    const RoomState* room = FindRoom(id);
    return room != nullptr && room->isGame;
  });
  // Anonymous users are turned away here even in test mode. Refusing a queued user keeps each id
  // in the queue once and means the search below cannot pair a user with itself.
  if (user.anonymous || inGameRoom || user.queued) {
    return;
  }
  // A missing version counts as 0, so two users who both omit it can meet.
  user.versionCode = params.GetInt(RoomField::VERSION_CODE).value_or(0);
  // Only equal versions meet: the protocol carries no other version field.
  const auto partner = std::find_if(queue_.begin(), queue_.end(), [&](std::int32_t id) {
    // An id whose user is no longer found is skipped. The search runs from the front, so the
    // longest-waiting equal version wins: with versions 3, 5, 5 waiting, a newcomer with 5 gets
    // the second entry.
    const UserState* waiting = FindUser(id);
    return waiting != nullptr && waiting->versionCode == user.versionCode;
  });
  if (partner == queue_.end()) {
    user.queued = true;
    queue_.push_back(user.id);
    return;
  }
  // The user is fetched before Dequeue, because erasing from the queue invalidates the iterator.
  // The lookup cannot be null here, since the search accepted only ids it could find.
  UserState& first = *FindUser(*partner);
  Dequeue(first);
  const std::int32_t id = nextRoomId_;
  RoomState& room = CreateRoom("Game#" + std::to_string(id), std::string(Varnhold::Pvp::kGameRoomGroup), true, 2,
                               true, nowSeconds, out);
  Join(first, room, out);
  Join(user, room, out);
}

void Zone::Dequeue(UserState& user) {
  // The flag and the queue entry change together; a flag left set would make HandleQuickPlay
  // refuse this user. For a user who is not waiting the call does nothing.
  if (user.queued) {
    user.queued = false;
    std::erase(queue_, user.id);
  }
}

void Zone::CheckReadyLobby(RoomState& room, Outbox& out) {
  if (room.enteredGame || room.members.size() != 2 || room.readyLobby.size() != 2) {
    return;
  }
  // Set before the messages go out, so later ready messages cannot send the room into the scene a
  // second time.
  room.enteredGame = true;
  for (const auto& [memberId, playerId] : room.members) {
    const UserState* member = FindUser(memberId);
    const UserState* other = OtherMember(room, memberId);
    SendExtension(*member, RoomCommand::ENTER_GAME_SCENE,
                  TypedObject().PutUtfString(RoomField::OPPONENT_NAME, other->name), room.id, out);
  }
}

void Zone::HandleRoomCommand(UserState& user, RoomState& room, const std::string& cmd, const IncomingMessage& message,
                             Outbox& out) {
  if (cmd == RoomCommand::READY_LOBBY) {
    user.readySinceLogin = true;
    room.readyLobby.insert(user.id);
    CheckReadyLobby(room, out);
  } else if (cmd == RoomCommand::READY_GAME_SCENE) {
    room.readyScene.insert(user.id);
    // The same two-member gate as in the lobby, with its own flag, so START_GAME goes out once per
    // room.
    if (!room.started && room.members.size() == 2 && room.readyScene.size() == 2) {
      room.started = true;
      for (const auto& [memberId, playerId] : room.members) {
        SendExtension(*FindUser(memberId), RoomCommand::START_GAME, {}, room.id, out);
      }
    }
  } else if (cmd == RoomCommand::SPAWN_ENTITY) {
    // Missing parameters become an empty object, which HandleSpawn refuses because it has no
    // entity type.
    HandleSpawn(user, room, message.Params().value_or(TypedObject()), out);
  } else if (IsRelayed(cmd)) {
    // A unit made by the sender is always the enemy's on the other device.
    if (cmd == RoomCommand::CREATE_ENTITY_FROM_CLIENT &&
        message.Params().value_or(TypedObject()).GetInt(RoomField::FACTION_TYPE) != 2) {
      // An absent faction also compares unequal to 2, so such a message is dropped, not relayed.
      return;
    }
    // Never back to the sender: it would duplicate units and feed its own bundles back. The
    // parameters go out as received, encoded after the zone's lock is released.
    if (const UserState* other = OtherMember(room, user.id)) {
      // Unlike in SendExtension, the parameters are not put in here: AddWrapped receives them
      // separately, with the key they belong under.
      TypedObject envelope = Envelope(wire::Kind::ExtensionResponse);
      envelope.PutUtfString(wire::kCommand, cmd).PutInt(wire::kRoomId, room.id);
      out.AddWrapped(other->peer, std::move(envelope), wire::kParams, *message.params);
    }
  }
  // "PING_PVP" only keeps the session seen; unknown commands are ignored.
}

// Gives both devices the same unit id for one spawn, each with the faction as seen from its own
// side. A refused request sends nothing and uses up no unit number.
void Zone::HandleSpawn(UserState& user, RoomState& room, const TypedObject& params, Outbox& out) {
  const auto kind = params.GetInt(RoomField::ENTITY_TYPE);
  const auto faction = params.GetInt(RoomField::FACTION_TYPE);
  const std::vector<float>* position = params.GetFloatArray(RoomField::VECTOR3);
  // A position may be left out, but one that is present and unreadable, or not three finite
  // numbers, refuses the request. The faction must be 1 or 2 because the swap below relies on it.
  if (!kind || !IsSpawnable(*kind) || !faction || (*faction != 1 && *faction != 2) ||
      (params.ContainsKey(RoomField::VECTOR3) && (position == nullptr || !IsFiniteVector3(*position)))) {
    return;
  }
  // Lower case cannot occur in a device's ids (upper case and digits) nor in "Statue<id>".
  std::string unitId = std::to_string(nextUnitNumber_++);
  // Unit number 17, for example, becomes "s17".
  unitId.insert(unitId.begin(), 's');
  const auto answer = [&](std::int32_t answeredFaction) {
    TypedObject data;
    data.PutUtfString(RoomField::ENTITY_ID, unitId)
        .PutInt(RoomField::ENTITY_TYPE, *kind)
        .PutInt(RoomField::FACTION_TYPE, answeredFaction);
    if (position != nullptr) {
      data.PutFloatArray(RoomField::VECTOR3, *position);
    }
    return data;
  };
  SendExtension(user, RoomCommand::SPAWN_ENTITY, answer(*faction), room.id, out);
  if (const UserState* other = OtherMember(room, user.id)) {
    // Subtracting from 3 swaps the two factions: a sender who asked for 1 is answered with 1, and
    // the other user is told 2.
    SendExtension(*other, RoomCommand::SPAWN_ENTITY, answer(3 - *faction), room.id, out);
  }
}

void Zone::DissolveUnreadyMatch(RoomState& room, Outbox& out) {
  std::vector<std::int32_t> members;
  for (const auto& [memberId, playerId] : room.members) {
    // The ids are copied first because Leave takes users out of the room, and the loop must not
    // walk the member list while it changes.
    members.push_back(memberId);
  }
  const std::int32_t roomId = room.id;
  for (const std::int32_t memberId : members) {
    UserState* member = FindUser(memberId);
    Leave(*member, roomId, out);
    // Anonymous users leave the match without being put into the lobby.
    if (!member->anonymous) {
      Join(*member, rooms_.at(lobbyId_), out);
    }
  }
  RemoveRoomIfEmpty(roomId, out);
}

}  // namespace server
