/*
 * Converts between tick counts, calendar fields, ISO 8601 text and a 64-bit code that packs ticks
 * with a kind. Parsing goes from characters to fields to ticks, with TicksFromCivil rejecting
 * dates and times that do not exist; formatting takes the reverse path through CivilFromTicks.
 * Moves between local time and UTC ask the given ICalendarClock for the offset, and nothing is
 * remembered between calls. ToUtc and ToLocal clamp results to the supported years, whereas
 * FromBinary fails on a value outside them.
 */
#include "stage/base/DateTime.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

namespace stage {
namespace {

// Covers bit 63 only, so a code whose top two bits are 10 or 11 is decoded as local.
constexpr std::uint64_t kLocalMask = 0x8000'0000'0000'0000ULL;
constexpr std::uint64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFULL;
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;
constexpr int kKindShift = 62;
constexpr std::int64_t kDaysFrom0001ToUnixEpoch = 719'162;
constexpr int kFractionDigits = 7;

// Rounds toward negative infinity where C++ division truncates toward zero: -1 over 10 gives -1,
// not 0. Instants before 1970 have negative Unix seconds and need this to land in the right
// second. The divisor must not be zero.
std::int64_t FloorDiv(std::int64_t value, std::int64_t divisor) {
  const std::int64_t quotient = value / divisor;
  return (value % divisor != 0 && (value < 0) != (divisor < 0)) ? quotient - 1 : quotient;
}

std::int64_t ClampTicks(std::int64_t ticks) { return std::clamp<std::int64_t>(ticks, 0, DateTime::kMaxTicks); }

// Offsets outside the representable range use those of its ends, as the original runtime does.
std::int64_t OffsetTicksAtUtc(std::int64_t utcTicks, const ICalendarClock& calendar) {
  const std::int64_t unixSeconds = FloorDiv(ClampTicks(utcTicks) - kUnixEpochTicks, kTicksPerSecond);
  return static_cast<std::int64_t>(calendar.LocalOffsetSeconds(unixSeconds)) * kTicksPerSecond;
}

// A local clock reading's offset: the offset at the instant it names, found in two lookups so
// that readings next to a daylight-saving change resolve to the offset in force there.
std::int64_t OffsetTicksAtLocal(std::int64_t localTicks, const ICalendarClock& calendar) {
  // This first lookup treats the local reading as if it were UTC, so near a change it can return
  // the offset from the wrong side. Say the offset goes from +1 h to +2 h at 01:00 UTC: a local
  // 01:30 first gets +2 h, then the second lookup at 23:30 UTC the day before gives the right +1
  // h.
  const std::int64_t guess = OffsetTicksAtUtc(localTicks, calendar);
  return OffsetTicksAtUtc(localTicks - guess, calendar);
}

// The month must already be 1 to 12, because it indexes the table directly.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

// Reads exactly `count` ASCII digits at `pos`.
bool ReadDigits(std::string_view text, std::size_t pos, std::size_t count, int& value) {
  if (pos + count > text.size()) return false;
  value = 0;
  for (std::size_t i = pos; i < pos + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

bool Expect(std::string_view text, std::size_t pos, char c) { return pos < text.size() && text[pos] == c; }

Result<IsoTimestamp> IsoFailure(std::string_view text, std::string_view why) {
  return Result<IsoTimestamp>::Fail(fmt::format("not an ISO 8601 date-time ({}): \"{}\"", why, text));
}

}  // namespace

CivilDate CivilFromDays(std::int64_t daysSinceUnixEpoch) {
  // Howard Hinnant's civil_from_days, on 400-year eras.
  const std::int64_t z = daysSinceUnixEpoch + 719'468;
  // An era is 146,097 days. Subtracting 146,096 first makes the truncating division round down
  // when z is negative, so doe stays between 0 and 146,096.
  const std::int64_t era = (z >= 0 ? z : z - 146'096) / 146'097;
  const std::int64_t doe = z - era * 146'097;
  // Removes the leap days passed so far, so that dividing by 365 gives the year within the era.
  // Day 0 has era 4 and doe 135,080, which gives (135,080 - 92 + 3 - 0) / 365 = 369.
  const std::int64_t yoe = (doe - doe / 1460 + doe / 36'524 - doe / 146'096) / 365;
  const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  // Years run from 1 March here, which puts the leap day last and lets one linear formula find the
  // month. For day 0, doy is 306 and mp is 10, meaning January; the day comes out as 1 and the
  // year as 369 + 1600 + 1 = 1970.
  const std::int64_t mp = (5 * doy + 2) / 153;
  const auto day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  const auto month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  const auto year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, day};
}

// Inverse of CivilFromDays, using the same March-based years. It checks nothing: a day past the
// end of its month simply runs on into the next one, so TicksFromCivil validates before calling.
// For 1970-01-01, y is 1969, yoe 369, doy 306 and doe 135,080, and the sum is 0.
std::int64_t DaysFromCivil(const CivilDate& date) {
  const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yoe = y - era * 400;
  const std::int64_t doy = (153 * (date.month + (date.month > 2 ? -3 : 9)) + 2) / 5 + date.day - 1;
  const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146'097 + doe - 719'468;
}

CivilDateTime CivilFromTicks(std::int64_t ticks) {
  // Flooring keeps timeOfDay from going negative for ticks below zero: -1 becomes the last tick of
  // the day before, not a time of minus one tick.
  const std::int64_t days = FloorDiv(ticks, kTicksPerDay);
  const std::int64_t timeOfDay = ticks - days * kTicksPerDay;
  CivilDateTime civil;
  civil.date = CivilFromDays(days - kDaysFrom0001ToUnixEpoch);
  civil.hour = static_cast<int>(timeOfDay / kTicksPerHour);
  civil.minute = static_cast<int>(timeOfDay / kTicksPerMinute % 60);
  civil.second = static_cast<int>(timeOfDay / kTicksPerSecond % 60);
  civil.fractionTicks = timeOfDay % kTicksPerSecond;
  return civil;
}

Result<std::int64_t> TicksFromCivil(const CivilDateTime& civil) {
  const CivilDate& date = civil.date;
  // The order matters: the month range is tested before DaysInMonth uses the month as an index.
  // Second 60 is refused further down, so leap seconds have no tick value.
  const bool validDate = date.year >= 1 && date.year <= 9999 && date.month >= 1 && date.month <= 12 &&
                         date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
  const bool validTime = civil.hour >= 0 && civil.hour < 24 && civil.minute >= 0 && civil.minute < 60 &&
                         civil.second >= 0 && civil.second < 60 && civil.fractionTicks >= 0 &&
                         civil.fractionTicks < kTicksPerSecond;
  if (!validDate || !validTime) {
    return Result<std::int64_t>::Fail(fmt::format("no such date-time: {:04}-{:02}-{:02} {:02}:{:02}:{:02}", date.year,
                                                  date.month, date.day, civil.hour, civil.minute, civil.second));
  }
  const std::int64_t days = DaysFromCivil(date) + kDaysFrom0001ToUnixEpoch;
  return Result<std::int64_t>::Ok(days * kTicksPerDay + civil.hour * kTicksPerHour + civil.minute * kTicksPerMinute +
                                  civil.second * kTicksPerSecond + civil.fractionTicks);
}

CivilDate LocalDate(std::int64_t utcTicks, std::int32_t offsetSeconds) {
  return CivilFromTicks(utcTicks + offsetSeconds * kTicksPerSecond).date;
}

std::int64_t LocalMidnightTicks(std::int64_t utcTicks, std::int32_t offsetSeconds) {
  const std::int64_t localTicks = utcTicks + offsetSeconds * kTicksPerSecond;
  // The day is that of the shifted clock: 23:30 UTC with an offset of 3600 gives the midnight that
  // starts the next UTC date.
  return FloorDiv(localTicks, kTicksPerDay) * kTicksPerDay;
}

std::string FormatIso8601(const IsoTimestamp& timestamp) {
  const CivilDateTime civil = CivilFromTicks(timestamp.clockTicks);
  std::string text = fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", civil.date.year, civil.date.month,
                                 civil.date.day, civil.hour, civil.minute, civil.second);
  if (civil.fractionTicks != 0) {
    // Padding to seven digits before trimming keeps the leading zeros that carry place value: 500
    // ticks becomes "0000500" and then "00005".
    std::string fraction = fmt::format("{:07}", civil.fractionTicks);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    text += '.';
    text += fraction;
  }
  switch (timestamp.zone) {
    case IsoZone::None: break;
    case IsoZone::Utc: text += 'Z'; break;
    case IsoZone::Offset: {
      // Truncation drops the seconds of an offset, and the sign is taken from what is left: -5430
      // gives -90 and prints "-01:30", while -30 gives 0 and prints "+00:00".
      const int minutes = timestamp.offsetSeconds / 60;
      text += fmt::format("{}{:02}:{:02}", minutes < 0 ? '-' : '+', std::abs(minutes) / 60, std::abs(minutes) % 60);
      break;
    }
  }
  return text;
}

Result<IsoTimestamp> ParseIso8601(std::string_view text) {
  CivilDateTime civil;
  // Fields sit at fixed columns and each helper checks the length itself, so a short text stops
  // the chain without reading past its end. Ranges are not checked here; month 13 passes and is
  // refused by TicksFromCivil.
  const bool layout = ReadDigits(text, 0, 4, civil.date.year) && Expect(text, 4, '-') &&
                      ReadDigits(text, 5, 2, civil.date.month) && Expect(text, 7, '-') &&
                      ReadDigits(text, 8, 2, civil.date.day) && Expect(text, 10, 'T') &&
                      ReadDigits(text, 11, 2, civil.hour) && Expect(text, 13, ':') &&
                      ReadDigits(text, 14, 2, civil.minute) && Expect(text, 16, ':') &&
                      ReadDigits(text, 17, 2, civil.second);
  if (!layout) return IsoFailure(text, "expected yyyy-MM-ddTHH:mm:ss");
  std::size_t pos = 19;
  if (Expect(text, pos, '.')) {
    ++pos;
    std::size_t digits = 0;
    std::int64_t scale = kTicksPerSecond;
    while (pos < text.size() && text[pos] >= '0' && text[pos] <= '9') {
      if (++digits > kFractionDigits) return IsoFailure(text, "more than 7 fraction digits");
      // Scaling down before use makes the first digit worth a tenth of a second: ".25" adds 2 x
      // 1,000,000 and 5 x 100,000, which is 2,500,000 ticks.
      scale /= 10;
      civil.fractionTicks += (text[pos] - '0') * scale;
      ++pos;
    }
    if (digits == 0) return IsoFailure(text, "no digits after the decimal point");
  }
  IsoTimestamp timestamp;
  if (Expect(text, pos, 'Z')) {
    timestamp.zone = IsoZone::Utc;
    ++pos;
  } else if (Expect(text, pos, '+') || Expect(text, pos, '-')) {
    const int sign = text[pos] == '-' ? -1 : 1;
    int hours = 0;
    int minutes = 0;
    if (!ReadDigits(text, pos + 1, 2, hours) || !Expect(text, pos + 3, ':') || !ReadDigits(text, pos + 4, 2, minutes)) {
      return IsoFailure(text, "expected an offset +hh:mm");
    }
    // Minutes are tested separately because "12:75" would pass the total of 840 minutes. "+14:00"
    // is accepted and "+14:01" is not.
    if (minutes > 59 || hours * 60 + minutes > 14 * 60) return IsoFailure(text, "offset out of range");
    timestamp.zone = IsoZone::Offset;
    timestamp.offsetSeconds = sign * (hours * 3600 + minutes * 60);
    pos += 6;
  }
  if (pos != text.size()) return IsoFailure(text, "unexpected text after the time");
  const auto ticks = TicksFromCivil(civil);
  if (!ticks) return IsoFailure(text, ticks.Error());
  timestamp.clockTicks = ticks.Value();
  return Result<IsoTimestamp>::Ok(timestamp);
}

DateTime DateTime::UtcNow(const ICalendarClock& calendar) { return {calendar.UtcNowTicks(), DateTimeKind::Utc}; }

DateTime DateTime::Now(const ICalendarClock& calendar) { return UtcNow(calendar).ToLocal(calendar); }

DateTime DateTime::Date() const { return {FloorDiv(ticks_, kTicksPerDay) * kTicksPerDay, kind_}; }

DateTime DateTime::ToUtc(const ICalendarClock& calendar) const {
  if (kind_ == DateTimeKind::Utc) return *this;
  // A value less than one offset away from either end of the range is held at that end, so
  // converting it back need not restore it.
  return {ClampTicks(ticks_ - OffsetTicksAtLocal(ticks_, calendar)), DateTimeKind::Utc};
}

DateTime DateTime::ToLocal(const ICalendarClock& calendar) const {
  if (kind_ == DateTimeKind::Local) return *this;
  return {ClampTicks(ticks_ + OffsetTicksAtUtc(ticks_, calendar)), DateTimeKind::Local};
}

std::int64_t DateTime::ToBinary(const ICalendarClock& calendar) const {
  if (kind_ != DateTimeKind::Local) {
    // Ticks up to kMaxTicks stay below 2^62, so the kind bits do not overlap them.
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(ticks_) |
                                     (static_cast<std::uint64_t>(kind_) << kKindShift));
  }
  // Left unclamped, unlike ToUtc, so that early local times keep their exact instant. With a +1 h
  // offset, local tick 0 is stored as 2^62 minus one hour of ticks.
  std::int64_t storedTicks = ticks_ - OffsetTicksAtLocal(ticks_, calendar);
  // A UTC instant before year 1 keeps its place just below 2^62, where decoding looks for it.
  if (storedTicks < 0) storedTicks += kTicksCeiling;
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(storedTicks) | kLocalMask);
}

