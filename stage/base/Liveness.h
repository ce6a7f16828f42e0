// Liveness tokens: the owner holds a LifeAnchor; callbacks, tweens and coroutines that may outlive
// it hold a Liveness and check Alive() before touching the owner again.
#pragma once

#include <memory>

namespace stage {

class Liveness final {
 public:
  // Unbound: belongs to nothing that can die, so it is always alive.
  Liveness() = default;

  [[nodiscard]] bool Alive() const { return !bound_ || !token_.expired(); }
  [[nodiscard]] bool Bound() const { return bound_; }

 private:
  friend class LifeAnchor;
  explicit Liveness(std::weak_ptr<const void> token) : token_(std::move(token)), bound_(true) {}

  std::weak_ptr<const void> token_;
  bool bound_ = false;
};

class LifeAnchor final {
 public:
  LifeAnchor() : token_(std::make_shared<const char>('\0')) {}
  // A copy is a different owner: it must not share the original's lifetime.
  LifeAnchor(const LifeAnchor&) : LifeAnchor() {}
  LifeAnchor& operator=(const LifeAnchor&) { return *this; }

  [[nodiscard]] Liveness Watch() const { return Liveness(token_); }
  [[nodiscard]] bool Alive() const { return token_ != nullptr; }
  // Ends the owner's life early (destroy requested); idempotent.
  void Kill() { token_.reset(); }
  // Ends the current life and starts a new one: what watched the old one sees it dead.
  void Renew() { token_ = std::make_shared<const char>('\0'); }

 private:
  std::shared_ptr<const void> token_;
};

}  // namespace stage
