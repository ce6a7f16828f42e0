// Messages gathered while the zone's lock is held and sent after it is released, so that
// encoding and socket work never run under the lock. A message going to many peers is encoded once.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "server/Peer.h"
#include "stage/net/Frame.h"
#include "stage/net/TypedObject.h"
#include "stage/net/TypedObjectCodec.h"

namespace server {

class Outbox final {
 public:
  using Message = std::shared_ptr<const stage::net::TypedObject>;

  void Add(std::shared_ptr<IPeer> peer, Message message) { sends_.emplace_back(std::move(peer), std::move(message)); }
  void Add(std::shared_ptr<IPeer> peer, stage::net::TypedObject message) {
    Add(std::move(peer), std::make_shared<const stage::net::TypedObject>(std::move(message)));
  }
  // A received, still encoded object passed on inside an envelope; it must outlive the next Flush.
  void AddWrapped(std::shared_ptr<IPeer> peer, stage::net::TypedObject envelope, std::string_view key,
                  std::string_view encoded) {
    wrapped_.push_back({std::move(peer), std::move(envelope), key, encoded});
  }
  void Close(std::shared_ptr<IPeer> peer, std::string reason) { closes_.emplace_back(std::move(peer), std::move(reason)); }

  void Flush() {
    const stage::net::TypedObject* lastMessage = nullptr;
    std::shared_ptr<const std::string> frame;
    for (auto& [peer, message] : sends_) {
      if (message.get() != lastMessage) {
        lastMessage = message.get();
        frame = std::make_shared<const std::string>(stage::net::EncodeFrame(*message));
      }
      peer->Send(frame);
    }
    for (const Wrapped& entry : wrapped_) {
      entry.peer->Send(std::make_shared<const std::string>(
          stage::net::FramePayload(stage::net::EncodeTypedObjectWithRaw(entry.envelope, entry.key, entry.encoded))));
    }
    for (auto& [peer, reason] : closes_) {
      peer->Close(reason);
    }
    sends_.clear();
    wrapped_.clear();
    closes_.clear();
  }

 private:
  struct Wrapped {
    std::shared_ptr<IPeer> peer;
    stage::net::TypedObject envelope;
    std::string_view key;
    std::string_view encoded;
  };

  std::vector<std::pair<std::shared_ptr<IPeer>, Message>> sends_;
  std::vector<Wrapped> wrapped_;
  std::vector<std::pair<std::shared_ptr<IPeer>, std::string>> closes_;
};

}  // namespace server
