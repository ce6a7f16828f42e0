/*
 * Turns payloads into length-prefixed frames and recovers them from a byte stream cut at arbitrary
 * points. One Append may complete several frames, so Next has to be called until it stops
 * returning them. A rejected length makes the reader fail for good.
 */
#include "stage/net/Frame.h"

#include "stage/net/TypedObjectCodec.h"

namespace stage::net {

std::string FramePayload(std::string_view payload) {
  const auto length = static_cast<std::uint32_t>(payload.size());
  std::string frame;
  frame.reserve(kFrameHeaderBytes + payload.size());
  for (int shift = 24; shift >= 0; shift -= 8) {
    // Most significant byte first: a length of 300 is sent as 00 00 01 2C.
    frame.push_back(static_cast<char>((length >> shift) & 0xFFU));
  }
  frame.append(payload);
  return frame;
}

std::string EncodeFrame(const TypedObject& object) { return FramePayload(EncodeTypedObject(object)); }

void FrameReader::Append(std::string_view bytes) {
  // Consumed bytes are dropped only once they fill half the buffer, which keeps the cost of moving
  // the rest small.
  if (readOffset_ > 0 && readOffset_ >= buffer_.size() / 2) {
    buffer_.erase(0, readOffset_);
    readOffset_ = 0;
  }
  buffer_.append(bytes);
}

FrameRead FrameReader::Next() {
  if (failed_) {
    return {FrameRead::Kind::Error, "stream already failed"};
  }
  if (Buffered() < kFrameHeaderBytes) {
    return {};
  }
  std::uint32_t length = 0;
  for (std::size_t i = 0; i < kFrameHeaderBytes; ++i) {
    // The cast stops a negative char from sign-extending over the higher bits.
    length = (length << 8U) | static_cast<std::uint8_t>(buffer_[readOffset_ + i]);
  }
  if (length == 0 || length > maxPayloadBytes_) {
    failed_ = true;
    buffer_.clear();
    readOffset_ = 0;
    return {FrameRead::Kind::Error, length == 0 ? "empty frame"
                                                : "frame of " + std::to_string(length) + " bytes exceeds the limit of " +
                                                      std::to_string(maxPayloadBytes_)};
  }
  // The offset stays put, so the next call reads the same header again.
  if (Buffered() < kFrameHeaderBytes + length) {
    return {};
  }
  FrameRead frame{FrameRead::Kind::Frame, buffer_.substr(readOffset_ + kFrameHeaderBytes, length)};
  readOffset_ += kFrameHeaderBytes + length;
  return frame;
}

}  // namespace stage::net
