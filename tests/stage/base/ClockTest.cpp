#include <gtest/gtest.h>

#include "stage/base/Clock.h"

namespace stage {
namespace {

// A calendar somewhere else in time and place than the virtual clock's default.
class FixedCalendar final : public ICalendarClock {
 public:
  [[nodiscard]] std::int64_t UtcNowTicks() const override { return kUnixEpochTicks + 1'900'000'000LL * kTicksPerSecond; }
  [[nodiscard]] std::int32_t LocalOffsetSeconds(std::int64_t) const override { return -5 * 3600; }
};

TEST(VirtualClockTest, ACalendarTakenFromAnotherClockThenMovesOnlyWhenAdvanced) {
  VirtualClock clock;
  clock.SetCalendarFrom(FixedCalendar());
  EXPECT_EQ(clock.UnixSeconds(), 1'900'000'000);
  EXPECT_EQ(clock.LocalOffsetNowSeconds(), -5 * 3600);
  clock.Advance(2.5);
  EXPECT_EQ(clock.UnixMs(), 1'900'000'002'500);
}

}  // namespace
}  // namespace stage
