/*
 * Walks an encoded msgpack object byte by byte and answers whether its structure, value types and
 * sizes are acceptable, keeping only views of the keys. All reading goes through one cursor, a
 * reference to the caller's offset, which on success stands just past what was read. Objects call
 * down to keys and values, and values lead back to objects directly or through arrays; the depth
 * passed along bounds that recursion. After a failure the cursor stays where reading stopped, so
 * the offset has meaning only on success.
 */
#include "stage/net/TypedObjectCheck.h"

#include <cstdint>
#include <limits>
#include <vector>

#include "stage/net/TypedObjectCodec.h"

namespace stage::net {
namespace {

constexpr std::size_t kMaxDepth = kMaxNestingDepth - 1;
constexpr std::uint64_t kMaxInt = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());

class Checker {
 public:
  Checker(std::string_view bytes, std::size_t& at) : bytes_(bytes), at_(at) {}

  Status Object(std::size_t depth) {
    if (!Has(1)) {
      return Truncated();
    }
    const std::uint8_t lead = Byte();
    std::uint64_t count = 0;
    if ((lead & 0xF0U) == 0x80U) {
      count = lead & 0x0FU;
    } else if (lead == 0xde || lead == 0xdf) {
      if (!Number(lead == 0xde ? 2 : 4, count)) {
        return Truncated();
      }
    } else {
      return Status::Fail("expected an object");
    }
    // Must come before the reserve, so that a claimed count cannot drive a large allocation. The
    // bytes de 01 00 claim 256 entries and fail here; 255 entries pass.
    if (depth > kMaxDepth || count >= kMaxMapEntries) {
      return Status::Fail("object too deep or too large");
    }
    std::vector<std::string_view> keys;
    keys.reserve(count);
    for (std::uint64_t i = 0; i < count; ++i) {
      std::string_view key;
      if (auto read = Key(key); !read) {
        return read;
      }
      // The decoder refuses a repeated key, so it has to fail here too. The views point into the
      // input, which outlives this loop.
      for (const std::string_view earlier : keys) {
        if (earlier == key) {
          return Status::Fail("a key appears twice");
        }
      }
      keys.push_back(key);
      if (auto read = Value(depth); !read) {
        return read;
      }
    }
    return Status::Ok();
  }

 private:
  // Compares with the bytes left, because at_ + count could wrap for a huge claimed length. This
  // needs at_ to be no larger than the input; the caller's starting offset must satisfy that, and
  // each later advance follows a check.
  [[nodiscard]] bool Has(std::uint64_t count) const { return count <= bytes_.size() - at_; }
  std::uint8_t Byte() { return static_cast<std::uint8_t>(bytes_[at_++]); }
  // Reads big-endian, as msgpack stores numbers: 01 2c gives 1 * 256 + 44 = 300. On short input
  // the value stays as it was.
  bool Number(std::size_t width, std::uint64_t& value) {
    if (!Has(width)) {
      return false;
    }
    value = 0;
    for (std::size_t i = 0; i < width; ++i) {
      value = (value << 8U) | Byte();
    }
    return true;
  }
  bool Skip(std::uint64_t count) {
    if (!Has(count)) {
      return false;
    }
    at_ += count;
    return true;
  }
  static Status Truncated() { return Status::Fail("truncated value"); }

  Status Key(std::string_view& key) {
    if (!Has(1)) {
      return Truncated();
    }
    const std::uint8_t lead = Byte();
    std::uint64_t length = 0;
    if ((lead & 0xE0U) == 0xA0U) {
      length = lead & 0x1FU;
    } else if (lead >= 0xd9 && lead <= 0xdb) {
      // The lead byte selects the width of the length field: d9 gives 1 byte, da 2 and db 4.
      if (!Number(std::size_t{1} << (lead - 0xd9), length)) {
        return Truncated();
      }
    } else {
      return Status::Fail("object key is not a string");
    }
    if (length >= kMaxStringBytes || !Has(length)) {
      return Truncated();
    }
    key = bytes_.substr(at_, length);
    at_ += length;
    return Status::Ok();
  }

