// Weak handles to objects and components: a pointer checked against its target's liveness, so a
// handle reads empty once the target is destroyed. While a live subtree is being copied, handles
// copied along with it are re-pointed at the copies of their targets (see CloneSession).
#pragma once

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <unordered_map>

#include "stage/base/Liveness.h"
#include "stage/core/Component.h"
#include "stage/core/Object.h"

namespace stage {

namespace detail {

class HandleBase;
using HandleRetarget = void (*)(HandleBase& handle, const void* copyKey, Liveness copyLife);

// One copy of a subtree in progress on this thread. Originals are mapped to their copies as the
// copies are made; every handle copied meanwhile is tracked, and Finish re-points the tracked
// handles whose target was copied. Handles of targets outside the subtree are left as they are.
class CloneSession final {
 public:
  CloneSession();
  ~CloneSession();
  CloneSession(const CloneSession&) = delete;
  CloneSession& operator=(const CloneSession&) = delete;

  [[nodiscard]] static CloneSession* Active();

  void Map(const void* originalKey, const void* copyKey, Liveness copyLife);
  void Track(HandleBase& handle, HandleRetarget retarget);
  void Untrack(HandleBase& handle);
  void Finish();

 private:
  struct Copy {
    const void* key;
    Liveness life;
  };
  CloneSession* previous_;
  std::unordered_map<const void*, Copy> copies_;
  std::unordered_map<HandleBase*, HandleRetarget> tracked_;
};

class HandleBase {
 public:
  [[nodiscard]] bool Alive() const { return key_ != nullptr && life_.Alive(); }

 protected:
  HandleBase() = default;
  HandleBase(const void* key, Liveness life) : key_(key), life_(std::move(life)) {}
  HandleBase(const HandleBase& other) : key_(other.key_), life_(other.life_) {}
  HandleBase& operator=(const HandleBase& other) {
    key_ = other.key_;
    life_ = other.life_;
    return *this;
  }
  ~HandleBase() {
    if (tracked_ != nullptr) tracked_->Untrack(*this);
  }

  void TrackInClone(HandleRetarget retarget);

  const void* key_ = nullptr;
  Liveness life_;

 private:
  friend class CloneSession;
  CloneSession* tracked_ = nullptr;
};

}  // namespace detail

// T is Object, a component class, or an interface implemented by components.
template <typename T>
class Handle final : public detail::HandleBase {
  using Bare = std::remove_const_t<T>;

 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT: an empty handle reads like a null pointer
  Handle(T* target) : HandleBase(KeyOf(target), LifeOf(target)), target_(target) {}  // NOLINT: implicit by design
  Handle(const Handle& other) : HandleBase(other), target_(other.target_) { TrackInClone(&Retarget); }
  Handle& operator=(const Handle& other) {
    HandleBase::operator=(other);
    target_ = other.target_;
    TrackInClone(&Retarget);
    return *this;
  }
  template <typename U>
  requires(std::convertible_to<U*, T*> && !std::same_as<U, T>) Handle(const Handle<U>& other)
      : Handle(static_cast<T*>(other.Get())) {}  // NOLINT: like pointer conversion
  ~Handle() = default;

  [[nodiscard]] T* Get() const { return Alive() ? target_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Alive(); }
  void Reset() { *this = Handle(); }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }

 private:
  [[nodiscard]] static const void* KeyOf(T* target) {
    if (target == nullptr) return nullptr;
    if constexpr (std::is_same_v<Bare, Object>) {
      return target;
    } else if constexpr (std::is_base_of_v<Component, Bare>) {
      return static_cast<const Component*>(target);
    } else {
      return dynamic_cast<const Component*>(target);
    }
  }
  [[nodiscard]] static Liveness LifeOf(T* target) {
    if (target == nullptr) return {};
    if constexpr (std::is_same_v<Bare, Object> || std::is_base_of_v<Component, Bare>) {
      return target->Life();
    } else {
      const auto* component = dynamic_cast<const Component*>(target);
      return component != nullptr ? component->Life() : Liveness{};
    }
  }
  [[nodiscard]] static T* FromKey(const void* key) {
    if constexpr (std::is_same_v<Bare, Object>) {
      return static_cast<T*>(const_cast<Object*>(static_cast<const Object*>(key)));
    } else if constexpr (std::is_base_of_v<Component, Bare>) {
      return static_cast<T*>(const_cast<Component*>(static_cast<const Component*>(key)));
    } else {
      return dynamic_cast<T*>(const_cast<Component*>(static_cast<const Component*>(key)));
    }
  }
  static void Retarget(HandleBase& base, const void* copyKey, Liveness copyLife) {
    auto& handle = static_cast<Handle&>(base);
    handle.key_ = copyKey;
    handle.life_ = std::move(copyLife);
    handle.target_ = FromKey(copyKey);
  }

  T* target_ = nullptr;
};

}  // namespace stage
