// Drives the zone with fuzzed frames, shared by the fuzz test and the fuzz benchmark.
#pragma once

#include <memory>

#include "FrameFuzzer.h"
#include "RecordingPeer.h"
#include "server/Zone.h"
#include "stage/net/Frame.h"
#include "stage/net/TypedObjectCodec.h"

namespace server {

// Feeds frames to the zone the way a session does: a frame that does not decode ends the peer.
inline std::size_t FuzzZone(Zone& zone, std::uint64_t seed, int frames) {
  FrameFuzzer fuzzer(seed);
  std::uint64_t nextPeer = 1;
  std::size_t decoded = 0;
  auto peer = std::make_shared<RecordingPeer>(nextPeer++);
  zone.OnConnect(peer, 0.0);
  stage::net::FrameReader reader;
  for (int i = 0; i < frames; ++i) {
    reader.Append(fuzzer.NextFrame());
    bool failed = false;
    for (auto frame = reader.Next(); frame.kind != stage::net::FrameRead::Kind::NeedMore; frame = reader.Next()) {
      auto message = frame.kind == stage::net::FrameRead::Kind::Frame ? IncomingMessage::Decode(frame.text)
                                                                       : stage::Result<IncomingMessage>::Fail("");
      if (!message) {
        failed = true;
        break;
      }
      ++decoded;
      zone.OnMessage(*peer, message.Value(), i * 0.01);
    }
    if (failed || peer->Closed() || i % 50 == 49) {
      zone.OnDisconnect(*peer);
      peer = std::make_shared<RecordingPeer>(nextPeer++);
      zone.OnConnect(peer, i * 0.01);
      reader = stage::net::FrameReader();
    }
    if (i % 100 == 0) {
      zone.Sweep(i * 0.01);
    }
  }
  zone.OnDisconnect(*peer);
  return decoded;
}

}  // namespace server