  Status Value(std::size_t depth) {
    if (!Has(1)) {
      return Truncated();
    }
    // Only peeks, because Object and Key read the lead byte themselves; the other kinds step over
    // it below.
    const std::uint8_t lead = static_cast<std::uint8_t>(bytes_[at_]);
    if (lead <= 0x7f || lead >= 0xe0 || lead == 0xc2 || lead == 0xc3) {
      ++at_;
      return Status::Ok();
    }
    if ((lead & 0xF0U) == 0x80U || lead == 0xde || lead == 0xdf) {
      return Object(depth + 1);
    }
    if ((lead & 0xE0U) == 0xA0U || (lead >= 0xd9 && lead <= 0xdb)) {
      std::string_view ignored;
      return Key(ignored);
    }
    ++at_;
    if ((lead & 0xF0U) == 0x90U) {
      return Array(lead & 0x0FU, depth);
    }
    std::uint64_t value = 0;
    switch (lead) {
      case 0xca:  // float32
        return Skip(4) ? Status::Ok() : Truncated();
      // One-byte and two-byte integers, and the signed four-byte form below, fit int32 whatever
      // their bits, so they are skipped unread.
      case 0xcc:
      case 0xd0:
        return Skip(1) ? Status::Ok() : Truncated();
      case 0xcd:
      case 0xd1:
        return Skip(2) ? Status::Ok() : Truncated();
      case 0xd2:
        return Skip(4) ? Status::Ok() : Truncated();
      case 0xce:
      case 0xcf:
        if (!Number(lead == 0xce ? 4 : 8, value)) {
          return Truncated();
        }
        // The bytes ce 80 00 00 00 give 2147483648, one above the int32 maximum, and fail.
        return value <= kMaxInt ? Status::Ok() : Status::Fail("integer out of range");
      case 0xd3: {
        if (!Number(8, value)) {
          return Truncated();
        }
        const auto signedValue = static_cast<std::int64_t>(value);
        return signedValue >= std::numeric_limits<std::int32_t>::min() &&
                       signedValue <= std::numeric_limits<std::int32_t>::max()
                   ? Status::Ok()
                   : Status::Fail("integer out of range");
      }
      case 0xdc:
      case 0xdd:
        if (!Number(lead == 0xdc ? 2 : 4, value)) {
          return Truncated();
        }
        return Array(value, depth);
      case 0xd4:
      case 0xd5:
      case 0xd6:
      case 0xd7:
      case 0xd8:
        // The lead bytes d4 to d8 mean 1, 2, 4, 8 and 16 bytes; the first two then fail as no
        // multiple of a float's size.
        return Extension(std::uint64_t{1} << (lead - 0xd4));
      case 0xc7:
      case 0xc8:
      case 0xc9:
        if (!Number(std::size_t{1} << (lead - 0xc7), value)) {
          return Truncated();
        }
        return Extension(value);
      default:
        return Status::Fail("unsupported value type");
    }
  }

  // The array is one level below its object and its elements two: in an object at depth 1 the
  // elements are at depth 3. An array at depth 15 therefore passes only when empty. Elements must
  // be objects, as the decoder reads nothing else from an array.
  Status Array(std::uint64_t count, std::size_t depth) {
    if (depth + 1 > kMaxDepth || count >= kMaxArrayElements) {
      return Status::Fail("array too deep or too large");
    }
    for (std::uint64_t i = 0; i < count; ++i) {
      if (auto read = Object(depth + 2); !read) {
        return read;
      }
    }
    return Status::Ok();
  }

  Status Extension(std::uint64_t length) {
    if (!Has(1)) {
      return Truncated();
    }
    const auto type = static_cast<std::int8_t>(Byte());
    if (type != kFloatArrayExtType || length % sizeof(float) != 0 || length >= kMaxExtBytes) {
      return Status::Fail("unknown extension value");
    }
    return Skip(length) ? Status::Ok() : Truncated();
  }

  std::string_view bytes_;
  std::size_t& at_;
};

}  // namespace

Status CheckEncodedObject(std::string_view bytes, std::size_t& at) { return Checker(bytes, at).Object(1); }

}  // namespace stage::net
