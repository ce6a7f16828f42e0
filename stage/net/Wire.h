// The envelope of every frame between the game-server client and the server: a typed object whose
// "t" names the message kind, with the keys below. Client and server share this one vocabulary.
#pragma once

#include <cstdint>
#include <string_view>

namespace stage::net::wire {

enum class Kind : std::int32_t {
  // Client to server.
  Login = 1,
  Logout = 2,
  Extension = 3,
  JoinRoom = 4,
  CreateRoom = 5,
  LeaveRoom = 6,
  Ping = 7,
  // Server to client.
  LoginOk = 101,
  LoginError = 102,
  LogoutOk = 103,
  RoomJoin = 104,
  RoomJoinError = 105,
  RoomAdd = 106,
  RoomRemove = 107,
  RoomCreationError = 108,
  UserEnterRoom = 109,
  UserExitRoom = 110,
  UserCountChange = 111,
  ExtensionResponse = 112,
  Pong = 113,
  // Part of the room list, sent before LoginOk so that the list is whole when the login event runs.
  RoomList = 114,
  // The user itself left a room (moved by the server or on its own request).
  RoomLeft = 115,
};

inline constexpr std::string_view kKind = "t";
inline constexpr std::string_view kZone = "z";
inline constexpr std::string_view kUserName = "u";
inline constexpr std::string_view kPassword = "w";
inline constexpr std::string_view kParams = "p";
inline constexpr std::string_view kCommand = "c";
inline constexpr std::string_view kRoomId = "r";
inline constexpr std::string_view kRoom = "rm";
inline constexpr std::string_view kRooms = "rl";
inline constexpr std::string_view kName = "n";
inline constexpr std::string_view kGroup = "g";
inline constexpr std::string_view kIsGame = "ig";
inline constexpr std::string_view kIsHidden = "ih";
inline constexpr std::string_view kIsPasswordProtected = "ip";
inline constexpr std::string_view kUserCount = "uc";
inline constexpr std::string_view kMaxUsers = "mu";
inline constexpr std::string_view kMaxSpectators = "ms";
inline constexpr std::string_view kUserList = "ul";
inline constexpr std::string_view kUser = "us";
inline constexpr std::string_view kUserId = "id";
inline constexpr std::string_view kPlayerId = "pi";
inline constexpr std::string_view kError = "e";
inline constexpr std::string_view kExtensionId = "x";
inline constexpr std::string_view kExtensionClass = "xc";
inline constexpr std::string_view kAutoJoin = "aj";
inline constexpr std::string_view kRoomToLeave = "lr";
inline constexpr std::string_view kSequence = "s";

}  // namespace stage::net::wire
