/*
 * Stores entries in a vector and finds them by linear search, which keeps insertion order. Each
 * typed put builds a value whose kind names the one member in use and hands it to Put, which keeps
 * keys unique. The typed getters go through FindKind, which demands the same kind, so they can
 * read the matching member without further checks.
 */
#include "stage/net/TypedObject.h"

#include <algorithm>

namespace stage::net {

bool operator==(const TypedValue& a, const TypedValue& b) {
  // Compared first, since an Object and an ObjectArray of one element otherwise hold the same
  // data.
  if (a.kind != b.kind) {
    return false;
  }
  switch (a.kind) {
    case TypedKind::Utf:
      return a.utf == b.utf;
    case TypedKind::Int:
      return a.integer == b.integer;
    case TypedKind::Float:
      // Exact comparison: a NaN makes a value unequal even to its own copy.
      return a.real == b.real;
    case TypedKind::Bool:
      return a.flag == b.flag;
    case TypedKind::Object:
    case TypedKind::ObjectArray:
      return a.objects == b.objects;
    case TypedKind::FloatArray:
      return a.floats == b.floats;
  }
  return false;
}

// Order counts: the same keys and values put in another order compare unequal.
bool operator==(const TypedObject& a, const TypedObject& b) { return a.entries_ == b.entries_; }

TypedObject& TypedObject::Put(std::string_view key, TypedValue value) {
  const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.first == key; });
  if (found != entries_.end()) {
    // Replacing in place keeps the key's position: a=1, b=2, then a=3 gives a=3, b=2.
    found->second = std::move(value);
  } else {
    entries_.emplace_back(std::string(key), std::move(value));
  }
  return *this;
}

TypedObject& TypedObject::PutUtfString(std::string_view key, std::string value) {
  TypedValue v{.kind = TypedKind::Utf};
  v.utf = std::move(value);
  return Put(key, std::move(v));
}

TypedObject& TypedObject::PutInt(std::string_view key, std::int32_t value) {
  TypedValue v{.kind = TypedKind::Int};
  v.integer = value;
  return Put(key, std::move(v));
}

TypedObject& TypedObject::PutFloat(std::string_view key, float value) {
  TypedValue v{.kind = TypedKind::Float};
  v.real = value;
  return Put(key, std::move(v));
}

TypedObject& TypedObject::PutBool(std::string_view key, bool value) {
  TypedValue v{.kind = TypedKind::Bool};
  v.flag = value;
  return Put(key, std::move(v));
}

TypedObject& TypedObject::PutObject(std::string_view key, TypedObject value) {
  TypedValue v{.kind = TypedKind::Object};
  // Exactly one element, which GetObject relies on when it takes front().
  v.objects.push_back(std::move(value));
  return Put(key, std::move(v));
}

TypedObject& TypedObject::PutObjectArray(std::string_view key, std::vector<TypedObject> value) {
  TypedValue v{.kind = TypedKind::ObjectArray};
  // May be empty, which still differs from an absent key: the getter then answers a pointer to an
  // empty vector, not nullptr.
  v.objects = std::move(value);
  return Put(key, std::move(v));
}

TypedObject& TypedObject::PutFloatArray(std::string_view key, std::vector<float> value) {
  TypedValue v{.kind = TypedKind::FloatArray};
  v.floats = std::move(value);
  return Put(key, std::move(v));
}

void TypedObject::Remove(std::string_view key) {
  // An absent key is no error. A removed key that is put again goes to the end.
  std::erase_if(entries_, [&](const Entry& e) { return e.first == key; });
}

const TypedValue* TypedObject::Find(std::string_view key) const {
  for (const auto& [name, value] : entries_) {
    if (name == key) {
      // Points into entries_, so a later put or removal may invalidate it.
      return &value;
    }
  }
  return nullptr;
}

const TypedValue* TypedObject::FindKind(std::string_view key, TypedKind kind) const {
  const TypedValue* value = Find(key);
  // No conversion takes place: an Int read through GetFloat gives none.
  return value != nullptr && value->kind == kind ? value : nullptr;
}

std::optional<TypedKind> TypedObject::KindOf(std::string_view key) const {
  const TypedValue* value = Find(key);
  // Lets a caller tell an absent key from one of another type, which the getters answer alike.
  return value != nullptr ? std::optional(value->kind) : std::nullopt;
}

std::optional<std::string> TypedObject::GetUtfString(std::string_view key) const {
  const TypedValue* value = FindKind(key, TypedKind::Utf);
  // Copies the string, so the result outlives this object, unlike the pointers returned below.
  return value != nullptr ? std::optional(value->utf) : std::nullopt;
}

std::optional<std::int32_t> TypedObject::GetInt(std::string_view key) const {
  const TypedValue* value = FindKind(key, TypedKind::Int);
  return value != nullptr ? std::optional(value->integer) : std::nullopt;
}

std::optional<float> TypedObject::GetFloat(std::string_view key) const {
  const TypedValue* value = FindKind(key, TypedKind::Float);
  return value != nullptr ? std::optional(value->real) : std::nullopt;
}

std::optional<bool> TypedObject::GetBool(std::string_view key) const {
  const TypedValue* value = FindKind(key, TypedKind::Bool);
  return value != nullptr ? std::optional(value->flag) : std::nullopt;
}

const TypedObject* TypedObject::GetObject(std::string_view key) const {
  const TypedValue* value = FindKind(key, TypedKind::Object);
  return value != nullptr ? &value->objects.front() : nullptr;
}

const std::vector<TypedObject>* TypedObject::GetObjectArray(std::string_view key) const {
  const TypedValue* value = FindKind(key, TypedKind::ObjectArray);
  return value != nullptr ? &value->objects : nullptr;
}

const std::vector<float>* TypedObject::GetFloatArray(std::string_view key) const {
  const TypedValue* value = FindKind(key, TypedKind::FloatArray);
  return value != nullptr ? &value->floats : nullptr;
}

}  // namespace stage::net
