/*
 * Checks date arithmetic and the two stored forms of a date, the 64-bit binary code and the ISO
 * 8601 text. Civil fields are turned into ticks by the Ticks helper, and the expected values are
 * built the same way. Conversions that depend on a time zone take a calendar clock as an argument,
 * so the tests pass clocks with fixed offsets, or one whose offset changes, and do not depend on
 * the machine's zone.
 */
#include "stage/base/DateTime.h"

#include <gtest/gtest.h>

namespace stage {
namespace {

constexpr std::int64_t kHour = kTicksPerHour;

// Builds a tick count from civil fields, with the fraction given in ticks. Impossible fields fail
// the test without stopping it and yield 0, which is itself a valid count, the start of year 1.
std::int64_t Ticks(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, std::int64_t fraction = 0) {
  const auto ticks = TicksFromCivil({{year, month, day}, hour, minute, second, fraction});
  EXPECT_TRUE(ticks) << ticks.Error();
  return ticks ? ticks.Value() : 0;
}

// Only the offset matters to the callers; the date is just a fixed starting point for the clock.
VirtualClock Zone(std::int32_t offsetSeconds) { return VirtualClock(Ticks(2024, 6, 1), offsetSeconds); }

// Summer time from 2024-03-31 01:00 UTC: +1 h before, +2 h after.
class DaylightSavingCalendar final : public ICalendarClock {
 public:
  [[nodiscard]] std::int64_t UtcNowTicks() const override { return 0; }
  // The offset belongs to the instant asked about, not to the current time, so winter and summer
  // dates convert differently under one calendar.
  [[nodiscard]] std::int32_t LocalOffsetSeconds(std::int64_t unixSeconds) const override {
    return unixSeconds < 1'711'846'800 ? 3600 : 7200;
  }
};

TEST(DateTimeTest, CivilConversionsAgree) {
  EXPECT_EQ(CivilFromDays(0), (CivilDate{1970, 1, 1}));
  EXPECT_EQ(CivilFromDays(-1), (CivilDate{1969, 12, 31}));
  EXPECT_EQ(CivilFromDays(DaysFromCivil({2024, 2, 29})), (CivilDate{2024, 2, 29}));
  // 2000 is divisible by 400 and has a 29 February, so two days lie between these dates. 1900 is
  // divisible by 100 but not by 400, so only one does.
  EXPECT_EQ(DaysFromCivil({2000, 3, 1}) - DaysFromCivil({2000, 2, 28}), 2);
  EXPECT_EQ(DaysFromCivil({1900, 3, 1}) - DaysFromCivil({1900, 2, 28}), 1);
  // The range runs from 0001-01-01 to 9999-12-31. A stride of 997 days keeps the loop short while
  // landing on varied months and days.
  for (std::int64_t day = -719'162; day < 2'932'897; day += 997) {
    ASSERT_EQ(DaysFromCivil(CivilFromDays(day)), day);
  }
  EXPECT_EQ(CivilFromTicks(0), (CivilDateTime{{1, 1, 1}, 0, 0, 0, 0}));
  EXPECT_EQ(CivilFromTicks(DateTime::kMaxTicks), (CivilDateTime{{9999, 12, 31}, 23, 59, 59, 9'999'999}));
  EXPECT_EQ(Ticks(1970, 1, 1), kUnixEpochTicks);
  // Each entry breaks a single field: a leap day in a common year, month 13, year 0, hour 24,
  // minute 60, day 0, and a fraction as long as a full second.
  for (const CivilDateTime bad : {CivilDateTime{{2023, 2, 29}}, CivilDateTime{{2024, 13, 1}}, CivilDateTime{{0, 1, 1}},
                                  CivilDateTime{{2024, 1, 1}, 24}, CivilDateTime{{2024, 1, 1}, 0, 60},
                                  CivilDateTime{{2024, 1, 0}}, CivilDateTime{{2024, 1, 1}, 0, 0, 0, kTicksPerSecond}}) {
    EXPECT_FALSE(TicksFromCivil(bad));
  }
}

TEST(DateTimeTest, LocalDateAndMidnight) {
  const std::int64_t lateEvening = Ticks(2024, 1, 1, 23, 30);
  // 23:30 UTC plus one hour is 00:30 the next day. The midnight that follows is expressed in local
  // clock ticks, not shifted back to UTC.
  EXPECT_EQ(LocalDate(lateEvening, 3600), (CivilDate{2024, 1, 2}));
  EXPECT_EQ(LocalMidnightTicks(lateEvening, 3600), Ticks(2024, 1, 2));
  const std::int64_t earlyMorning = Ticks(2024, 1, 1, 2, 0);
  EXPECT_EQ(LocalDate(earlyMorning, -5 * 3600), (CivilDate{2023, 12, 31}));
  EXPECT_EQ(LocalMidnightTicks(earlyMorning, -5 * 3600), Ticks(2023, 12, 31));
  EXPECT_EQ(DateTime(Ticks(2024, 5, 6, 7, 8, 9), DateTimeKind::Local).Date().Ticks(), Ticks(2024, 5, 6));
}

TEST(DateTimeTest, TimeSpanPartsAndTotals) {
  // The 3725.5 s beyond two days split into 1 h, 2 min, 5 s and 500 ms. The parts are remainders,
  // while the totals cover the whole span.
  const TimeSpan span = TimeSpan::FromSeconds(2 * 86400 + 3725.5);
  EXPECT_EQ(span.Days(), 2);
  EXPECT_EQ(span.Hours(), 1);
  EXPECT_EQ(span.Minutes(), 2);
  EXPECT_EQ(span.Seconds(), 5);
  EXPECT_EQ(span.Milliseconds(), 500);
  EXPECT_DOUBLE_EQ(span.TotalSeconds(), 176525.5);
  EXPECT_DOUBLE_EQ(TimeSpan::FromHours(1.5).TotalMinutes(), 90.0);
  // Parts of a negative span are cut towards zero and carry the sign, so -90 s reads as -1 min and
  // -30 s, not as -2 min and +30 s.
  const TimeSpan negative = -TimeSpan::FromSeconds(90);
  EXPECT_EQ(negative.Hours(), 0);
  EXPECT_EQ(negative.Minutes(), -1);
  EXPECT_EQ(negative.Seconds(), -30);
  const DateTime start(Ticks(2024, 1, 1), DateTimeKind::Local);
  EXPECT_EQ(((start + TimeSpan::FromHours(12)) - start).TotalHours(), 12.0);
}

TEST(DateTimeTest, LocalBinaryCodeStoresTheUtcInstant) {
  const VirtualClock plusTwo = Zone(2 * 3600);
  const DateTime local(Ticks(2024, 1, 1, 2), DateTimeKind::Local);  // 2024-01-01 00:00 UTC
  // The code holds the UTC ticks with the top bit set as the local mark: 638396640000000000 - 2^63
  // gives this number.
  EXPECT_EQ(local.ToBinaryText(plusTwo), "-8584975396854775808");

  const auto sameZone = DateTime::FromBinaryText("-8584975396854775808", plusTwo);
  ASSERT_TRUE(sameZone) << sameZone.Error();
  EXPECT_EQ(sameZone.Value().Ticks(), local.Ticks());
  EXPECT_EQ(sameZone.Value().Kind(), DateTimeKind::Local);

  // The stored instant stays the same, but the reader's zone sets the clock time: 00:00 UTC is
  // 19:00 on the day before at -5 h.
  const auto elsewhere = DateTime::FromBinaryText("-8584975396854775808", Zone(-5 * 3600));
  ASSERT_TRUE(elsewhere);
  EXPECT_EQ(elsewhere.Value().Ticks(), Ticks(2023, 12, 31, 19));
}

TEST(DateTimeTest, LocalBinaryCodeUsesTheOffsetInForceAtThatTime) {
  const DaylightSavingCalendar calendar;
  const DateTime winter(Ticks(2024, 1, 15, 12), DateTimeKind::Local);
  const DateTime summer(Ticks(2024, 7, 15, 12), DateTimeKind::Local);
  EXPECT_EQ(winter.ToUtc(calendar).Ticks(), Ticks(2024, 1, 15, 11));
  EXPECT_EQ(summer.ToUtc(calendar).Ticks(), Ticks(2024, 7, 15, 10));
  // Decoding must look up the offset for the stored instant; a single offset for both dates would
  // move one of them by an hour.
  for (const DateTime& value : {winter, summer}) {
    const auto decoded = DateTime::FromBinary(value.ToBinary(calendar), calendar);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.Value().Ticks(), value.Ticks());
  }
}

TEST(DateTimeTest, UtcAndUnspecifiedCodesKeepTicksAndKind) {
  const VirtualClock zone = Zone(3 * 3600);
  const std::int64_t ticks = Ticks(2024, 1, 1);
  // Bit 62 marks UTC and no flag means unspecified. The largest tick count is below 2^62, so the
  // flags never overlap the ticks.
  EXPECT_EQ(DateTime(ticks, DateTimeKind::Utc).ToBinary(zone), ticks | (std::int64_t{1} << 62));
  EXPECT_EQ(DateTime(ticks, DateTimeKind::Unspecified).ToBinary(zone), ticks);
  for (const DateTimeKind kind : {DateTimeKind::Utc, DateTimeKind::Unspecified}) {
    const auto decoded = DateTime::FromBinary(DateTime(ticks, kind).ToBinary(zone), zone);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded.Value().Ticks(), ticks);
    EXPECT_EQ(decoded.Value().Kind(), kind);
  }
}

