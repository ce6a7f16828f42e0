/*
 * Expands a 64-bit seed into four words of state and steps them for each draw of 64 bits. The
 * integer and float ranges are built on those draws, so repeating a sequence takes both the same
 * seed and the same order of calls. Shared() hands out the installed replacement while there is
 * one.
 */
#include "stage/base/Random.h"

#include <algorithm>
#include <limits>
#include <random>

namespace stage {
namespace {

Random* gReplacement = nullptr;

std::uint64_t SplitMix64(std::uint64_t& state) {
  std::uint64_t z = (state += 0x9E3779B97F4A7C15ULL);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
  return z ^ (z >> 31);
}

std::uint64_t RotateLeft(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

Random::Random() {
  std::random_device device;
  Seed((static_cast<std::uint64_t>(device()) << 32) ^ device());
}

Random& Random::Shared() {
  static Random instance;
  return gReplacement != nullptr ? *gReplacement : instance;
}

void Random::UseShared(Random* replacement) { gReplacement = replacement; }

void Random::Seed(std::uint64_t seed) {
  // SplitMix64 advances the local seed on each call, so the words differ and cannot all be zero, a
  // state the generator could never leave.
  for (auto& word : state_) word = SplitMix64(seed);
}

// xoshiro256**: fast, small state, and the same sequence on every platform for a given seed.
std::uint64_t Random::NextBits() {
  const std::uint64_t result = RotateLeft(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = RotateLeft(state_[3], 45);
  return result;
}

int Random::Range(int min, int maxExclusive) {
  if (min >= maxExclusive) return min;
  // Widened before subtracting, since the distance between two ints can overflow an int.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
  // Rejecting the short last stretch of the 64-bit range keeps every value equally likely.
  const std::uint64_t threshold = (std::numeric_limits<std::uint64_t>::max() - span + 1) % span;
  // For a span of 10 the threshold is 2^64 mod 10 = 6, so draws 0 to 5 are repeated.
  std::uint64_t bits = NextBits();
  while (bits < threshold) bits = NextBits();
  return static_cast<int>(static_cast<std::int64_t>(min) + static_cast<std::int64_t>(bits % span));
}

float Random::Value01() {
  // A float holds 24-bit integers exactly, and dividing by the largest of them makes 1 reachable.
  constexpr float kSteps = static_cast<float>((1U << 24) - 1);
  return static_cast<float>(NextBits() >> 40) / kSteps;
}

float Random::Range(float min, float maxInclusive) {
  const float value = min + (maxInclusive - min) * Value01();
  return std::clamp(value, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

}  // namespace stage
