/*
 * Compares a saved start with the current time, both in UTC.
 */
#include "Varnhold/Manager/PlayerData/ResetPeriod.h"

#include "Varnhold/Manager/Storage/SavedRecord.h"
#include "stage/base/DateTime.h"

namespace Varnhold::Manager {

bool ResetPeriod::IsDue(std::string_view savedStart, std::string_view member, stage::TimeSpan period) {
  const auto start = SavedRecord::ReadDate(savedStart, member);
  if (!start) return true;
  const stage::TimeSpan elapsed = stage::DateTime::Now().ToUtc() - start->ToUtc();
  // Exactly `period` is not yet due: with 12 hours, one tick more is needed.
  return elapsed < stage::TimeSpan() || elapsed > period;
}

}  // namespace Varnhold::Manager
