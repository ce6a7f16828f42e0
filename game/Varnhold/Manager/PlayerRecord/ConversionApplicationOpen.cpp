/*
 * Appends the current minute to a saved launch list and derives the conversions to send from it.
 * Initialize loads or creates the record, adds the launch and saves before counting, so the
 * current launch is part of each count. Days are whole 24-hour periods since the first start, not
 * calendar days.
 */
#include "Varnhold/Manager/PlayerRecord/ConversionApplicationOpen.h"

#include <algorithm>
#include <string>

#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerRecord/ModuleRecord.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager {
namespace {

constexpr std::int64_t kMinutesPerDay = 24 * 60;
constexpr std::array<std::int32_t, 3> kTimesInDay{2, 3, 4};
constexpr std::array<std::int32_t, 2> kTimesInFirstDays{5, 10};

void LogLine(const std::string& text) { stage::Log::Info("[ConversionApplicationOpen] " + text); }

// C++ division rounds toward zero, which would put a launch one minute before the first start into
// day 1: -1 / 1440 is 0. Rounding down gives -1 and keeps it out.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

}  // namespace

std::int32_t ConversionApplicationOpen::LaunchClockNow() {
  return static_cast<std::int32_t>(FloorDiv(stage::Clocks::Calendar().UnixSeconds(), 60));
}

std::int64_t ConversionApplicationOpen::WholeDays(std::int32_t from, std::int32_t to) {
  // Widened before subtracting so the difference cannot overflow. 1439 minutes are 0 days and 1440
  // are 1.
  return FloorDiv(static_cast<std::int64_t>(to) - from, kMinutesPerDay);
}

void ConversionApplicationOpen::LoadOrCreate(std::int32_t now) {
  std::optional<ApplicationOpenMetadata> loaded;
  if (const auto json = ModuleRecord::ReadJson(ApplicationOpenMetadata::kKey)) {
    loaded = ApplicationOpenMetadata::FromJson(*json);
  }
  // The stored launches go with the timestamp, since both came from the same clock and cannot be
  // compared with today's minutes.
  if (loaded && loaded->Timestamp < kOldestLaunchClock) {
    stage::Log::Warning("[ConversionApplicationOpen] Recreating a launch record of the old clock");
    loaded.reset();
  }
  if (loaded) {
    metadata_ = std::move(*loaded);
    return;
  }
  // The list starts empty because Initialize adds the current launch itself; filling it here would
  // count the first start twice.
  metadata_ = ApplicationOpenMetadata{now, {}};
  Save();
}

void ConversionApplicationOpen::Initialize() {
  LogLine("Initialize");
  const std::int32_t now = LaunchClockNow();
  LoadOrCreate(now);
  metadata_.Launch.push_back(now);
  Save();

  const std::int64_t day = WholeDays(metadata_.Timestamp, now) + 1;
  LogLine("day: " + std::to_string(day));
  // A clock set back before the first start gives day 0 or less and sends nothing here.
  if (day >= 1 && day <= 3) {
    // One notion of a day for the day number and the count: the whole 24-hour periods since the
    // first start.
    const auto count = static_cast<std::int32_t>(
        std::count_if(metadata_.Launch.begin(), metadata_.Launch.end(),
                      [&](std::int32_t launch) { return WholeDays(metadata_.Timestamp, launch) + 1 == day; }));
    // Only an exact match counts: the second launch of a day gives index 0, the fifth gives -1.
    const auto found = std::find(kTimesInDay.begin(), kTimesInDay.end(), count);
    const int index = found == kTimesInDay.end() ? -1 : static_cast<int>(found - kTimesInDay.begin());
    LogLine("times: " + std::to_string(count));
    LogLine("index: " + std::to_string(index));
    if (index >= 0) {
      LogLine("TrackConversionAppOpenXTimesInDY");
      Module::Tracking().TrackConversionAppOpenXTimesInDY(count, static_cast<std::int32_t>(day));
    }
  }
  // The two windows overlap, so a fifth launch within the first two days sends both conversions.
  TrackFirst(2, kTimesInFirstDays, now);
  TrackFirst(3, kTimesInFirstDays, now);

  if (Module::User().FirstDate().Ticks() == 0) Module::User().SetFirstDate(stage::DateTime::Now());
  Module::Tracking().TrackConversionRetention();
}

void ConversionApplicationOpen::TrackFirst(std::int32_t trackingDay, const std::array<std::int32_t, 2>& trackingTimes,
                                           std::int32_t now) const {
  // For trackingDay 2 the window covers minutes 0 to 2879 after the first start; minute 2880 is
  // outside.
  if (WholeDays(metadata_.Timestamp, now) >= trackingDay) return;
  const auto total = static_cast<std::int32_t>(metadata_.Launch.size());
  LogLine("First - times: " + std::to_string(total));
  if (std::find(trackingTimes.begin(), trackingTimes.end(), total) != trackingTimes.end()) {
    Module::Tracking().TrackConversionAppOpenXTimesInFirstDY(total, trackingDay);
  }
}

void ConversionApplicationOpen::Save() const { ModuleRecord::WriteJson(ApplicationOpenMetadata::kKey, metadata_.ToJson()); }

}  // namespace Varnhold::Manager
