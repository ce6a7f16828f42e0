/*
 * Checks that typed objects survive encoding and decoding, and that unsuitable bytes are refused
 * with a reason. Valid data comes from Sample, while refused data is mostly written straight
 * through the msgpack packer, which can produce shapes that TypedObject has no call for. The later
 * tests cover DecodeKeepingObjectRaw, which leaves one nested object in its encoded form so that
 * it can be put into another message.
 */
#include "stage/net/TypedObjectCodec.h"

#include <gtest/gtest.h>

#include <limits>
#include <msgpack.hpp>
#include <string>

namespace stage::net {
namespace {

// Picks values that a careless encoding would change: a float without a fraction, both int32
// extremes, an empty object array, and the same object at two depths.
TypedObject Sample() {
  TypedObject inner;
  inner.PutFloatArray("d", {1.5F, -2.25F, 0.0F}).PutBool("j", false);
  TypedObject element;
  element.PutUtfString("g", "ABC123").PutObject("n", inner);
  TypedObject object;
  object.PutUtfString("a", "17")
      .PutInt("i", 7)
      .PutInt("min", std::numeric_limits<std::int32_t>::min())
      .PutInt("max", std::numeric_limits<std::int32_t>::max())
      .PutFloat("l", 3.0F)
      .PutBool("t", true)
      .PutObject("n", inner)
      .PutObjectArray("o", {element, element})
      .PutObjectArray("empty", {});
  return object;
}

TEST(TypedObjectCodecTest, RoundTripKeepsTypesNestingAndOrder) {
  const TypedObject original = Sample();
  const auto decoded = DecodeTypedObject(EncodeTypedObject(original));
  ASSERT_TRUE(decoded) << decoded.Error();
  EXPECT_EQ(decoded.Value(), original);
  // A whole-number float stays a float and an int stays an int.
  EXPECT_EQ(decoded.Value().GetFloat("l"), 3.0F);
  EXPECT_FALSE(decoded.Value().GetInt("l"));
  EXPECT_EQ(decoded.Value().GetInt("i"), 7);
  EXPECT_FALSE(decoded.Value().GetFloat("i"));
  EXPECT_FALSE(decoded.Value().GetBool("i"));
  EXPECT_EQ(decoded.Value().Entries().front().first, "a");
}

// Scalars and strings come back as an empty optional, objects and arrays as a null pointer. A
// stored value of another type counts as absent and is not converted.
TEST(TypedObjectCodecTest, GettersAnswerNoneForAbsentOrOtherTypes) {
  const TypedObject object = Sample();
  EXPECT_FALSE(object.GetUtfString("missing"));
  EXPECT_FALSE(object.GetUtfString("i"));
  EXPECT_EQ(object.GetObject("a"), nullptr);
  EXPECT_EQ(object.GetObjectArray("n"), nullptr);
  EXPECT_EQ(object.GetFloatArray("o"), nullptr);
  ASSERT_NE(object.GetObject("n"), nullptr);
  EXPECT_EQ(object.GetObject("n")->GetFloatArray("d")->size(), 3U);
}

// Copies by explicit size, because packed data may contain zero bytes.
std::string Packed(const std::function<void(msgpack::packer<msgpack::sbuffer>&)>& write) {
  msgpack::sbuffer buffer;
  msgpack::packer<msgpack::sbuffer> packer(buffer);
  write(packer);
  return std::string(buffer.data(), buffer.size());
}

// A one-entry map whose key is fine, so a refusal can be put down to the value.
std::string MapWith(const std::function<void(msgpack::packer<msgpack::sbuffer>&)>& value) {
  return Packed([&](auto& p) {
    p.pack_map(1);
    p.pack(std::string("k"));
    value(p);
  });
}

// Depth 2 gives {"k": {"k": 1}}: as many maps as asked for, with an integer in the innermost.
std::string Nested(int depth) {
  return Packed([&](auto& p) {
    for (int i = 0; i < depth; ++i) {
      p.pack_map(1);
      p.pack(std::string("k"));
    }
    p.pack_int32(1);
  });
}

// The name becomes the test's suffix, so it must be unique in the table and made of letters,
// digits or underscores.
struct MalformedCase {
  const char* name;
  std::string bytes;
};

class MalformedPayloadTest : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedPayloadTest, IsRefusedWithAReason) {
  const auto decoded = DecodeTypedObject(GetParam().bytes);
  EXPECT_FALSE(decoded);
  EXPECT_FALSE(decoded.Error().empty());
}

// Truncated and TrailingBytes are this encoding with one byte taken off or added.
const std::string kValid = EncodeTypedObject(TypedObject().PutUtfString("a", "17").PutInt("i", 3));

// The integer cases lie one step outside int32: 1 << 31 is 2147483648 against a maximum of
// 2147483647, and the lower one is -2147483649. The two cases that claim huge sizes announce
// 0x7fffffff elements or bytes and then end, so the decoder has to refuse them without relying on
// the announced size.
INSTANTIATE_TEST_SUITE_P(
    Table, MalformedPayloadTest,
    ::testing::Values(
        MalformedCase{"Empty", ""}, MalformedCase{"Truncated", kValid.substr(0, kValid.size() - 1)},
        MalformedCase{"TrailingBytes", kValid + "x"},
        MalformedCase{"NotAMap", Packed([](auto& p) { p.pack_int32(5); })},
        MalformedCase{"IntegerKey", Packed([](auto& p) {
                        p.pack_map(1);
                        p.pack_int32(1);
                        p.pack_int32(2);
                      })},
        MalformedCase{"DuplicateKey", Packed([](auto& p) {
                        // Both entries are valid on their own; the repeated key is the reason for
                        // the refusal.
                        p.pack_map(2);
                        p.pack(std::string("k"));
                        p.pack_int32(1);
                        p.pack(std::string("k"));
                        p.pack_int32(2);
                      })},
        MalformedCase{"Float64", MapWith([](auto& p) { p.pack_double(1.5); })},
        MalformedCase{"Nil", MapWith([](auto& p) { p.pack_nil(); })},
        MalformedCase{"IntAboveInt32", MapWith([](auto& p) { p.pack_uint64(1ULL << 31U); })},
        MalformedCase{"IntBelowInt32", MapWith([](auto& p) { p.pack_int64(-(1LL << 31U) - 1); })},
        MalformedCase{"ArrayOfInts", MapWith([](auto& p) {
                        p.pack_array(1);
                        p.pack_int32(1);
                      })},
        MalformedCase{"UnknownExtension", MapWith([](auto& p) {
                        // The body has the announced 4 bytes, which leaves the type number 9 as
                        // the thing to refuse.
                        p.pack_ext(4, 9);
                        p.pack_ext_body("abcd", 4);
                      })},
        MalformedCase{"FloatArrayOfOddLength", MapWith([](auto& p) {
                        // The right type this time, but 3 bytes cannot be split into 4-byte
                        // floats.
                        p.pack_ext(3, kFloatArrayExtType);
                        p.pack_ext_body("abc", 3);
                      })},
        MalformedCase{"Binary", MapWith([](auto& p) {
                        p.pack_bin(2);
                        p.pack_bin_body("ab", 2);
                      })},
        MalformedCase{"TooDeep", Nested(static_cast<int>(kMaxNestingDepth) + 2)},
        MalformedCase{"ClaimsHugeArray", std::string("\x81\xa1k\xdd\x7f\xff\xff\xff", 8)},
        MalformedCase{"ClaimsHugeString", std::string("\x81\xa1k\xdb\x7f\xff\xff\xff", 8)}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TypedObjectCodecTest, NestingUpToTheLimitIsAccepted) {
  // One map below the limit, where TooDeep in the table above goes two beyond it.
  EXPECT_TRUE(DecodeTypedObject(Nested(static_cast<int>(kMaxNestingDepth) - 1)));
}

}  // namespace
}  // namespace stage::net

