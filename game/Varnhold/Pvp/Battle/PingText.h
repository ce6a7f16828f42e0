// The online battle's latency read-out: the round trip to the game server from the client's own
// lag monitor, coloured by quality, and, when the battle ends, what it saw sent to analytics.
#pragma once

#include <cstdint>
#include <limits>
#include <vector>

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/net/Client.h"
#include "stage/render/RenderTypes.h"
#include "stage/ui/Text.h"

namespace Varnhold::Pvp {

class PingText final : public stage::ComponentOf<PingText> {
 public:
  static constexpr double kLagIntervalSeconds = 2.0;
  static constexpr std::int32_t kGoodBelowMs = 50;
  static constexpr std::int32_t kMediumBelowMs = 150;

  PingText() = default;
  PingText(const PingText&) = delete;
  PingText& operator=(const PingText&) = delete;

  // Good, medium, poor; set in the scene.
  std::vector<stage::Color> pingColor;

  // One measured round trip: the statistics, the label and its colour.
  void OnPingPong(std::int32_t lagMs);
  // The statistics alone.
  void SetLatencyInformation(std::int32_t lagMs);

  [[nodiscard]] std::int32_t MinLatency() const { return minLatency_; }
  [[nodiscard]] std::int32_t MaxLatency() const { return maxLatency_; }
  [[nodiscard]] std::int64_t LatencyCount() const { return numLatency_; }

 protected:
  void OnStart() override;
  void OnDestroy() override;

 private:
  stage::Handle<stage::Text> text_;
  stage::net::Client::ListenerId listener_ = 0;
  bool listening_ = false;
  std::int32_t minLatency_ = std::numeric_limits<std::int32_t>::max();
  std::int32_t maxLatency_ = 0;
  std::int64_t totalLatency_ = 0;
  std::int64_t numLatency_ = 0;
};

}  // namespace Varnhold::Pvp
