// The typed parameter object of the game-server protocol: short string keys mapped to utf
// strings, int32, float32, bools, nested objects, arrays of objects and arrays of float32.
// Getters never throw: they answer none (or nullptr) when a key is absent or holds another type,
// so peer data can be read without trusting it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stage::net {

class TypedObject;

enum class TypedKind { Utf, Int, Float, Bool, Object, ObjectArray, FloatArray };

// One value. A nested object is kept as the only element of `objects`, which lets the value hold
// its own container type without an extra indirection.
struct TypedValue {
  TypedKind kind = TypedKind::Int;
  std::string utf{};
  std::int32_t integer = 0;
  float real = 0.0F;
  bool flag = false;
  std::vector<TypedObject> objects{};
  std::vector<float> floats{};

  friend bool operator==(const TypedValue&, const TypedValue&);
};

class TypedObject final {
 public:
  using Entry = std::pair<std::string, TypedValue>;

  // Each put replaces a value already under the key (in its place) or appends a new entry.
  TypedObject& PutUtfString(std::string_view key, std::string value);
  TypedObject& PutInt(std::string_view key, std::int32_t value);
  TypedObject& PutFloat(std::string_view key, float value);
  TypedObject& PutBool(std::string_view key, bool value);
  TypedObject& PutObject(std::string_view key, TypedObject value);
  TypedObject& PutObjectArray(std::string_view key, std::vector<TypedObject> value);
  TypedObject& PutFloatArray(std::string_view key, std::vector<float> value);
  void Remove(std::string_view key);
  void Reserve(std::size_t entries) { entries_.reserve(entries); }

  [[nodiscard]] bool ContainsKey(std::string_view key) const { return Find(key) != nullptr; }
  [[nodiscard]] std::optional<TypedKind> KindOf(std::string_view key) const;
  [[nodiscard]] std::optional<std::string> GetUtfString(std::string_view key) const;
  [[nodiscard]] std::optional<std::int32_t> GetInt(std::string_view key) const;
  [[nodiscard]] std::optional<float> GetFloat(std::string_view key) const;
  [[nodiscard]] std::optional<bool> GetBool(std::string_view key) const;
  // Views into this object: valid while it lives and is not changed.
  [[nodiscard]] const TypedObject* GetObject(std::string_view key) const;
  [[nodiscard]] const std::vector<TypedObject>* GetObjectArray(std::string_view key) const;
  [[nodiscard]] const std::vector<float>* GetFloatArray(std::string_view key) const;

  [[nodiscard]] std::size_t Size() const { return entries_.size(); }
  [[nodiscard]] bool Empty() const { return entries_.empty(); }
  // In the order the keys were first put; encoding keeps this order.
  [[nodiscard]] const std::vector<Entry>& Entries() const { return entries_; }

  friend bool operator==(const TypedObject&, const TypedObject&);

 private:
  TypedObject& Put(std::string_view key, TypedValue value);
  [[nodiscard]] const TypedValue* Find(std::string_view key) const;
  [[nodiscard]] const TypedValue* FindKind(std::string_view key, TypedKind kind) const;

  std::vector<Entry> entries_;
};

}  // namespace stage::net
