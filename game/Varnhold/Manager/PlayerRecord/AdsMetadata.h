// The saved rewarded-video counters ("AdsMetadata").
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "stage/base/Json.h"

namespace Varnhold::Manager {

struct AdsMetadata {
  static constexpr std::string_view kKey = "AdsMetadata";

  std::int32_t WatchCount = 0;
  std::int32_t ClickCount = 0;

  [[nodiscard]] stage::Json ToJson() const;
  // Absent members read as 0; nullopt for anything but an object.
  [[nodiscard]] static std::optional<AdsMetadata> FromJson(const stage::Json& json);

  friend bool operator==(const AdsMetadata&, const AdsMetadata&) = default;
};

}  // namespace Varnhold::Manager
