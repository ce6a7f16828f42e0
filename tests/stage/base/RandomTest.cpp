/*
 * Checks a seeded random generator: equal seeds give equal sequences, and ranges keep their
 * bounds. Fixed seeds make the runs repeatable, so a statistical check cannot fail by chance from
 * one run to the next. The last test covers the shared generator, which a scope can replace.
 */
#include "stage/base/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace stage {
namespace {

// Over this many draws the mean of a uniform value strays by about 0.002, well inside the
// tolerance of 0.01 used below.
constexpr int kDraws = 20000;

TEST(RandomTest, SameSeedSameSequence) {
  Random first(42);
  Random second(7);
  // Seeding again must discard the state left by seed 7 completely.
  second.Seed(42);
  for (int i = 0; i < 100; ++i) EXPECT_EQ(first.Range(0, 1000), second.Range(0, 1000));
  Random other(43);
  Random again(42);
  std::vector<std::uint64_t> a;
  std::vector<std::uint64_t> b;
  for (int i = 0; i < 8; ++i) {
    a.push_back(again.NextBits());
    b.push_back(other.NextBits());
  }
  EXPECT_NE(a, b);
}

TEST(RandomTest, IntegerRangeExcludesTheUpperBoundAndReachesEveryOtherValue) {
  Random random(1);
  std::set<int> seen;
  for (int i = 0; i < kDraws; ++i) {
    const int value = random.Range(-3, 4);
    ASSERT_GE(value, -3);
    ASSERT_LT(value, 4);
    seen.insert(value);
  }
  EXPECT_EQ(seen, (std::set<int>{-3, -2, -1, 0, 1, 2, 3}));
}

TEST(RandomTest, EmptyIntegerRangeGivesTheMinimum) {
  Random random(2);
  EXPECT_EQ(random.Range(5, 5), 5);
  // A reversed integer range gives its first argument, while the float version accepts either
  // order.
  EXPECT_EQ(random.Range(5, 2), 5);
  EXPECT_EQ(random.Range(0, 1), 0);
}

TEST(RandomTest, FullIntegerRangeStaysInBounds) {
  Random random(3);
  bool negative = false;
  bool positive = false;
  for (int i = 0; i < 1000; ++i) {
    // The width of this range, 2^32 - 1, does not fit an int, so computing it in int would
    // overflow.
    const int value = random.Range(INT_MIN, INT_MAX);
    ASSERT_LT(value, INT_MAX);
    negative = negative || value < 0;
    positive = positive || value > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(RandomTest, FloatRangeStaysWithinBothBounds) {
  Random random(4);
  double sum = 0.0;
  for (int i = 0; i < kDraws; ++i) {
    const float value = random.Range(1.0f, 2.0f);
    ASSERT_GE(value, 1.0f);
    ASSERT_LE(value, 2.0f);
    const float unit = random.Value01();
    ASSERT_GE(unit, 0.0f);
    ASSERT_LE(unit, 1.0f);
    sum += value;
  }
  EXPECT_NEAR(sum / kDraws, 1.5, 0.01);
  EXPECT_EQ(random.Range(2.5f, 2.5f), 2.5f);
  const float reversed = random.Range(3.0f, -1.0f);
  EXPECT_GE(reversed, -1.0f);
  EXPECT_LE(reversed, 3.0f);
}

TEST(RandomTest, SharedServiceCanBeReplacedForAScope) {
  Random& process = Random::Shared();
  {
    const ScopedRandom scoped(99);
    Random expected(99);
    // Addresses are compared to show that another object stands in and that the first one returns
    // when the scope ends.
    EXPECT_NE(&Random::Shared(), &process);
    EXPECT_EQ(Random::Shared().Range(0, 1'000'000), expected.Range(0, 1'000'000));
  }
  EXPECT_EQ(&Random::Shared(), &process);
}

}  // namespace
}  // namespace stage