namespace stage::net {
namespace {

TEST(TypedObjectCodecTest, KeptRawObjectIsCheckedAndPassesOnUnchanged) {
  TypedObject message;
  // "c" comes after the raw object, so reading it back shows that decoding carries on correctly
  // past the part that was kept.
  message.PutInt("t", 3).PutObject("p", Sample()).PutUtfString("c", "17");
  const auto decoded = DecodeKeepingObjectRaw(EncodeTypedObject(message), "p");
  ASSERT_TRUE(decoded) << decoded.Error();
  // The kept object is handed over in raw alone and does not appear among the fields.
  EXPECT_FALSE(decoded.Value().fields.ContainsKey("p"));
  EXPECT_EQ(decoded.Value().fields.GetUtfString("c"), "17");
  ASSERT_TRUE(decoded.Value().raw);
  // The raw bytes go into a new message with different surrounding fields, and what is decoded
  // from there must equal the object first put in.
  const auto wrapped = DecodeTypedObject(EncodeTypedObjectWithRaw(TypedObject().PutInt("t", 112), "p", *decoded.Value().raw));
  ASSERT_TRUE(wrapped) << wrapped.Error();
  EXPECT_EQ(*wrapped.Value().GetObject("p"), Sample());
}

TEST(TypedObjectCodecTest, KeptRawObjectWithABadValueIsRefused) {
  const std::string badInner = MapWith([](auto& p) { p.pack_nil(); });
  // Ends after the key on purpose: the bytes of badInner are appended as the value, giving {"p":
  // {"k": nil}}. Keeping an object raw does not excuse its contents from the check.
  const std::string message = Packed([&](auto& p) {
    p.pack_map(1);
    p.pack(std::string("p"));
  }) + badInner;
  EXPECT_FALSE(DecodeKeepingObjectRaw(message, "p"));
  // The value to keep must be an object; an integer under the same key is refused.
  const std::string notAnObject = Packed([](auto& p) {
    p.pack_map(1);
    p.pack(std::string("p"));
    p.pack_int32(4);
  });
  EXPECT_FALSE(DecodeKeepingObjectRaw(notAnObject, "p"));
}

}  // namespace
}  // namespace stage::net

namespace stage::net {
namespace {

TEST(TypedObjectCodecTest, FailureTextsNeverCarryAPeersControlCharacters) {
  // The key holds a line break and a text shaped like a log entry. If the error quoted it, a peer
  // could write lines of its own into a log that prints the error.
  const std::string forged = "k\n[error] forged line";
  const std::string bytes = Packed([&](auto& p) {
    p.pack_map(1);
    p.pack(forged);
    // The nil value is what makes decoding fail and so produces an error text at all.
    p.pack_nil();
  });
  const auto decoded = DecodeTypedObject(bytes);
  ASSERT_FALSE(decoded);
  EXPECT_EQ(decoded.Error().find('\n'), std::string::npos);
  EXPECT_EQ(decoded.Error().find("forged"), std::string::npos);
}

}  // namespace
}  // namespace stage::net