Result<DateTime> DateTime::FromBinary(std::int64_t code, const ICalendarClock& calendar) {
  const auto bits = static_cast<std::uint64_t>(code);
  auto ticks = static_cast<std::int64_t>(bits & kTicksMask);
  DateTimeKind kind = DateTimeKind::Local;
  if ((bits & kLocalMask) != 0) {
    // Undoes the wrap made by ToBinary. Stored values within a day of 2^62 can only be instants
    // before year 1, since kMaxTicks is far smaller.
    if (ticks > kTicksCeiling - kTicksPerDay) ticks -= kTicksCeiling;
    ticks += OffsetTicksAtUtc(ticks, calendar);
    // Early local times wrap into the first day, matching the original runtime's decoder.
    if (ticks < 0) ticks += kTicksPerDay;
  } else {
    // Bit 63 is clear here, so the shift yields only 0 or 1: Unspecified or Utc.
    kind = static_cast<DateTimeKind>(bits >> kKindShift);
  }
  if (ticks < 0 || ticks > kMaxTicks) {
    return Result<DateTime>::Fail(fmt::format("date-time code out of range: {}", code));
  }
  return Result<DateTime>::Ok(DateTime(ticks, kind));
}

std::string DateTime::ToBinaryText(const ICalendarClock& calendar) const { return std::to_string(ToBinary(calendar)); }