TEST(DateTimeTest, LocalTimesBeforeYearOneWrapLikeTheOriginalDecoder) {
  const VirtualClock plusThree = Zone(3 * 3600);
  const DateTime earlyLocal(1 * kHour, DateTimeKind::Local);  // UTC instant two hours before year 1
  const std::int64_t code = earlyLocal.ToBinary(plusThree);
  // 1 h local at +3 h is -2 h in UTC, which is stored modulo 2^62 as 2^62 - 2 h beside the local
  // mark. Decoding must undo this wrap before it adds the offset.
  EXPECT_EQ(static_cast<std::uint64_t>(code),
            0x8000'0000'0000'0000ULL | static_cast<std::uint64_t>(0x4000'0000'0000'0000LL - 2 * kHour));
  const auto back = DateTime::FromBinary(code, plusThree);
  ASSERT_TRUE(back);
  EXPECT_EQ(back.Value().Ticks(), 1 * kHour);

  // Local 0 at +3 h is stored as -3 h, and reading it at -5 h gives -8 h. A day is added to keep
  // the result in range.
  const auto westward = DateTime::FromBinary(DateTime(0, DateTimeKind::Local).ToBinary(plusThree), Zone(-5 * 3600));
  ASSERT_TRUE(westward);
  EXPECT_EQ(westward.Value().Ticks(), 16 * kHour);  // -8 h wraps into the first day
}

