// Binary form of a typed object: one msgpack map with string keys. int32 travels as a msgpack
// integer, float32 as a msgpack float32, a float array as msgpack extension type 1 (little-endian
// float32 values), so a decoder can always tell int from float from bool. The decoder trusts no
// length or type in the input and answers a failure text instead of throwing.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "stage/base/Result.h"
#include "stage/net/TypedObject.h"

namespace stage::net {

inline constexpr std::int8_t kFloatArrayExtType = 1;
// Deepest nesting of maps and arrays accepted; the protocol itself needs eight.
inline constexpr std::size_t kMaxNestingDepth = 16;

[[nodiscard]] std::string EncodeTypedObject(const TypedObject& object);
// The object with one more entry, extraKey = extra, encoded without copying either (a relay wraps
// a large received object in a small envelope).
[[nodiscard]] std::string EncodeTypedObjectWith(const TypedObject& object, std::string_view extraKey,
                                                const TypedObject& extra);
[[nodiscard]] Result<TypedObject> DecodeTypedObject(std::string_view bytes);

}  // namespace stage::net
