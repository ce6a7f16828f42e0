/*
 * Decides when the next ping is due and averages recent round trips over a sliding window, using
 * only times passed in by the caller.
 */
#include "stage/net/LagMonitor.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace stage::net {

void LagMonitor::Enable(bool enabled, double intervalSeconds, std::size_t window) {
  enabled_ = enabled;
  intervalSeconds_ = std::max(intervalSeconds, 0.1);
  // At least one sample must stay, or AddSample would divide by zero.
  window_ = std::max<std::size_t>(window, 1);
  if (enabled) {
    Start();
  } else {
    Stop();
  }
}

void LagMonitor::Start() {
  // Starting while already running keeps the current schedule.
  if (enabled_ && !running_) {
    running_ = true;
    nextPingSeconds_ = -1.0;
  }
}

void LagMonitor::Stop() { running_ = false; }

bool LagMonitor::TakeDuePing(double nowSeconds) {
  if (!running_ || (nextPingSeconds_ >= 0.0 && nowSeconds < nextPingSeconds_)) {
    return false;
  }
  // Counted from now, so late calls cause no burst: due at 14, called at 15.5, an interval of 4
  // gives 19.5.
  nextPingSeconds_ = nowSeconds + intervalSeconds_;
  return true;
}

std::int32_t LagMonitor::AddSample(double roundTripSeconds) {
  samples_.push_back(std::max(roundTripSeconds, 0.0));
  while (samples_.size() > window_) {
    samples_.pop_front();
  }
  const double mean = std::accumulate(samples_.begin(), samples_.end(), 0.0) / static_cast<double>(samples_.size());
  return static_cast<std::int32_t>(std::lround(mean * 1000.0));
}

void LagMonitor::Reset() {
  samples_.clear();
  nextPingSeconds_ = -1.0;
}

}  // namespace stage::net
