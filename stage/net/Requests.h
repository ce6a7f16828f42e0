// What a game can ask of the server through Client::Send.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "stage/net/Room.h"
#include "stage/net/TypedObject.h"

namespace stage::net {

// Values of a request's room to leave besides a room id.
inline constexpr std::int32_t kLeaveLastJoinedRoom = -1;
inline constexpr std::int32_t kLeaveNoRoom = 0;

struct LoginRequest {
  std::string userName;  // empty: an anonymous login
  std::string password;
  std::string zone;
  TypedObject params;
};

struct LogoutRequest {};

struct ExtensionRequest {
  std::string cmd;
  TypedObject params;
  RoomPtr room;  // none: a zone-level request
};

struct LeaveRoomRequest {
  RoomPtr room;  // none: the last joined room
};

struct RoomSettings {
  std::string name{};
  std::string groupId = "default";
  bool isGame = false;
  std::int32_t maxUsers = 2;
  std::int32_t maxSpectators = 0;
  std::string extensionId{};
  std::string extensionClass{};
};

struct CreateRoomRequest {
  RoomSettings settings;
  bool autoJoin = false;
  std::int32_t roomIdToLeave = kLeaveLastJoinedRoom;
};

struct JoinRoomRequest {
  std::int32_t roomId = 0;
  std::int32_t roomIdToLeave = kLeaveLastJoinedRoom;
};

using Request =
    std::variant<LoginRequest, LogoutRequest, ExtensionRequest, LeaveRoomRequest, CreateRoomRequest, JoinRoomRequest>;

}  // namespace stage::net