Result<DateTime> DateTime::FromBinaryText(std::string_view text, const ICalendarClock& calendar) {
  const auto first = text.find_first_not_of(" \t\r\n");
  const auto last = text.find_last_not_of(" \t\r\n");
  const std::string_view trimmed = first == std::string_view::npos ? std::string_view{} : text.substr(first, last - first + 1);
  // from_chars reads a minus sign but not a plus, so a leading plus is removed. Minus signs are
  // normal here: local codes have bit 63 set and print as negative numbers.
  const std::string_view digits = trimmed.starts_with('+') ? trimmed.substr(1) : trimmed;
  std::int64_t code = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), code);
  // The end check refuses trailing characters, as in "12x", which from_chars would otherwise
  // accept as 12. A number too large for 64 bits shows up in error.
  if (digits.empty() || error != std::errc{} || end != digits.data() + digits.size()) {
    return Result<DateTime>::Fail(fmt::format("not a date-time code: \"{}\"", text));
  }
  return FromBinary(code, calendar);
}

std::string DateTime::ToIso8601(const ICalendarClock& calendar) const {
  IsoTimestamp timestamp{ticks_, IsoZone::None, 0};
  if (kind_ == DateTimeKind::Utc) timestamp.zone = IsoZone::Utc;
  if (kind_ == DateTimeKind::Local) {
    timestamp.zone = IsoZone::Offset;
    timestamp.offsetSeconds = static_cast<std::int32_t>(OffsetTicksAtLocal(ticks_, calendar) / kTicksPerSecond);
  }
  return FormatIso8601(timestamp);
}

Result<DateTime> DateTime::FromIso8601(std::string_view text, const ICalendarClock& calendar) {
  const auto parsed = ParseIso8601(text);
  if (!parsed) return Result<DateTime>::FailFrom(parsed);
  const IsoTimestamp& timestamp = parsed.Value();
  switch (timestamp.zone) {
    case IsoZone::None: return Result<DateTime>::Ok(DateTime(timestamp.clockTicks, DateTimeKind::Unspecified));
    case IsoZone::Utc: return Result<DateTime>::Ok(DateTime(timestamp.clockTicks, DateTimeKind::Utc));
    case IsoZone::Offset: break;
  }
  // The written offset serves only to find the instant; the clock reading then uses the calendar's
  // own offset. "12:00+05:00" is 07:00 UTC, which reads 08:00 where the calendar gives +1 h.
  const std::int64_t utcTicks = timestamp.UtcTicks();
  return Result<DateTime>::Ok(DateTime(ClampTicks(utcTicks + OffsetTicksAtUtc(utcTicks, calendar)), DateTimeKind::Local));
}

}  // namespace stage
