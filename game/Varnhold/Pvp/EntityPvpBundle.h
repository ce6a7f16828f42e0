// One queued per-unit bundle command ("8" to "16") with its data; on the wire {"m", "n"}.
#pragma once

#include <string>

#include "stage/net/TypedObject.h"

namespace Varnhold::Pvp {

struct EntityPvpBundle {
  std::string command;
  stage::net::TypedObject data;

  [[nodiscard]] stage::net::TypedObject ToObject() const;
};

}  // namespace Varnhold::Pvp