TEST(DateTimeTest, BadBinaryCodesAreErrors) {
  const VirtualClock plusOne = Zone(3600);
  // The added top bit makes this a local code, so the one-hour offset would carry the last valid
  // tick beyond year 9999.
  const auto pastTheEnd = DateTime::FromBinary(DateTime(DateTime::kMaxTicks, DateTimeKind::Utc).ToBinary(plusOne) |
                                                   static_cast<std::int64_t>(0x8000'0000'0000'0000ULL),
                                               plusOne);
  EXPECT_FALSE(pastTheEnd);
  EXPECT_FALSE(DateTime::FromBinary(DateTime::kMaxTicks + 1, plusOne));
  // The number must fill the whole text as a decimal that fits 64 bits. Surrounding white space is
  // allowed, as the last check shows, but does not count as a number by itself.
  for (const std::string_view text : {"", " ", "abc", "12x", "1.5", "99999999999999999999", "--1", "0x10"}) {
    const auto result = DateTime::FromBinaryText(text, plusOne);
    EXPECT_FALSE(result) << text;
    EXPECT_FALSE(result.Error().empty());
  }
  EXPECT_TRUE(DateTime::FromBinaryText(" 5249099150000000000\n", plusOne));
}

TEST(DateTimeTest, IsoTextsWriteTheZoneAndTrimTheFraction) {
  const VirtualClock plusOne = Zone(3600);
  const std::int64_t withFraction = Ticks(2024, 3, 5, 10, 20, 30, 1'234'500);
  // 1,234,500 ticks are .1234500 s, and the trailing zeros are dropped. A fraction of zero loses
  // its point as well.
  EXPECT_EQ(DateTime(withFraction, DateTimeKind::Local).ToIso8601(plusOne), "2024-03-05T10:20:30.12345+01:00");
  EXPECT_EQ(DateTime(Ticks(2024, 3, 5, 10, 20, 30), DateTimeKind::Local).ToIso8601(Zone(-(3 * 3600 + 1800))),
            "2024-03-05T10:20:30-03:30");
  EXPECT_EQ(DateTime(Ticks(2024, 3, 5), DateTimeKind::Utc).ToIso8601(plusOne), "2024-03-05T00:00:00Z");
  EXPECT_EQ(DateTime().ToIso8601(plusOne), "0001-01-01T00:00:00");
  // A zero offset is still written as +00:00, since Z is kept for the UTC kind. One tick needs all
  // seven fraction digits.
  EXPECT_EQ(FormatIso8601({Ticks(2024, 1, 1, 0, 0, 0, 1), IsoZone::Offset, 0}), "2024-01-01T00:00:00.0000001+00:00");
}

TEST(DateTimeTest, IsoTextsParseBack) {
  const VirtualClock plusOne = Zone(3600);
  const auto local = DateTime::FromIso8601("2024-03-05T10:20:30.12345+01:00", plusOne);
  ASSERT_TRUE(local) << local.Error();
  EXPECT_EQ(local.Value().Ticks(), Ticks(2024, 3, 5, 10, 20, 30, 1'234'500));
  EXPECT_EQ(local.Value().Kind(), DateTimeKind::Local);

  const auto fromWest = DateTime::FromIso8601("2024-03-05T10:20:30-05:00", plusOne);
  ASSERT_TRUE(fromWest);
  // 10:20:30 at -05:00 is 15:20:30 UTC, which the reading clock at +1 h shows as 16:20:30.
  EXPECT_EQ(fromWest.Value().Ticks(), Ticks(2024, 3, 5, 16, 20, 30));

  const auto utc = DateTime::FromIso8601("2024-03-05T10:20:30Z", plusOne);
  ASSERT_TRUE(utc);
  EXPECT_EQ(utc.Value().Kind(), DateTimeKind::Utc);
  EXPECT_EQ(utc.Value().Ticks(), Ticks(2024, 3, 5, 10, 20, 30));

  const auto minimum = DateTime::FromIso8601("0001-01-01T00:00:00", plusOne);
  ASSERT_TRUE(minimum);
  EXPECT_EQ(minimum.Value().Ticks(), 0);
  EXPECT_EQ(minimum.Value().Kind(), DateTimeKind::Unspecified);

  // ParseIso8601 returns the clock time as written and the offset beside it, without applying one
  // to the other. An offset of 14 hours is accepted, while 15 is malformed.
  const auto parts = ParseIso8601("2024-02-29T23:59:59.9999999+14:00");
  ASSERT_TRUE(parts) << parts.Error();
  EXPECT_EQ(parts.Value().offsetSeconds, 14 * 3600);
  EXPECT_EQ(parts.Value().clockTicks, Ticks(2024, 2, 29, 23, 59, 59, 9'999'999));
  // Fraction digits count from the left, so .5 means 5,000,000 ticks and not 5.
  EXPECT_EQ(ParseIso8601("2024-01-01T00:00:00.5Z").Value().clockTicks, Ticks(2024, 1, 1, 0, 0, 0, 5'000'000));
}

TEST(DateTimeTest, MalformedIsoTextsAreErrors) {
  // The format is strict: fixed field widths, a capital T, one to seven fraction digits after a
  // point, a colon in the offset and nothing after the zone. The last text begins with a
  // full-width digit, which must not pass as an ASCII one.
  for (const std::string_view text :
       {"", "2024-01-01", "2024-1-01T00:00:00Z", "2024-01-01 00:00:00Z", "2024-13-01T00:00:00Z",
        "2023-02-29T00:00:00Z", "2024-01-01T24:00:00Z", "2024-01-01T00:60:00Z", "2024-01-01T00:00:00.Z",
        "2024-01-01T00:00:00.12345678Z", "2024-01-01T00:00:00+1:00", "2024-01-01T00:00:00+0100",
        "2024-01-01T00:00:00+15:00", "2024-01-01T00:00:00+01:60", "2024-01-01T00:00:00Zjunk",
        "2024-01-01t00:00:00Z", "２024-01-01T00:00:00Z"}) {
    const auto result = ParseIso8601(text);
    EXPECT_FALSE(result) << text;
    EXPECT_FALSE(result.Error().empty());
  }
}

}  // namespace
}  // namespace stage
