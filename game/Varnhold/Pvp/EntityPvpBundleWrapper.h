// The bundles queued for one unit since the last send, in queue order; on the wire {"g", "o"}.
#pragma once

#include <string>
#include <vector>

#include "Varnhold/Pvp/EntityPvpBundle.h"

namespace Varnhold::Pvp {

struct EntityPvpBundleWrapper {
  std::string entityID;
  std::vector<EntityPvpBundle> bundles;

  [[nodiscard]] stage::net::TypedObject ToObject() const;
};

}  // namespace Varnhold::Pvp
