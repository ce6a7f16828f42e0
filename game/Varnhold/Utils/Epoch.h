// The game's second-based local clock (battle stamps, countdowns) and its countdown text.
#pragma once

#include <cstdint>
#include <string>

namespace Varnhold::Utils {

class Epoch final {
 public:
  Epoch() = delete;

  // Whole seconds from 2000-01-01 00:00:00 to now, both on the local wall clock.
  [[nodiscard]] static std::int32_t CurrentSeconds();
  // "HH:MM:SS" with hours not limited to two digits. A count below 0 (a countdown past its end)
  // reads "00:00:00" rather than "-1:-5:-3".
  [[nodiscard]] static std::string GetDateString(std::int32_t totalSeconds);
};

}  // namespace Varnhold::Utils
