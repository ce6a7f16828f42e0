// What the I/O thread hands to the main thread: connection happenings and decoded messages, in
// arrival order, bounded. The link is the transport listener of one connection attempt; it splits
// and decodes frames on the I/O thread so that a bad frame closes the stream at once.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>

#include "stage/net/Frame.h"
#include "stage/net/Transport.h"
#include "stage/net/TypedObject.h"

namespace stage::net {

struct Inbound {
  enum class Kind { Opened, OpenFailed, Lost, Message };
  Kind kind = Kind::Message;
  std::uint64_t generation = 0;  // the connection attempt it belongs to
  std::string text{};              // error or loss reason
  TypedObject message{};
  double arrivalSeconds = 0.0;  // real time, for round trips
};

class ClientInbox final {
 public:
  explicit ClientInbox(std::size_t maxMessages) : maxMessages_(maxMessages) {}

  // False when the queue is full of messages: the caller ends the connection.
  [[nodiscard]] bool PushMessage(Inbound item);
  // Connection happenings always fit, so that a loss is never lost.
  void PushState(Inbound item);
  [[nodiscard]] std::deque<Inbound> TakeAll();
  void Clear();

 private:
  std::mutex mutex_;
  std::deque<Inbound> items_;
  std::size_t messages_ = 0;
  std::size_t maxMessages_;
};

class ClientLink final : public ITransportListener {
 public:
  ClientLink(std::shared_ptr<ClientInbox> inbox, std::uint64_t generation, std::string peer,
             std::size_t maxFrameBytes)
      : inbox_(std::move(inbox)), generation_(generation), peer_(std::move(peer)), reader_(maxFrameBytes) {}

  void OnOpened(bool success, const std::string& error) override;
  [[nodiscard]] bool OnBytes(std::string_view bytes) override;
  void OnClosed(const std::string& reason) override;

  // True from a successful open until the stream ends.
  [[nodiscard]] bool Open() const { return open_.load(); }
  void Detach() { open_.store(false); }

 private:
  void End(std::string reason);

  std::shared_ptr<ClientInbox> inbox_;
  std::uint64_t generation_;
  std::string peer_;
  FrameReader reader_;
  std::atomic<bool> open_{false};
};

}  // namespace stage::net
