/*
 * Once no slot is 0, a single pass picks the lowest positive one: {80, -1, 45} gives index 2 with
 * 45 ms, {80, 0, 45} still waits, and an empty list counts as AllFailed.
 */
#include "Varnhold/Pvp/Lobby/LatencyChoice.h"

#include <algorithm>

namespace Varnhold::Pvp {

LatencyChoice LatencyChoice::Check(const std::vector<std::int32_t>& latencies) {
  if (std::find(latencies.begin(), latencies.end(), 0) != latencies.end()) return {};
  LatencyChoice choice{Outcome::AllFailed};
  for (std::size_t i = 0; i < latencies.size(); ++i) {
    if (latencies[i] <= 0) continue;
    if (choice.outcome != Outcome::Chosen || latencies[i] < choice.latencyMs) {
      choice = {Outcome::Chosen, i, latencies[i]};
    }
  }
  return choice;
}

}  // namespace Varnhold::Pvp
