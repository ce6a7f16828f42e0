// A session stand-in for driving the zone directly: it keeps what the zone sends and whether it
// was closed.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "server/Peer.h"
#include "stage/net/Frame.h"
#include "stage/net/TypedObjectCodec.h"
#include "stage/net/Wire.h"

namespace server {

class RecordingPeer final : public IPeer {
 public:
  // The id is chosen by the test and never checked for duplicates, so peers handed to the same
  // zone should get different ones.
  explicit RecordingPeer(std::uint64_t id) : id_(id) {}
  [[nodiscard]] std::uint64_t Id() const override { return id_; }
  void Send(std::shared_ptr<const std::string> frame) override {
    const std::lock_guard lock(mutex_);
    frames_.push_back(std::move(frame));
  }
  // The reason is dropped and only the flag is kept. Frames sent after a close are still recorded.
  void Close(const std::string&) override { closed_ = true; }
  [[nodiscard]] bool Closed() const { return closed_; }

  // Everything sent so far, decoded.
  [[nodiscard]] std::vector<stage::net::TypedObject> Messages() const {
    const std::lock_guard lock(mutex_);
    std::vector<stage::net::TypedObject> messages;
    for (const auto& frame : frames_) {
      // Frames are stored as they would go on the wire, so the header is cut off before decoding.
      // Value() relies on the rest being one well-formed object.
      messages.push_back(stage::net::DecodeTypedObject(frame->substr(stage::net::kFrameHeaderBytes)).Value());
    }
    return messages;
  }
  [[nodiscard]] int Count(stage::net::wire::Kind kind) const {
    int count = 0;
    // Messages() takes the mutex itself and returns a copy, so it must be called here without
    // holding the lock. A message without a kind matches nothing.
    for (const auto& message : Messages()) {
      count += message.GetInt(stage::net::wire::kKind) == static_cast<std::int32_t>(kind) ? 1 : 0;
    }
    return count;
  }

 private:
  std::uint64_t id_;
  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<const std::string>> frames_;
  std::atomic<bool> closed_{false};
};

}  // namespace server
