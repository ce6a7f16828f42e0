// The lobby's choice of server from the probe pass: one slot per address, 0 while it has not
// answered, negative once it failed, else its round trip in milliseconds.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace Varnhold::Pvp {

struct LatencyChoice {
  enum class Outcome { Waiting, AllFailed, Chosen };

  Outcome outcome = Outcome::Waiting;
  std::size_t index = 0;  // the winner when Chosen
  std::int32_t latencyMs = 0;

  // Waits while any slot is open; the smallest positive slot wins, the first of equal ones.
  [[nodiscard]] static LatencyChoice Check(const std::vector<std::int32_t>& latencies);
  // A lag monitor's 0 ms still counts as an answer.
  [[nodiscard]] static std::int32_t SlotOf(std::int32_t lagMs) { return lagMs < 1 ? 1 : lagMs; }
};

}  // namespace Varnhold::Pvp
