// Multicast events. Raising works on a snapshot, so handlers may connect or disconnect (themselves
// or others) while being called; a disconnected handler is not called again, even within a raise.
// A copy of an event (a copied object's) starts without the subscriptions made with Connect: they
// belong to whoever subscribed to the original. Handlers set with Bind, the wiring a template or
// scene gives its widget, come along as independent subscriptions of the copy.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "stage/base/Liveness.h"

namespace stage {

namespace detail {
struct SlotState {
  bool connected = true;
  Liveness owner;
  [[nodiscard]] bool Live() const { return connected && owner.Alive(); }
};
}  // namespace detail

class Connection final {
 public:
  Connection() = default;
  explicit Connection(std::weak_ptr<detail::SlotState> slot) : slot_(std::move(slot)) {}

  void Disconnect() {
    if (auto slot = slot_.lock()) slot->connected = false;
  }
  [[nodiscard]] bool Connected() const {
    const auto slot = slot_.lock();
    return slot && slot->Live();
  }

 private:
  std::weak_ptr<detail::SlotState> slot_;
};

// Disconnects when it goes out of scope; members of the subscriber end its subscriptions.
class ScopedConnection final {
 public:
  ScopedConnection() = default;
  ScopedConnection(Connection connection) : connection_(std::move(connection)) {}  // NOLINT: implicit by design
  ~ScopedConnection() { connection_.Disconnect(); }
  ScopedConnection(ScopedConnection&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
  ScopedConnection& operator=(ScopedConnection&& other) noexcept {
    if (this != &other) {
      connection_.Disconnect();
      connection_ = std::exchange(other.connection_, {});
    }
    return *this;
  }
  ScopedConnection(const ScopedConnection&) = delete;
  ScopedConnection& operator=(const ScopedConnection&) = delete;

  void Disconnect() { connection_.Disconnect(); }
  [[nodiscard]] bool Connected() const { return connection_.Connected(); }

 private:
  Connection connection_;
};

template <typename... Args>
class Event final {
 public:
  using Handler = std::function<void(Args...)>;

  Event() = default;
  Event(const Event& other) { CopyBindings(other); }
  Event& operator=(const Event& other) {
    if (this != &other) {
      Clear();
      CopyBindings(other);
    }
    return *this;
  }
  // A move hands every subscription over: the subscribers still reach the same event.
  Event(Event&&) noexcept = default;
  Event& operator=(Event&&) noexcept = default;
  ~Event() = default;

  // The handler is dropped once `owner` has died, without any explicit disconnect.
  Connection Connect(Handler handler, Liveness owner = {}) { return Add(std::move(handler), std::move(owner), false); }
  // Like Connect, and copies of this event get the handler too (see the file comment).
  Connection Bind(Handler handler, Liveness owner = {}) { return Add(std::move(handler), std::move(owner), true); }

  void Raise(Args... args) {
    const std::vector<std::shared_ptr<Slot>> snapshot = slots_;
    for (const auto& slot : snapshot) {
      if (slot->Live()) slot->handler(args...);
    }
    Prune();
  }

  void Clear() {
    for (const auto& slot : slots_) slot->connected = false;
    slots_.clear();
  }

  [[nodiscard]] std::size_t Count() const {
    return static_cast<std::size_t>(
        std::count_if(slots_.begin(), slots_.end(), [](const auto& slot) { return slot->Live(); }));
  }
  [[nodiscard]] bool Empty() const { return Count() == 0; }

 private:
  struct Slot : detail::SlotState {
    Handler handler;
    bool bound = false;
  };

  Connection Add(Handler handler, Liveness owner, bool bound) {
    Prune();
    auto slot = std::make_shared<Slot>();
    slot->owner = std::move(owner);
    slot->handler = std::move(handler);
    slot->bound = bound;
    slots_.push_back(slot);
    return Connection(slot);
  }

  void CopyBindings(const Event& other) {
    for (const auto& slot : other.slots_) {
      if (slot->bound && slot->Live()) Add(slot->handler, slot->owner, true);
    }
  }

  void Prune() {
    std::erase_if(slots_, [](const auto& slot) { return !slot->Live(); });
  }

  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace stage
