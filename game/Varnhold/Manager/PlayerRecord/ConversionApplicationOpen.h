// Launch counting at every arrival in the menu: the app-open conversions of the first days and
// the retention conversion.
#pragma once

#include <array>
#include <cstdint>

#include "Varnhold/Manager/PlayerRecord/ApplicationOpenMetadata.h"
#include "stage/base/DateTime.h"

namespace Varnhold::Manager {

class ConversionApplicationOpen final {
 public:
  // Values below this cannot be minutes of this era: records of the old millisecond-part clock
  // (0 to 999), which are recreated.
  static constexpr std::int32_t kOldestLaunchClock = 1000;

  void Initialize();
  [[nodiscard]] const ApplicationOpenMetadata& Metadata() const { return metadata_; }

  // Whole minutes since 1970-01-01 00:00 UTC.
  [[nodiscard]] static std::int32_t LaunchClockNow();

 private:
  void Save() const;
  void LoadOrCreate(std::int32_t now);
  void TrackFirst(std::int32_t trackingDay, const std::array<std::int32_t, 2>& trackingTimes, std::int32_t now) const;
  [[nodiscard]] static std::int64_t WholeDays(std::int32_t from, std::int32_t to);

  ApplicationOpenMetadata metadata_;
};

}  // namespace Varnhold::Manager
