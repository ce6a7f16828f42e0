// Builders of the server's frames in the client library's envelope.
#pragma once

#include <cstdint>
#include <string>

#include "stage/net/Room.h"
#include "stage/net/TypedObject.h"
#include "stage/net/Wire.h"

namespace server {

// The other builders start from this one. The kind is stored as a 32-bit integer under the same
// key that Zone::OnMessage reads on incoming messages.
[[nodiscard]] inline stage::net::TypedObject Envelope(stage::net::wire::Kind kind) {
  stage::net::TypedObject message;
  message.PutInt(stage::net::wire::kKind, static_cast<std::int32_t>(kind));
  return message;
}

[[nodiscard]] inline stage::net::TypedObject ErrorMessage(stage::net::wire::Kind kind, std::string text) {
  stage::net::TypedObject message = Envelope(kind);
  message.PutUtfString(stage::net::wire::kError, std::move(text));
  return message;
}

// The room is encoded as given, so the caller decides through Zone::Describe whether a member list
// goes along.
[[nodiscard]] inline stage::net::TypedObject RoomMessage(stage::net::wire::Kind kind, const stage::net::Room& room) {
  stage::net::TypedObject message = Envelope(kind);
  message.PutObject(stage::net::wire::kRoom, stage::net::EncodeRoom(room));
  return message;
}

// The message comes back by value and unshared, so a caller can still add fields before queueing
// it; Join and Leave append the user count this way.
[[nodiscard]] inline stage::net::TypedObject RoomIdMessage(stage::net::wire::Kind kind, std::int32_t roomId) {
  stage::net::TypedObject message = Envelope(kind);
  message.PutInt(stage::net::wire::kRoomId, roomId);
  return message;
}

}  // namespace server
