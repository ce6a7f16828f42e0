// One client connection: reads frames, enforces the frame-size and message-rate limits, hands
// messages to the zone, and writes what the zone sends. Its socket handlers run on its strand.
#pragma once

#include <asio/ip/tcp.hpp>
#include <atomic>
#include <deque>
#include <memory>
#include <string>

#include "server/Peer.h"
#include "server/RateLimiter.h"
#include "server/ServerConfig.h"
#include "stage/net/Frame.h"

namespace server {

class Zone;

class Session final : public IPeer, public std::enable_shared_from_this<Session> {
 public:
  Session(asio::ip::tcp::socket socket, Zone& zone, const ServerConfig& config, std::uint64_t id);

  void Start();
  [[nodiscard]] std::uint64_t Id() const override { return id_; }
  void Send(std::shared_ptr<const std::string> frame) override;
  void Close(const std::string& reason) override;

 private:
  void ReadNext();
  void OnRead(const asio::error_code& error, std::size_t bytes);
  void WriteNext();
  void End(const std::string& reason, bool fault);

  asio::ip::tcp::socket socket_;
  Zone& zone_;
  const ServerConfig& config_;
  std::uint64_t id_;
  stage::net::FrameReader reader_;
  RateLimiter rate_;
  std::array<char, 16 * 1024> readBuffer_{};
  std::deque<std::shared_ptr<const std::string>> queue_;
  std::string writing_;
  std::atomic<std::size_t> pendingBytes_{0};
  bool ended_ = false;
};

}  // namespace server
