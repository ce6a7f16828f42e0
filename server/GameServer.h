// The game server: listening sockets, the I/O threads and the zone's periodic sweep. Runs in its
// own process (varnhold-server) or inside a test on an ephemeral port.
#pragma once

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/steady_timer.hpp>
#include <atomic>
#include <memory>
#include <thread>
#include <vector>

#include "server/ServerConfig.h"
#include "server/Zone.h"
#include "stage/base/Result.h"

namespace server {

class GameServer final {
 public:
  explicit GameServer(ServerConfig config);
  ~GameServer();
  GameServer(const GameServer&) = delete;
  GameServer& operator=(const GameServer&) = delete;

  // Binds every port and starts the threads; a failure to bind is the error.
  [[nodiscard]] stage::Status Start();
  void Stop();
  // The bound ports, in the order configured (ephemeral ones resolved).
  [[nodiscard]] std::vector<std::uint16_t> Ports() const;
  [[nodiscard]] const Zone& GetZone() const { return zone_; }

 private:
  void Accept(asio::ip::tcp::acceptor& acceptor);
  void ScheduleSweep();

  ServerConfig config_;
  asio::io_context context_;
  Zone zone_;
  std::vector<std::unique_ptr<asio::ip::tcp::acceptor>> acceptors_;
  asio::steady_timer sweepTimer_;
  std::vector<std::thread> threads_;
  std::atomic<std::uint64_t> nextSessionId_{1};
  bool running_ = false;
};

}  // namespace server
