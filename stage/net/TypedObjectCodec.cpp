/*
 * Turns typed objects into msgpack bytes and back, optionally leaving the object under one key
 * encoded. Encoding recurses through the entries and appends to one buffer, partly through the
 * packer and partly by direct writes, so the order of calls is the order of the bytes. Decoding
 * reads the outer map header by hand and then takes one key and one value at a time at a shared
 * offset. Ordinary values go through the msgpack parser and are copied into the typed object,
 * while the raw one is only checked and its bytes copied. Parser exceptions become failure results
 * on the way.
 */
#include "stage/net/TypedObjectCodec.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <msgpack.hpp>

#include "stage/net/TypedObjectCheck.h"

namespace stage::net {
namespace {

// Float arrays are copied as memory in PackValue and ReadValue, so a big-endian host would swap
// their bytes. Single floats are built with shifts and do not depend on this.
static_assert(std::endian::native == std::endian::little, "float arrays are written in host order");

using Packer = msgpack::packer<msgpack::sbuffer>;

// Written by hand: the packer stores whole-number floats as integers, which would turn 3.0F into
// an int on the other side.
void PackFloat32(msgpack::sbuffer& buffer, float value) {
  // The msgpack format puts the high byte first: 3.0F has the bits 0x40400000 and becomes ca 40 40
  // 00 00. Writing past the packer keeps the order intact because the packer holds no bytes back.
  const auto bits = std::bit_cast<std::uint32_t>(value);
  const char bytes[5] = {static_cast<char>(0xca), static_cast<char>(bits >> 24U), static_cast<char>(bits >> 16U),
                         static_cast<char>(bits >> 8U), static_cast<char>(bits)};
  buffer.write(bytes, sizeof(bytes));
}

void PackObject(Packer& packer, msgpack::sbuffer& buffer, const TypedObject& object);

void PackString(Packer& packer, std::string_view text) {
  packer.pack_str(static_cast<std::uint32_t>(text.size()));
  packer.pack_str_body(text.data(), static_cast<std::uint32_t>(text.size()));
}

void PackValue(Packer& packer, msgpack::sbuffer& buffer, const TypedValue& value) {
  switch (value.kind) {
    case TypedKind::Utf:
      PackString(packer, value.utf);
      return;
    case TypedKind::Int:
      packer.pack_int32(value.integer);
      return;
    case TypedKind::Float:
      PackFloat32(buffer, value.real);
      return;
    case TypedKind::Bool:
      value.flag ? packer.pack_true() : packer.pack_false();
      return;
    case TypedKind::Object:
      // A nested object is stored as the first element of the same vector that arrays use, so that
      // vector must not be empty for this kind.
      PackObject(packer, buffer, value.objects.front());
      return;
    case TypedKind::ObjectArray:
      packer.pack_array(static_cast<std::uint32_t>(value.objects.size()));
      for (const TypedObject& element : value.objects) {
        PackObject(packer, buffer, element);
      }
      return;
    case TypedKind::FloatArray: {
      // The extension header counts bytes, not elements: three floats give 12.
      const auto bytes = static_cast<std::uint32_t>(value.floats.size() * sizeof(float));
      packer.pack_ext(bytes, kFloatArrayExtType);
      packer.pack_ext_body(reinterpret_cast<const char*>(value.floats.data()), bytes);
      return;
    }
  }
}

// Writes entries without a map header, so that EncodeTypedObjectWithRaw can announce one entry
// more and append it after these.
void PackEntries(Packer& packer, msgpack::sbuffer& buffer, const TypedObject& object) {
  for (const auto& [key, value] : object.Entries()) {
    PackString(packer, key);
    PackValue(packer, buffer, value);
  }
}

void PackObject(Packer& packer, msgpack::sbuffer& buffer, const TypedObject& object) {
  packer.pack_map(static_cast<std::uint32_t>(object.Size()));
  PackEntries(packer, buffer, object);
}

// A key for an error text: failure texts end up in log lines, so a peer's key is shown only when
// it is short and plain.
std::string Quoted(std::string_view key) {
  constexpr std::size_t kMaxShownKeyBytes = 16;
  // A space, a quote or a control character makes the key unshown. Bytes from 0x80 up fail as
  // well: they are negative where char is signed and above 0x7f where it is not.
  const bool plain = key.size() <= kMaxShownKeyBytes &&
                     std::all_of(key.begin(), key.end(), [](char c) { return c > ' ' && c < 0x7f && c != '"'; });
  return plain ? "key \"" + std::string(key) + "\"" : std::string("a key");
}

Status ReadObject(const msgpack::object& source, TypedObject& into);

// Copies one parsed value into the typed object. Everything is copied or converted, because the
// parsed form lives in memory that goes away with its handle. The key is used for storing and for
// failure texts.
Status ReadValue(const msgpack::object& source, std::string_view key, TypedObject& into) {
  switch (source.type) {
    case msgpack::type::STR:
      into.PutUtfString(key, std::string(source.via.str.ptr, source.via.str.size));
      return Status::Ok();
    case msgpack::type::POSITIVE_INTEGER:
      // The parser files every non-negative integer under this type whatever its encoding, so only
      // the upper bound needs a test here and only the lower one in the next case.
      if (source.via.u64 > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return Status::Fail("integer out of range under " + Quoted(key));
      }
      into.PutInt(key, static_cast<std::int32_t>(source.via.u64));
      return Status::Ok();
    case msgpack::type::NEGATIVE_INTEGER:
      if (source.via.i64 < std::numeric_limits<std::int32_t>::min()) {
        return Status::Fail("integer out of range under " + Quoted(key));
      }
      into.PutInt(key, static_cast<std::int32_t>(source.via.i64));
      return Status::Ok();
    case msgpack::type::FLOAT32:
      // The parser holds a float32 widened to double, so narrowing it returns the exact value. A
      // float64 has a type of its own and ends in the default case.
      into.PutFloat(key, static_cast<float>(source.via.f64));
      return Status::Ok();
    case msgpack::type::BOOLEAN:
      into.PutBool(key, source.via.boolean);
      return Status::Ok();
    case msgpack::type::MAP: {
      // Built apart and moved in only when complete, so a failure inside leaves no half-read
      // object under this key.
      TypedObject nested;
      if (auto read = ReadObject(source, nested); !read) {
        return read;
      }
      into.PutObject(key, std::move(nested));
      return Status::Ok();
    }
    case msgpack::type::ARRAY: {
      // The count is backed by elements the parser has already read, and Limits caps it at 4096.
      std::vector<TypedObject> elements(source.via.array.size);
      for (std::uint32_t i = 0; i < source.via.array.size; ++i) {
        if (auto read = ReadObject(source.via.array.ptr[i], elements[i]); !read) {
          return read;
        }
      }
      into.PutObjectArray(key, std::move(elements));
      return Status::Ok();
    }
    case msgpack::type::EXT: {
      const std::uint32_t bytes = source.via.ext.size;
      if (source.via.ext.type() != kFloatArrayExtType || bytes % sizeof(float) != 0) {
        return Status::Fail("unknown extension value under " + Quoted(key));
      }
      // 12 bytes make three floats. They are copied with memcpy because the payload need not be
      // aligned for float.
      std::vector<float> floats(bytes / sizeof(float));
      if (bytes != 0) {  // an empty array has no storage to copy into
        std::memcpy(floats.data(), source.via.ext.data(), bytes);
      }
      into.PutFloatArray(key, std::move(floats));
      return Status::Ok();
    }
    default:
      return Status::Fail("unsupported value type under " + Quoted(key));
  }
}

// Fills the target entry by entry, so after a failure it may hold the earlier ones and must be
// dropped. Nesting is already bounded, since the parser applied the depth limit before this runs.
Status ReadObject(const msgpack::object& source, TypedObject& into) {
  if (source.type != msgpack::type::MAP) {
    return Status::Fail("expected an object");
  }
  into.Reserve(source.via.map.size);
  for (std::uint32_t i = 0; i < source.via.map.size; ++i) {
    const msgpack::object_kv& entry = source.via.map.ptr[i];
    if (entry.key.type != msgpack::type::STR) {
      return Status::Fail("object key is not a string");
    }
    const std::string_view key(entry.key.via.str.ptr, entry.key.via.str.size);
    // Tested before the value is read, so a repeated key is an error and not a silent overwrite.
    if (into.ContainsKey(key)) {
      return Status::Fail(Quoted(key) + " appears twice");
    }
    if (auto read = ReadValue(entry.val, key, into); !read) {
      return read;
    }
  }
  return Status::Ok();
}

const msgpack::unpack_limit& Limits() {
  // The arguments are the limits for array, map, string, binary, extension and depth, in that
  // order. The zero makes the parser refuse a binary value with content; an empty one is refused
  // by ReadValue as an unsupported type.
  static const msgpack::unpack_limit limit(kMaxArrayElements, kMaxMapEntries, kMaxStringBytes, 0, kMaxExtBytes,
                                           kMaxNestingDepth);
  return limit;
}

// One msgpack value at `offset`, which moves past it; none with the parser's reason.
Result<msgpack::object_handle> UnpackAt(std::string_view bytes, std::size_t& offset) {
  try {
    return Result<msgpack::object_handle>::Ok(
        msgpack::unpack(bytes.data(), bytes.size(), offset, nullptr, nullptr, Limits()));
  } catch (const std::exception& error) {
    return Result<msgpack::object_handle>::Fail(std::string("undecodable payload: ") + error.what());
  }
}

// The entry count of the map header at the start of `bytes`; `offset` moves past the header.
Result<std::uint32_t> MapHeader(std::string_view bytes, std::size_t& offset) {
  const auto byte = [&](std::size_t at) { return static_cast<std::uint8_t>(bytes[at]); };
  if (bytes.empty()) {
    return Result<std::uint32_t>::Fail("empty payload");
  }
  const std::uint8_t lead = byte(0);
  std::size_t width = 0;
  std::uint32_t count = 0;
  if ((lead & 0xF0U) == 0x80U) {
    count = lead & 0x0FU;
  } else if (lead == 0xde || lead == 0xdf) {
    width = lead == 0xde ? 2 : 4;
    if (bytes.size() < 1 + width) {
      return Result<std::uint32_t>::Fail("truncated object header");
    }
    for (std::size_t i = 0; i < width; ++i) {
      count = (count << 8U) | byte(1 + i);
    }
  } else {
    return Result<std::uint32_t>::Fail("expected an object");
  }
  if (count > kMaxMapEntries) {
    return Result<std::uint32_t>::Fail("object has too many entries");
  }
  offset = 1 + width;
  return Result<std::uint32_t>::Ok(count);
}

}  // namespace

std::string EncodeTypedObject(const TypedObject& object) {
  msgpack::sbuffer buffer;
  Packer packer(buffer);
  PackObject(packer, buffer, object);
  return std::string(buffer.data(), buffer.size());
}

// The extra key must not be in the object already, since the decoder refuses a key that appears
// twice.
std::string EncodeTypedObjectWithRaw(const TypedObject& object, std::string_view extraKey,
                                    std::string_view encodedExtra) {
  msgpack::sbuffer buffer;
  Packer packer(buffer);
  packer.pack_map(static_cast<std::uint32_t>(object.Size() + 1));
  PackEntries(packer, buffer, object);
  PackString(packer, extraKey);
  // Appended verbatim and unchecked: the bytes must be exactly one encoded object, or the map's
  // entry count no longer matches its content.
  buffer.write(encodedExtra.data(), encodedExtra.size());
  return std::string(buffer.data(), buffer.size());
}

Result<TypedObject> DecodeTypedObject(std::string_view bytes) {
  // Without a raw key no entry is kept encoded, so every value ends up in the fields.
  auto decoded = DecodeKeepingObjectRaw(bytes, {});
  if (!decoded) {
    return Result<TypedObject>::FailFrom(decoded);
  }
  return Result<TypedObject>::Ok(std::move(decoded).Value().fields);
}

Result<PartlyDecoded> DecodeKeepingObjectRaw(std::string_view bytes, std::string_view rawKey) {
  using Decoded = Result<PartlyDecoded>;
  std::size_t offset = 0;
  const auto count = MapHeader(bytes, offset);
  if (!count) {
    return Decoded::FailFrom(count);
  }
  PartlyDecoded decoded;
  decoded.fields.Reserve(count.Value());
  for (std::uint32_t i = 0; i < count.Value(); ++i) {
    const auto key = UnpackAt(bytes, offset);
    if (!key) {
      return Decoded::FailFrom(key);
    }
    if (key.Value().get().type != msgpack::type::STR) {
      return Decoded::Fail("object key is not a string");
    }
    // The view points into memory held by the key's handle, which lives until the end of this pass
    // of the loop.
    const std::string_view name(key.Value().get().via.str.ptr, key.Value().get().via.str.size);
    // The raw entry never enters the fields, so its repetition has to be tested separately.
    if (decoded.fields.ContainsKey(name) || (decoded.raw && name == rawKey)) {
      return Decoded::Fail(Quoted(name) + " appears twice");
    }
    const std::size_t valueStart = offset;
    if (!rawKey.empty() && name == rawKey) {
      // The check moves the offset past the object, which yields the exact range to copy: from 5
      // to 12 means seven bytes starting at 5. If the key never occurs, raw stays empty and
      // decoding still succeeds.
      if (auto checked = CheckEncodedObject(bytes, offset); !checked) {
        return Decoded::FailFrom(checked);
      }
      decoded.raw = std::string(bytes.substr(valueStart, offset - valueStart));
      continue;
    }
    const auto value = UnpackAt(bytes, offset);
    if (!value) {
      return Decoded::FailFrom(value);
    }
    if (auto read = ReadValue(value.Value().get(), name, decoded.fields); !read) {
      return Decoded::FailFrom(read);
    }
  }
  // The header's count alone ends the loop, so bytes left over would otherwise pass unnoticed.
  if (offset != bytes.size()) {
    return Decoded::Fail("trailing bytes after the object");
  }
  return Decoded::Ok(std::move(decoded));
}

}  // namespace stage::net
