// Settings of the game server; the executable's options fill them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "Varnhold/Pvp/OnlineSettings.h"

namespace server {

struct ServerConfig {
  // Port 0 asks for an ephemeral port (tests).
  std::vector<std::uint16_t> ports{static_cast<std::uint16_t>(Varnhold::Pvp::kProbePort)};
  std::string bindAddress = "0.0.0.0";
  unsigned threads = 0;  // 0: one per hardware thread, at least two
  std::string loginCode{Varnhold::Pvp::kDefaultLoginCode};
  // Test mode opens the room services of the load-test harness: anonymous users may list,
  // create and join rooms, and every user follows the room list.
  bool testMode = false;

  std::size_t maxFrameBytes = 64 * 1024;
  // A session sending faster than this (a token bucket) is a flood and is closed.
  double messagesPerSecond = 60.0;
  double messageBurst = 150.0;
  // A session whose peer does not read is closed once this much waits for it.
  std::size_t maxPendingOutboundBytes = 4 * 1024 * 1024;

  double loginTimeoutSeconds = 600.0;      // connected, not logged in
  double anonymousIdleSeconds = 15.0;      // anonymous outside test mode: probes only
  double battleSilenceSeconds = 10.0;      // silent after the battle started: gone
  double readyTimeoutSeconds = 15.0;       // a matched pair that does not get ready
};

}  // namespace server
