// A scripted stand-in for the client's TCP stream: the test plays the server, synchronously.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/net/Client.h"
#include "stage/net/Frame.h"
#include "stage/net/Transport.h"
#include "stage/net/TypedObjectCodec.h"
#include "stage/net/Wire.h"

namespace stage::net {

// The far end of the fake stream, shared by the test and every transport the client makes.
struct FakeServerEnd {
  // Filled in by FakeTransport::Open and replaced at the next one, so the helpers below speak to
  // the latest connection. They use it unchecked: connect first.
  std::shared_ptr<ITransportListener> listener;
  std::string openedHost;
  std::uint16_t openedPort = 0;
  std::vector<TypedObject> received;
  bool closed = false;

  void Accept() { listener->OnOpened(true, {}); }
  // The result is the listener's answer, false once the client refuses further bytes.
  bool Deliver(const TypedObject& message) { return listener->OnBytes(EncodeFrame(message)); }
  bool DeliverBytes(const std::string& bytes) { return listener->OnBytes(bytes); }

  [[nodiscard]] std::vector<std::int32_t> ReceivedKinds() const {
    std::vector<std::int32_t> kinds;
    for (const TypedObject& message : received) {
      // A message without an integer kind is listed as 0, so the list stays as long as received.
      kinds.push_back(message.GetInt(wire::kKind).value_or(0));
    }
    return kinds;
  }
};

class FakeTransport final : public ITransport {
 public:
  explicit FakeTransport(std::shared_ptr<FakeServerEnd> end) : end_(std::move(end)) {}

  void Open(const std::string& host, std::uint16_t port, std::shared_ptr<ITransportListener> listener) override {
    end_->listener = std::move(listener);
    end_->openedHost = host;
    end_->openedPort = port;
    end_->closed = false;
  }
  // Expects one whole frame per call, since the reader is new each time and is asked once. The
  // test then sees decoded messages instead of bytes.
  void Send(std::string bytes) override {
    FrameReader reader;
    reader.Append(bytes);
    end_->received.push_back(DecodeTypedObject(reader.Next().text).Value());
  }
  // Just notes the close. The listener is not told, so a test that wants a loss calls OnClosed
  // itself.
  void Close() override { end_->closed = true; }

 private:
  std::shared_ptr<FakeServerEnd> end_;
};

[[nodiscard]] inline TypedObject ServerMessage(wire::Kind kind) {
  TypedObject message;
  message.PutInt(wire::kKind, static_cast<std::int32_t>(kind));
  return message;
}

}  // namespace stage::net
