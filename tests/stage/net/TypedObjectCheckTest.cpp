/*
 * Compares CheckEncodedObject, which walks encoded bytes without building an object, with the full
 * decoder. Fuzzed and damaged input must get the same verdict from both, while at the nesting and
 * string limits the check refuses what the decoder still takes.
 */
#include "stage/net/TypedObjectCheck.h"

#include <gtest/gtest.h>

#include <random>

#include "server/FrameFuzzer.h"
#include "stage/net/TypedObjectCodec.h"

namespace stage::net {
namespace {

bool Checks(const std::string& bytes) {
  // Bytes left over after the object count as a refusal, as they do in the decoder.
  std::size_t at = 0;
  return CheckEncodedObject(bytes, at) && at == bytes.size();
}

// The relay's check must never pass what the receiving client's decoder refuses; on ordinary
// input the two agree exactly.
TEST(TypedObjectCheckTest, AgreesWithTheDecoderOnFuzzedObjects) {
  server::FrameFuzzer fuzzer(21);
  std::mt19937 random(4);
  int refused = 0;
  for (int i = 0; i < 20000; ++i) {
    std::string bytes = EncodeTypedObject(fuzzer.Message());
    // Odd cases get one byte overwritten, and cases 3, 10, 17 and so on are cut to a random
    // length, possibly zero. Case 3 gets both, case 0 neither.
    if (i % 2 == 1 && !bytes.empty()) {
      bytes[random() % bytes.size()] = static_cast<char>(random());
    }
    if (i % 7 == 3) {
      bytes.resize(random() % (bytes.size() + 1));
    }
    const bool decoded = static_cast<bool>(DecodeTypedObject(bytes));
    ASSERT_EQ(Checks(bytes), decoded) << "case " << i;
    refused += decoded ? 0 : 1;
  }
  // Agreement would mean little if hardly any input were damaged enough to be refused.
  EXPECT_GT(refused, 2000);
}

TEST(TypedObjectCheckTest, IsStricterThanTheDecoderAtItsLimits) {
  // Depth counts the maps: 1 is the innermost object alone, and 3 wraps it twice.
  const auto nested = [](std::size_t depth) {
    TypedObject object = TypedObject().PutInt("i", 1);
    for (std::size_t i = 1; i < depth; ++i) {
      object = TypedObject().PutObject("k", object);
    }
    return EncodeTypedObject(object);
  };
  EXPECT_TRUE(Checks(nested(kMaxNestingDepth - 1)));
  EXPECT_FALSE(Checks(nested(kMaxNestingDepth)));
  EXPECT_TRUE(DecodeTypedObject(nested(kMaxNestingDepth)));
  const std::string longText = EncodeTypedObject(TypedObject().PutUtfString("s", std::string(kMaxStringBytes, 'x')));
  EXPECT_FALSE(Checks(longText));
  EXPECT_TRUE(DecodeTypedObject(longText));
}

}  // namespace
}  // namespace stage::net
