// Whether a period that began at a saved date-time has run out. A start that lies in the future
// (the device clock was turned back) counts as run out, so the period cannot stall until real time
// catches up.
#pragma once

#include <string_view>

#include "stage/base/TimeSpan.h"

namespace Varnhold::Manager {

class ResetPeriod final {
 public:
  ResetPeriod() = delete;

  // True for an empty or unreadable start, a future start, or more than `period` since the start.
  [[nodiscard]] static bool IsDue(std::string_view savedStart, std::string_view member, stage::TimeSpan period);
};

}  // namespace Varnhold::Manager
