// Events of the game-server client, delivered only from Client::ProcessEvents.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "stage/net/Room.h"
#include "stage/net/TypedObject.h"

namespace stage::net {

class Client;

enum class NetEventType {
  Connection,
  ConnectionLost,
  ConnectionRetry,   // never posted: the client does not reconnect by itself
  ConnectionResume,  // never posted
  Login,
  LoginError,
  Logout,
  RoomJoin,
  RoomJoinError,
  RoomAdd,
  RoomRemove,
  RoomCreationError,
  UserEnterRoom,
  UserExitRoom,
  UserCountChange,
  ExtensionResponse,
  PingPong,
};

struct NetEvent {
  NetEventType type = NetEventType::Connection;
  // The client that posted the event; several clients may share one handler.
  Client* source = nullptr;
  bool success = false;      // Connection
  std::string reason{};        // ConnectionLost
  std::string errorMessage{};  // LoginError, RoomJoinError, RoomCreationError
  RoomPtr room{};              // RoomJoin, RoomAdd, RoomRemove, UserEnterRoom, UserExitRoom, UserCountChange, ExtensionResponse
  std::optional<User> user{};  // Login, UserEnterRoom, UserExitRoom
  std::string cmd{};           // ExtensionResponse
  TypedObject params{};        // ExtensionResponse
  std::int32_t lagValueMs = 0;  // PingPong
};

}  // namespace stage::net
