// A session stand-in for driving the zone directly: it keeps what the zone sends and whether it
// was closed.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/Peer.h"

namespace server {

class RecordingPeer final : public IPeer {
 public:
  explicit RecordingPeer(std::uint64_t id) : id_(id) {}
  [[nodiscard]] std::uint64_t Id() const override { return id_; }
  void Send(std::shared_ptr<const std::string> frame) override {
    const std::lock_guard lock(mutex_);
    bytesSent_ += frame->size();
  }
  void Close(const std::string&) override { closed_ = true; }
  [[nodiscard]] bool Closed() const { return closed_; }

 private:
  std::uint64_t id_;
  std::mutex mutex_;
  std::size_t bytesSent_ = 0;
  std::atomic<bool> closed_{false};
};

}  // namespace server
