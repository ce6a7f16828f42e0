// Calendar values on 100 ns ticks since 0001-01-01 00:00, with the two saved text forms: the
// 64-bit binary code (ticks plus kind bits, as decimal text) and ISO 8601 with an offset.
// Local offsets always come from an ICalendarClock, so tests fix the time zone.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "stage/base/Clock.h"
#include "stage/base/Result.h"
#include "stage/base/TimeSpan.h"

namespace stage {

enum class DateTimeKind { Unspecified = 0, Utc = 1, Local = 2 };

struct CivilDate {
  int year = 1;
  int month = 1;
  int day = 1;
  friend bool operator==(const CivilDate&, const CivilDate&) = default;
};

struct CivilDateTime {
  CivilDate date;
  int hour = 0;
  int minute = 0;
  int second = 0;
  std::int64_t fractionTicks = 0;  // 0 to 9,999,999
  friend bool operator==(const CivilDateTime&, const CivilDateTime&) = default;
};

// Days since 1970-01-01 in the proleptic Gregorian calendar, and back.
[[nodiscard]] CivilDate CivilFromDays(std::int64_t daysSinceUnixEpoch);
[[nodiscard]] std::int64_t DaysFromCivil(const CivilDate& date);

[[nodiscard]] CivilDateTime CivilFromTicks(std::int64_t ticks);
// Fails for a date or time of day that does not exist or lies outside years 1 to 9999.
[[nodiscard]] Result<std::int64_t> TicksFromCivil(const CivilDateTime& civil);

// The local calendar date of a UTC instant, and the local clock ticks of that date's midnight.
[[nodiscard]] CivilDate LocalDate(std::int64_t utcTicks, std::int32_t offsetSeconds);
[[nodiscard]] std::int64_t LocalMidnightTicks(std::int64_t utcTicks, std::int32_t offsetSeconds);

enum class IsoZone { None, Utc, Offset };

// An ISO 8601 text's parts: the wall-clock date and time as written, and its zone designator.
struct IsoTimestamp {
  std::int64_t clockTicks = 0;
  IsoZone zone = IsoZone::None;
  std::int32_t offsetSeconds = 0;
  [[nodiscard]] std::int64_t UtcTicks() const { return clockTicks - offsetSeconds * kTicksPerSecond; }
};

// "yyyy-MM-ddTHH:mm:ss", then ".fffffff" with trailing zeros dropped when there is a fraction,
// then "Z", "+hh:mm" / "-hh:mm" or nothing. Offsets are written in whole minutes.
[[nodiscard]] std::string FormatIso8601(const IsoTimestamp& timestamp);
// Accepts 0 to 7 fraction digits and an optional "Z" or "+hh:mm" / "-hh:mm".
[[nodiscard]] Result<IsoTimestamp> ParseIso8601(std::string_view text);

class DateTime final {
 public:
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999

  // The minimum date-time, 0001-01-01 00:00, of unspecified kind.
  constexpr DateTime() = default;
  constexpr DateTime(std::int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {}

  [[nodiscard]] static DateTime UtcNow(const ICalendarClock& calendar = Clocks::Calendar());
  [[nodiscard]] static DateTime Now(const ICalendarClock& calendar = Clocks::Calendar());

  [[nodiscard]] constexpr std::int64_t Ticks() const { return ticks_; }
  [[nodiscard]] constexpr DateTimeKind Kind() const { return kind_; }
  [[nodiscard]] CivilDateTime Civil() const { return CivilFromTicks(ticks_); }
  // Midnight of the same day, same kind.
  [[nodiscard]] DateTime Date() const;

  // Unspecified values are taken as local by ToUtc and as UTC by ToLocal, as the original runtime does.
  [[nodiscard]] DateTime ToUtc(const ICalendarClock& calendar = Clocks::Calendar()) const;
  [[nodiscard]] DateTime ToLocal(const ICalendarClock& calendar = Clocks::Calendar()) const;

  // Arithmetic and comparison act on ticks alone and ignore the kind.
  [[nodiscard]] DateTime operator+(TimeSpan span) const { return {ticks_ + span.Ticks(), kind_}; }
  [[nodiscard]] DateTime operator-(TimeSpan span) const { return {ticks_ - span.Ticks(), kind_}; }
  [[nodiscard]] TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  [[nodiscard]] bool operator==(const DateTime& other) const { return ticks_ == other.ticks_; }
  [[nodiscard]] std::strong_ordering operator<=>(const DateTime& other) const { return ticks_ <=> other.ticks_; }

  // The 64-bit code: kind in the top two bits; a local value stores its UTC ticks and is turned
  // back into local time with the offset of that instant when decoded.
  [[nodiscard]] std::int64_t ToBinary(const ICalendarClock& calendar = Clocks::Calendar()) const;
  [[nodiscard]] static Result<DateTime> FromBinary(std::int64_t code,
                                                   const ICalendarClock& calendar = Clocks::Calendar());
  [[nodiscard]] std::string ToBinaryText(const ICalendarClock& calendar = Clocks::Calendar()) const;
  [[nodiscard]] static Result<DateTime> FromBinaryText(std::string_view text,
                                                       const ICalendarClock& calendar = Clocks::Calendar());

  // Local values carry their offset, UTC values "Z", unspecified values no designator. Parsed
  // offsets convert to local time; "Z" gives UTC; no designator gives an unspecified value.
  [[nodiscard]] std::string ToIso8601(const ICalendarClock& calendar = Clocks::Calendar()) const;
  [[nodiscard]] static Result<DateTime> FromIso8601(std::string_view text,
                                                    const ICalendarClock& calendar = Clocks::Calendar());

 private:
  std::int64_t ticks_ = 0;
  DateTimeKind kind_ = DateTimeKind::Unspecified;
};

}  // namespace stage
