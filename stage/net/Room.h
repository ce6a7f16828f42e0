// The room and user model the client keeps from the server's messages, and their wire form.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/net/TypedObject.h"

namespace stage::net {

struct Room;

struct User {
  std::int32_t id = 0;
  std::string name{};
  // The user's player id in the room whose user list holds this entry; 0 elsewhere.
  std::int32_t playerId = 0;

  // This user's player id in the room, 0 when the user is not in it or has none.
  [[nodiscard]] std::int32_t GetPlayerId(const Room& room) const;
};

struct Room {
  std::int32_t id = 0;
  std::string name{};
  std::string groupId{};
  bool isGame = false;
  bool isHidden = false;
  bool isPasswordProtected = false;
  std::int32_t userCount = 0;
  std::int32_t maxUsers = 0;
  // Filled for the rooms the user is in; rooms known only from the room list carry none.
  std::vector<User> users{};

  [[nodiscard]] const std::vector<User>& UserList() const { return users; }
  [[nodiscard]] const User* FindUser(std::int32_t userId) const;
};

// Rooms are shared as immutable snapshots: an update makes a new one, so a room handed to an
// event handler never changes under it.
using RoomPtr = std::shared_ptr<const Room>;

[[nodiscard]] TypedObject EncodeUser(const User& user);
[[nodiscard]] std::optional<User> DecodeUser(const TypedObject& object);
[[nodiscard]] TypedObject EncodeRoom(const Room& room);
[[nodiscard]] std::optional<Room> DecodeRoom(const TypedObject& object);

}  // namespace stage::net
