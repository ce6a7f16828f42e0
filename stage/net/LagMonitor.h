// The lag monitor's schedule and its round-trip samples. The client sends the pings and feeds the
// answers back; this keeps the timing rules in one testable place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>

namespace stage::net {

class LagMonitor final {
 public:
  // Turns the monitor on (pinging every interval, reporting the mean of the last `window`
  // samples) or off. Turning it on starts it.
  void Enable(bool enabled, double intervalSeconds, std::size_t window);
  void Start();
  void Stop();
  [[nodiscard]] bool IsRunning() const { return running_; }
  [[nodiscard]] double IntervalSeconds() const { return intervalSeconds_; }

  // True when a ping should go out at `nowSeconds`; the next one is then an interval later.
  [[nodiscard]] bool TakeDuePing(double nowSeconds);
  // Records a round trip and answers the mean of the kept samples, in whole milliseconds.
  [[nodiscard]] std::int32_t AddSample(double roundTripSeconds);
  // Forgets samples and schedule, as after a new connection.
  void Reset();

 private:
  bool enabled_ = false;
  bool running_ = false;
  double intervalSeconds_ = 4.0;
  std::size_t window_ = 10;
  double nextPingSeconds_ = -1.0;  // negative: ping at the next chance
  std::deque<double> samples_;
};

}  // namespace stage::net
