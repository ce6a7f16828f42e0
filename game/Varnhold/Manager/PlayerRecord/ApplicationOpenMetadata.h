// The saved launch record ("ApplicationOpenMetadata"): the launch clock value of the first start
// and of every start, oldest first. The launch clock counts whole minutes since 1970 (UTC), which
// fits 32 bits for four thousand years.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "stage/base/Json.h"

namespace Varnhold::Manager {

struct ApplicationOpenMetadata {
  static constexpr std::string_view kKey = "ApplicationOpenMetadata";

  std::int32_t Timestamp = 0;
  std::vector<std::int32_t> Launch;

  [[nodiscard]] stage::Json ToJson() const;
  // No "launch" gives an empty list; nullopt for anything but an object.
  [[nodiscard]] static std::optional<ApplicationOpenMetadata> FromJson(const stage::Json& json);
};

}  // namespace Varnhold::Manager
