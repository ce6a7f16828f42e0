// One running timed upgrade, and its form in the saved list "upgrade_info": ISO 8601 local
// date-times with their UTC offset. Instants are kept in UTC so that a change of time zone or of
// daylight saving neither shortens nor lengthens an upgrade.
#pragma once

#include <cstdint>
#include <optional>

#include "Engine/Entities/EntityType.h"
#include "stage/base/Clock.h"
#include "stage/base/Json.h"
#include "stage/base/TimeSpan.h"

namespace Varnhold::Manager {

struct UpgradeTimingInfo {
  Engine::Entities::EntityType entityType = Engine::Entities::EntityType::Unknown;
  std::int32_t skillIndex = 0;
  std::int32_t currentLevel = 0;  // the stored value before the upgrade
  std::int64_t startUtcTicks = 0;
  std::int64_t endUtcTicks = 0;
  float upgradeTime = 0.0F;  // hours

  // Starts now and lasts `hours`.
  [[nodiscard]] static UpgradeTimingInfo Start(Engine::Entities::EntityType kind, std::int32_t skillIndex,
                                               std::int32_t currentLevel, float hours,
                                               const stage::ICalendarClock& calendar);

  [[nodiscard]] bool Is(Engine::Entities::EntityType kind, std::int32_t index) const {
    return entityType == kind && skillIndex == index;
  }
  [[nodiscard]] bool IsCompleted(const stage::ICalendarClock& calendar) const {
    return endUtcTicks <= calendar.UtcNowTicks();
  }
  // Never negative.
  [[nodiscard]] stage::TimeSpan TimeLeft(const stage::ICalendarClock& calendar) const;

  // Members in the saved order; times carry the local offset of their own instant.
  [[nodiscard]] stage::Json ToJson(const stage::ICalendarClock& calendar) const;
  // nullopt for anything but an object with a known kind, a skill index of 0 to 4 and readable
  // times; a time without a zone is taken as the local wall clock it shows.
  [[nodiscard]] static std::optional<UpgradeTimingInfo> FromJson(const stage::Json& json,
                                                                 const stage::ICalendarClock& calendar);
};

}  // namespace Varnhold::Manager
