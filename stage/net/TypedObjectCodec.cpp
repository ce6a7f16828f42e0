#include "stage/net/TypedObjectCodec.h"

#include <bit>
#include <cstring>
#include <limits>
#include <msgpack.hpp>

namespace stage::net {
namespace {

static_assert(std::endian::native == std::endian::little, "float arrays are written in host order");

// Bounds on what one msgpack header may claim: the parser reserves memory for a container's
// claimed element count before it reads the elements, so these keep a tiny frame from asking for
// a huge allocation.
constexpr std::size_t kMaxArrayElements = 4096;
constexpr std::size_t kMaxMapEntries = 256;
constexpr std::size_t kMaxStringBytes = 65536;
constexpr std::size_t kMaxExtBytes = 4 * kMaxArrayElements;

using Packer = msgpack::packer<msgpack::sbuffer>;

// Written by hand: the packer stores whole-number floats as integers, which would turn 3.0F into
// an int on the other side.
void PackFloat32(msgpack::sbuffer& buffer, float value) {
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
      PackObject(packer, buffer, value.objects.front());
      return;
    case TypedKind::ObjectArray:
      packer.pack_array(static_cast<std::uint32_t>(value.objects.size()));
      for (const TypedObject& element : value.objects) {
        PackObject(packer, buffer, element);
      }
      return;
    case TypedKind::FloatArray: {
      const auto bytes = static_cast<std::uint32_t>(value.floats.size() * sizeof(float));
      packer.pack_ext(bytes, kFloatArrayExtType);
      packer.pack_ext_body(reinterpret_cast<const char*>(value.floats.data()), bytes);
      return;
    }
  }
}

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

Result<TypedObject> ReadObject(const msgpack::object& source);

Status ReadValue(const msgpack::object& source, std::string_view key, TypedObject& into) {
  switch (source.type) {
    case msgpack::type::STR:
      into.PutUtfString(key, std::string(source.via.str.ptr, source.via.str.size));
      return Status::Ok();
    case msgpack::type::POSITIVE_INTEGER:
      if (source.via.u64 > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) {
        return Status::Fail("integer out of range under \"" + std::string(key) + "\"");
      }
      into.PutInt(key, static_cast<std::int32_t>(source.via.u64));
      return Status::Ok();
    case msgpack::type::NEGATIVE_INTEGER:
      if (source.via.i64 < std::numeric_limits<std::int32_t>::min()) {
        return Status::Fail("integer out of range under \"" + std::string(key) + "\"");
      }
      into.PutInt(key, static_cast<std::int32_t>(source.via.i64));
      return Status::Ok();
    case msgpack::type::FLOAT32:
      into.PutFloat(key, static_cast<float>(source.via.f64));
      return Status::Ok();
    case msgpack::type::BOOLEAN:
      into.PutBool(key, source.via.boolean);
      return Status::Ok();
    case msgpack::type::MAP: {
      auto nested = ReadObject(source);
      if (!nested) {
        return Status::FailFrom(nested);
      }
      into.PutObject(key, std::move(nested).Value());
      return Status::Ok();
    }
    case msgpack::type::ARRAY: {
      std::vector<TypedObject> elements;
      elements.reserve(source.via.array.size);
      for (std::uint32_t i = 0; i < source.via.array.size; ++i) {
        auto element = ReadObject(source.via.array.ptr[i]);
        if (!element) {
          return Status::FailFrom(element);
        }
        elements.push_back(std::move(element).Value());
      }
      into.PutObjectArray(key, std::move(elements));
      return Status::Ok();
    }
    case msgpack::type::EXT: {
      const std::uint32_t bytes = source.via.ext.size;
      if (source.via.ext.type() != kFloatArrayExtType || bytes % sizeof(float) != 0) {
        return Status::Fail("unknown extension value under \"" + std::string(key) + "\"");
      }
      std::vector<float> floats(bytes / sizeof(float));
      std::memcpy(floats.data(), source.via.ext.data(), bytes);
      into.PutFloatArray(key, std::move(floats));
      return Status::Ok();
    }
    default:
      return Status::Fail("unsupported value type under \"" + std::string(key) + "\"");
  }
}

Result<TypedObject> ReadObject(const msgpack::object& source) {
  if (source.type != msgpack::type::MAP) {
    return Result<TypedObject>::Fail("expected an object");
  }
  TypedObject object;
  object.Reserve(source.via.map.size);
  for (std::uint32_t i = 0; i < source.via.map.size; ++i) {
    const msgpack::object_kv& entry = source.via.map.ptr[i];
    if (entry.key.type != msgpack::type::STR) {
      return Result<TypedObject>::Fail("object key is not a string");
    }
    const std::string_view key(entry.key.via.str.ptr, entry.key.via.str.size);
    if (object.ContainsKey(key)) {
      return Result<TypedObject>::Fail("key \"" + std::string(key) + "\" appears twice");
    }
    if (auto read = ReadValue(entry.val, key, object); !read) {
      return Result<TypedObject>::FailFrom(read);
    }
  }
  return Result<TypedObject>::Ok(std::move(object));
}

}  // namespace

std::string EncodeTypedObject(const TypedObject& object) {
  msgpack::sbuffer buffer;
  Packer packer(buffer);
  PackObject(packer, buffer, object);
  return std::string(buffer.data(), buffer.size());
}

std::string EncodeTypedObjectWith(const TypedObject& object, std::string_view extraKey, const TypedObject& extra) {
  msgpack::sbuffer buffer;
  Packer packer(buffer);
  packer.pack_map(static_cast<std::uint32_t>(object.Size() + 1));
  PackEntries(packer, buffer, object);
  PackString(packer, extraKey);
  PackObject(packer, buffer, extra);
  return std::string(buffer.data(), buffer.size());
}

Result<TypedObject> DecodeTypedObject(std::string_view bytes) {
  if (bytes.empty()) {
    return Result<TypedObject>::Fail("empty payload");
  }
  const msgpack::unpack_limit limit(kMaxArrayElements, kMaxMapEntries, kMaxStringBytes, 0, kMaxExtBytes,
                                    kMaxNestingDepth);
  std::size_t offset = 0;
  msgpack::object_handle handle;
  try {
    handle = msgpack::unpack(bytes.data(), bytes.size(), offset, nullptr, nullptr, limit);
  } catch (const std::exception& error) {
    return Result<TypedObject>::Fail(std::string("undecodable payload: ") + error.what());
  }
  if (offset != bytes.size()) {
    return Result<TypedObject>::Fail("trailing bytes after the object");
  }
  return ReadObject(handle.get());
}

}  // namespace stage::net
