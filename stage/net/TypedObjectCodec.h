// Binary form of a typed object: one msgpack map with string keys. int32 travels as a msgpack
// integer, float32 as a msgpack float32, a float array as msgpack extension type 1 (little-endian
// float32 values), so a decoder can always tell int from float from bool. The decoder trusts no
// length or type in the input and answers a failure text instead of throwing.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "stage/base/Result.h"
#include "stage/net/TypedObject.h"

namespace stage::net {

inline constexpr std::int8_t kFloatArrayExtType = 1;
// Deepest nesting of maps and arrays accepted; the protocol itself needs eight.
inline constexpr std::size_t kMaxNestingDepth = 16;
// Bounds on what one msgpack header may claim: the parser reserves memory for a container's
// claimed element count before it reads the elements, so these keep a tiny frame from asking for
// a huge allocation.
inline constexpr std::size_t kMaxArrayElements = 4096;
inline constexpr std::size_t kMaxMapEntries = 256;
inline constexpr std::size_t kMaxStringBytes = 65536;
inline constexpr std::size_t kMaxExtBytes = 4 * kMaxArrayElements;

[[nodiscard]] std::string EncodeTypedObject(const TypedObject& object);
[[nodiscard]] Result<TypedObject> DecodeTypedObject(std::string_view bytes);

// A message whose object under one key was checked by the same rules but kept encoded, for a
// server that passes it on unread (a relay decodes the small envelope, not the large payload).
struct PartlyDecoded {
  TypedObject fields;
  std::optional<std::string> raw;
};
[[nodiscard]] Result<PartlyDecoded> DecodeKeepingObjectRaw(std::string_view bytes, std::string_view rawKey);
// The object with one more entry whose value is an object already encoded.
[[nodiscard]] std::string EncodeTypedObjectWithRaw(const TypedObject& object, std::string_view extraKey,
                                                   std::string_view encodedExtra);

}  // namespace stage::net
