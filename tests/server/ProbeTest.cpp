// The lobby's latency probes against three local servers, one of them down: each probe's events
// are told apart by their source client, and every slot resolves without waiting for a time-out.
#include <gtest/gtest.h>

#include <array>
#include <asio/ip/tcp.hpp>

#include "LoopbackServer.h"

namespace server {
namespace {

using stage::net::Client;
using stage::net::NetEvent;
using stage::net::NetEventType;

// A loopback port with nobody listening on it.
std::uint16_t ClosedPort() {
  asio::io_context context;
  asio::ip::tcp::acceptor acceptor(context, {asio::ip::make_address("127.0.0.1"), 0});
  return acceptor.local_endpoint().port();
}

TEST(ProbeTest, ThreeServersOneDownEachProbeResolvesBySource) {
  LoopbackServer first;
  LoopbackServer third;
  const std::array<std::uint16_t, 3> ports = {first.Port(), ClosedPort(), third.Port()};
  std::array<Client, 3> probes;
  std::array<int, 3> latencies{};  // 0 no answer yet, -1 failed, else milliseconds (0 stored as 1)

  const auto slotOf = [&](const NetEvent& event) {
    for (std::size_t i = 0; i < probes.size(); ++i) {
      if (event.source == &probes[i]) {
        return static_cast<int>(i);
      }
    }
    return -1;
  };
  // One set of handlers shared by every probe, as the lobby has.
  const auto onConnection = [&](const NetEvent& event) {
    const int slot = slotOf(event);
    if (!event.success) {
      latencies[slot] = -1;
      return;
    }
    probes[slot].Send(AnonymousLogin());
  };
  const auto onLogin = [&](const NetEvent& event) { probes[slotOf(event)].EnableLagMonitor(true, 2.0); };
  const auto onPingPong = [&](const NetEvent& event) {
    const int slot = slotOf(event);
    latencies[slot] = std::max(event.lagValueMs, 1);
    probes[slot].RemoveAllEventListeners();
  };
  for (std::size_t i = 0; i < probes.size(); ++i) {
    probes[i].AddEventListener(NetEventType::Connection, onConnection);
    probes[i].AddEventListener(NetEventType::Login, onLogin);
    probes[i].AddEventListener(NetEventType::PingPong, onPingPong);
    probes[i].Connect({"127.0.0.1", ports[i], std::string(Varnhold::Pvp::kZoneName)});
  }

  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (std::find(latencies.begin(), latencies.end(), 0) != latencies.end() &&
         std::chrono::steady_clock::now() < deadline) {
    for (Client& probe : probes) {
      probe.ProcessEvents();
    }
  }
  EXPECT_GE(latencies[0], 1);
  EXPECT_EQ(latencies[1], -1);
  EXPECT_GE(latencies[2], 1);
}

}  // namespace
}  // namespace server
