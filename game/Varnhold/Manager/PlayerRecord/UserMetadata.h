// The saved player counters and first day ("UserMetadata"). The first day is the minimum
// date-time until the first counted start sets it; it is kept as that sentinel and never
// converted between time zones.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "stage/base/DateTime.h"
#include "stage/base/Json.h"

namespace Varnhold::Manager {

struct UserMetadata {
  static constexpr std::string_view kKey = "UserMetadata";

  std::int32_t PlayPvPCount = 0;
  std::int32_t PurchaseBoosterByAdsCount = 0;
  std::int32_t PurchaseBoosterByGemCount = 0;
  std::int32_t UpgradeCount = 0;
  stage::DateTime FirstDay;  // local time; the minimum until set

  [[nodiscard]] bool HasFirstDay() const { return FirstDay.Ticks() != 0; }

  // "first-day" as ISO 8601 local time with its offset; the minimum as "0001-01-01T00:00:00".
  [[nodiscard]] stage::Json ToJson() const;
  // Absent members keep their defaults; an unreadable "first-day" reads as the minimum (logged);
  // nullopt for anything but an object.
  [[nodiscard]] static std::optional<UserMetadata> FromJson(const stage::Json& json);
};

}  // namespace Varnhold::Manager
