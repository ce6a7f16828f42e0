/*
 * Exercises the framing of a byte stream: a four-byte length, high byte first, followed by the
 * payload. Bytes are appended to a FrameReader in arbitrary pieces, and Next is called until it
 * stops yielding frames. The limit tests build the length by hand or use a small reader limit.
 */
#include "stage/net/Frame.h"

#include <gtest/gtest.h>

#include "stage/net/TypedObjectCodec.h"

namespace stage::net {
namespace {

TEST(FrameTest, FramesSplitAnywhereAreReassembledInOrder) {
  const std::string stream = EncodeFrame(TypedObject().PutInt("i", 1)) + EncodeFrame(TypedObject().PutInt("i", 2));
  // Cuts at 0 and at the full size are included, so one of the two pieces may be empty.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    FrameReader reader;
    reader.Append(stream.substr(0, cut));
    std::vector<std::int32_t> values;
    auto drain = [&] {
      for (FrameRead frame = reader.Next(); frame.kind == FrameRead::Kind::Frame; frame = reader.Next()) {
        values.push_back(DecodeTypedObject(frame.text).Value().GetInt("i").value());
      }
    };
    drain();
    reader.Append(stream.substr(cut));
    drain();
    EXPECT_EQ(values, (std::vector<std::int32_t>{1, 2})) << "cut at " << cut;
    EXPECT_EQ(reader.Buffered(), 0U);
  }
}

TEST(FrameTest, OversizedLengthFailsBeforeThePayloadArrives) {
  FrameReader reader(100);
  reader.Append(std::string("\x00\x00\x00\x65", 4));  // 101 bytes announced, none sent
  const FrameRead frame = reader.Next();
  EXPECT_EQ(frame.kind, FrameRead::Kind::Error);
  EXPECT_NE(frame.text.find("exceeds the limit of 100"), std::string::npos);
  // The error is lasting: even with enough bytes for the announced payload, the reader does not
  // recover.
  reader.Append(std::string(200, 'x'));
  EXPECT_EQ(reader.Next().kind, FrameRead::Kind::Error);
}

TEST(FrameTest, EmptyFrameIsAnError) {
  FrameReader reader;
  reader.Append(std::string(4, '\0'));
  EXPECT_EQ(reader.Next().kind, FrameRead::Kind::Error);
}

TEST(FrameTest, FrameAtTheLimitIsAccepted) {
  // The limit counts the payload alone; with its length prefix this frame takes 12 bytes.
  FrameReader reader(8);
  reader.Append(FramePayload("12345678"));
  const FrameRead frame = reader.Next();
  EXPECT_EQ(frame.kind, FrameRead::Kind::Frame);
  EXPECT_EQ(frame.text, "12345678");
}

}  // namespace
}  // namespace stage::net
