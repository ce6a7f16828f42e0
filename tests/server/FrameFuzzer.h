// Random and mutated frames for the server's fuzz test and benchmark: well-formed messages of
// every kind with random fields, the same with their bytes flipped, cut or stretched, and noise.
#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

#include "stage/net/Frame.h"
#include "stage/net/TypedObject.h"
#include "stage/net/TypedObjectCodec.h"
#include "stage/net/Wire.h"

namespace server {

// All randomness comes from one seeded engine, so the same seed and the same order of calls give
// the same frames with a given standard library. Adding, removing or reordering a single draw
// changes everything generated after it.
class FrameFuzzer final {
 public:
  explicit FrameFuzzer(std::uint64_t seed) : random_(seed) {}

  // A whole frame, length prefix included; roughly a third are well-formed.
  [[nodiscard]] std::string NextFrame() {
    // Cases 0 and 1 are the well-formed third. Case 2 damages the payload but frames it with a
    // matching length, so the damage reaches the decoder, while case 3 may hit the length prefix
    // itself. Case 4 has no real prefix at all, and the default wraps noise in a correct one.
    switch (Below(6)) {
      case 0:
      case 1:
        return stage::net::EncodeFrame(Message());
      case 2:
        return stage::net::FramePayload(Mutated(stage::net::EncodeTypedObject(Message())));
      case 3: {
        std::string frame = stage::net::EncodeFrame(Message());
        // The new byte can equal the old one, so now and then this frame is still intact.
        frame[Below(static_cast<std::uint32_t>(frame.size()))] = static_cast<char>(Below(256));
        return frame;
      }
      case 4:
        return Noise(Below(64));
      default:
        return stage::net::FramePayload(Noise(Below(64)));
    }
  }

  // A well-formed message whose kind and fields are drawn from the protocol's vocabulary.
  [[nodiscard]] stage::net::TypedObject Message(int depth = 0) {
    stage::net::TypedObject object;
    // Only the outermost object carries a kind; nested ones consist of drawn fields alone.
    if (depth == 0) {
      object.PutInt(stage::net::wire::kKind, static_cast<std::int32_t>(Below(8)));
    }
    const std::uint32_t fields = Below(6);
    for (std::uint32_t i = 0; i < fields; ++i) {
      // Keys are drawn with repetition and with no regard to type, so a key can come up twice or
      // hold a type its reader does not expect.
      const std::string_view key = kKeys[Below(kKeys.size())];
      // Draws 5 to 7 nest further, one for an object and two for an array. From depth 3 on only
      // the five flat types remain, which is what ends the recursion.
      switch (Below(depth < 3 ? 8 : 5)) {
        case 0:
          object.PutUtfString(key, Text());
          break;
        case 1:
          object.PutInt(key, Int());
          break;
        case 2:
          object.PutFloat(key, Float());
          break;
        case 3:
          object.PutBool(key, Below(2) == 0);
          break;
        case 4:
          object.PutFloatArray(key, {Float(), Float(), Float()});
          break;
        case 5:
          object.PutObject(key, Message(depth + 1));
          break;
        default: {
          // Between 0 and 3 elements, so empty arrays occur too.
          std::vector<stage::net::TypedObject> elements(Below(4));
          for (auto& element : elements) {
            element = Message(depth + 1);
          }
          object.PutObjectArray(key, std::move(elements));
        }
      }
    }
    return object;
  }

 private:
  // The size is written out and must follow the list: with too few entries the array would still
  // compile and be padded with empty keys.
  static constexpr std::array<std::string_view, 24> kKeys = {"t", "z", "u", "w", "p", "c", "r", "n", "g", "ig",
                                                             "mu", "ms", "x", "xc", "aj", "lr", "s", "a", "d", "h",
                                                             "o", "m", "lt", "lc"};
  static constexpr std::array<std::string_view, 12> kTexts = {"BasicExamples", "QUICK_PLAY", "1", "3", "5", "6",
                                                              "17", "18", "VarnholdExtension", "games", "", "x"};

  // Uniform over 0 to bound - 1. The bound must be at least 1, because 0 - 1 wraps round to the
  // largest 32-bit value.
  std::uint32_t Below(std::size_t bound) {
    return std::uniform_int_distribution<std::uint32_t>(0, static_cast<std::uint32_t>(bound) - 1)(random_);
  }
  std::string Text() { return std::string(kTexts[Below(kTexts.size())]); }
  std::int32_t Int() {
    static constexpr std::array<std::int32_t, 8> kInts = {0, 1, 2, 3, -1, 8, 99, std::numeric_limits<std::int32_t>::min()};
    // One draw in three takes the low 32 bits of a fresh random number; the rest pick from the
    // small and extreme values above, which pure chance would rarely hit.
    return Below(3) == 0 ? static_cast<std::int32_t>(random_()) : kInts[Below(kInts.size())];
  }
  float Float() {
    // Infinity and NaN are included because ordinary comparisons and range checks behave
    // differently on them.
    static constexpr std::array<float, 5> kFloats = {0.0F, 1.5F, -3.0F, std::numeric_limits<float>::infinity(),
                                                     std::numeric_limits<float>::quiet_NaN()};
    return kFloats[Below(kFloats.size())];
  }
  std::string Noise(std::size_t length) {
    std::string bytes(length, '\0');
    for (char& byte : bytes) {
      byte = static_cast<char>(Below(256));
    }
    return bytes;
  }
  std::string Mutated(std::string bytes) {
    // Below needs a bound of at least 1, so an empty string cannot go on to the cases that index
    // by size.
    if (bytes.empty()) {
      return bytes;
    }
    switch (Below(3)) {
      case 0:
        bytes[Below(bytes.size())] = static_cast<char>(Below(256));
        return bytes;
      case 1:
        // The kept length is at most size - 1, so at least one byte is always lost, and possibly
        // all of them.
        return bytes.substr(0, Below(bytes.size()));
      default:
        // Adds 1 to 8 bytes after a complete payload.
        return bytes + Noise(1 + Below(8));
    }
  }

  std::mt19937_64 random_;
};

}  // namespace server
