// Length-prefixed frames: a 4-byte big-endian payload length, then the payload. The reader never
// trusts a length: a frame longer than its limit, or an empty one, is an error before any of its
// payload is buffered.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "stage/net/TypedObject.h"

namespace stage::net {

inline constexpr std::size_t kFrameHeaderBytes = 4;
inline constexpr std::size_t kDefaultMaxFrameBytes = 64 * 1024;

// The frame of an encoded typed object.
[[nodiscard]] std::string EncodeFrame(const TypedObject& object);
[[nodiscard]] std::string FramePayload(std::string_view payload);

struct FrameRead {
  enum class Kind { NeedMore, Frame, Error };
  Kind kind = Kind::NeedMore;
  // The payload of a frame, or the text of an error.
  std::string text;
};

class FrameReader final {
 public:
  explicit FrameReader(std::size_t maxPayloadBytes = kDefaultMaxFrameBytes) : maxPayloadBytes_(maxPayloadBytes) {}

  void Append(std::string_view bytes);
  // The next complete frame, NeedMore, or an Error after which the stream is unusable.
  [[nodiscard]] FrameRead Next();
  [[nodiscard]] std::size_t Buffered() const { return buffer_.size() - readOffset_; }

 private:
  std::size_t maxPayloadBytes_;
  std::string buffer_;
  std::size_t readOffset_ = 0;
  bool failed_ = false;
};

}  // namespace stage::net
