/*
 * Converts rooms and users to typed objects and back, and looks users up within a room. Encoding
 * leaves out a zero player id and an empty user list, and decoding restores both from their
 * absence. Decoding is all or nothing: a missing or wrongly typed required field gives none, not a
 * partial result.
 */
#include "stage/net/Room.h"

#include "stage/net/Wire.h"

namespace stage::net {

std::int32_t User::GetPlayerId(const Room& room) const {
  // Asks for the room's own entry by id, since the playerId in this copy may belong to another
  // room.
  const User* entry = room.FindUser(id);
  return entry != nullptr ? entry->playerId : 0;
}

const User* Room::FindUser(std::int32_t userId) const {
  for (const User& user : users) {
    if (user.id == userId) {
      // Points into the room's vector, so it is valid only while that vector is unchanged.
      return &user;
    }
  }
  return nullptr;
}

TypedObject EncodeUser(const User& user) {
  TypedObject object;
  object.PutInt(wire::kUserId, user.id).PutUtfString(wire::kName, user.name);
  if (user.playerId != 0) {
    object.PutInt(wire::kPlayerId, user.playerId);
  }
  return object;
}

std::optional<User> DecodeUser(const TypedObject& object) {
  const auto id = object.GetInt(wire::kUserId);
  auto name = object.GetUtfString(wire::kName);
  if (!id || !name) {
    return std::nullopt;
  }
  return User{*id, std::move(*name), object.GetInt(wire::kPlayerId).value_or(0)};
}

TypedObject EncodeRoom(const Room& room) {
  TypedObject object;
  object.PutInt(wire::kRoomId, room.id)
      .PutUtfString(wire::kName, room.name)
      .PutUtfString(wire::kGroup, room.groupId)
      .PutBool(wire::kIsGame, room.isGame)
      .PutBool(wire::kIsHidden, room.isHidden)
      .PutBool(wire::kIsPasswordProtected, room.isPasswordProtected)
      .PutInt(wire::kUserCount, room.userCount)
      .PutInt(wire::kMaxUsers, room.maxUsers);
  // The count above is sent even without a list, so a room can report 5 users and carry none.
  if (!room.users.empty()) {
    std::vector<TypedObject> users;
    users.reserve(room.users.size());
    for (const User& user : room.users) {
      users.push_back(EncodeUser(user));
    }
    object.PutObjectArray(wire::kUserList, std::move(users));
  }
  return object;
}

std::optional<Room> DecodeRoom(const TypedObject& object) {
  Room room;
  const auto id = object.GetInt(wire::kRoomId);
  auto name = object.GetUtfString(wire::kName);
  auto group = object.GetUtfString(wire::kGroup);
  const auto isGame = object.GetBool(wire::kIsGame);
  const auto userCount = object.GetInt(wire::kUserCount);
  const auto maxUsers = object.GetInt(wire::kMaxUsers);
  if (!id || !name || !group || !isGame || !userCount || !maxUsers) {
    return std::nullopt;
  }
  room.id = *id;
  room.name = std::move(*name);
  room.groupId = std::move(*group);
  room.isGame = *isGame;
  // Unlike the fields checked above, these two flags may be missing and then read as false.
  room.isHidden = object.GetBool(wire::kIsHidden).value_or(false);
  room.isPasswordProtected = object.GetBool(wire::kIsPasswordProtected).value_or(false);
  room.userCount = *userCount;
  room.maxUsers = *maxUsers;
  if (const auto* users = object.GetObjectArray(wire::kUserList)) {
    for (const TypedObject& entry : *users) {
      auto user = DecodeUser(entry);
      if (!user) {
        // One bad entry rejects the whole room, so the list is never silently short of a user.
        return std::nullopt;
      }
      room.users.push_back(std::move(*user));
    }
  }
  return room;
}

}  // namespace stage::net
