// The byte stream under the client: TCP in the game, a scripted fake in tests.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace stage::net {

// Receives the stream's happenings, on whichever thread the transport runs them.
class ITransportListener {
 public:
  virtual ~ITransportListener() = default;
  virtual void OnOpened(bool success, const std::string& error) = 0;
  // False closes the stream at once (a malformed or oversized frame).
  [[nodiscard]] virtual bool OnBytes(std::string_view bytes) = 0;
  // The stream ended without Close being called.
  virtual void OnClosed(const std::string& reason) = 0;
};

class ITransport {
 public:
  virtual ~ITransport() = default;
  // Opens asynchronously; the result reaches the listener, which the transport holds until closed.
  virtual void Open(const std::string& host, std::uint16_t port, std::shared_ptr<ITransportListener> listener) = 0;
  // Queues bytes to write; ignored when not open.
  virtual void Send(std::string bytes) = 0;
  // Closes and drops the listener: nothing more is reported.
  virtual void Close() = 0;
};

}  // namespace stage::net
