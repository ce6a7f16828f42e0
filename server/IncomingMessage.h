// A message as a session hands it to the zone: the envelope decoded, the parameter object checked
// but kept encoded, so that a relay passes it on without decoding and re-encoding it.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "stage/base/Result.h"
#include "stage/net/TypedObject.h"
#include "stage/net/TypedObjectCodec.h"
#include "stage/net/Wire.h"

namespace server {

struct IncomingMessage {
  stage::net::TypedObject fields;
  std::optional<std::string> params;  // the encoded parameter object, when there is one

  [[nodiscard]] static stage::Result<IncomingMessage> Decode(std::string_view payload) {
    auto decoded = stage::net::DecodeKeepingObjectRaw(payload, stage::net::wire::kParams);
    if (!decoded) {
      return stage::Result<IncomingMessage>::FailFrom(decoded);
    }
    return stage::Result<IncomingMessage>::Ok({std::move(decoded).Value().fields, std::move(decoded).Value().raw});
  }

  // The parameters decoded; none when there are none. They were checked on arrival.
  [[nodiscard]] std::optional<stage::net::TypedObject> Params() const {
    if (!params) {
      return std::nullopt;
    }
    auto decoded = stage::net::DecodeTypedObject(*params);
    return decoded ? std::optional(std::move(decoded).Value()) : std::nullopt;
  }
};

}  // namespace server
