// The one source of random numbers: seedable, so tests and replays draw the same sequence.
// Integer ranges exclude the upper bound; float ranges include both bounds. Main thread only.
#pragma once

#include <array>
#include <cstdint>

namespace stage {

class Random final {
 public:
  // Seeded from the machine's entropy; call Seed for a repeatable sequence.
  Random();
  explicit Random(std::uint64_t seed) { Seed(seed); }

  // The process-wide service, or the replacement installed with UseShared.
  [[nodiscard]] static Random& Shared();
  // nullptr restores the process-wide instance. The replacement must outlive its use.
  static void UseShared(Random* replacement);

  void Seed(std::uint64_t seed);
  // A value in [min, maxExclusive); min when the range is empty.
  [[nodiscard]] int Range(int min, int maxExclusive);
  // A value in [min, maxInclusive], both bounds reachable.
  [[nodiscard]] float Range(float min, float maxInclusive);
  // A value in [0, 1], both bounds reachable.
  [[nodiscard]] float Value01();
  [[nodiscard]] std::uint64_t NextBits();

 private:
  std::array<std::uint64_t, 4> state_{};
};

// Installs a seeded generator as the shared one for the lifetime of the scope (tests).
class ScopedRandom final {
 public:
  explicit ScopedRandom(std::uint64_t seed) : random_(seed) { Random::UseShared(&random_); }
  ~ScopedRandom() { Random::UseShared(nullptr); }
  ScopedRandom(const ScopedRandom&) = delete;
  ScopedRandom& operator=(const ScopedRandom&) = delete;

 private:
  Random random_;
};

}  // namespace stage
