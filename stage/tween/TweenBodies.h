// What the builders tween: a value through a getter and setter, a jump, a path. Start values are
// read when the tween starts (after its delay), so a delayed tween starts from where things are then.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

#include "stage/tween/Ease.h"
#include "stage/tween/TweenState.h"
#include "stage/tween/TweenValueMath.h"

namespace stage::detail {

template <typename T>
class ValueBody : public TweenBody {
 public:
  ValueBody(std::function<T()> getter, std::function<void(T)> setter, T end)
      : getter_(std::move(getter)), setter_(std::move(setter)), end_(std::move(end)) {}

  void Start(TweenState& state) override {
    from_ = getter_();
    to_ = state.relative ? Offset(from_, end_) : end_;
  }

  void Render(TweenState& state, double loopSeconds, std::int64_t loopIndex) override {
    setter_(Shape(state.LoopProgressEased(loopSeconds, loopIndex)));
  }

 protected:
  // The value at eased progress `factor` (0 at the start, 1 at the end).
  [[nodiscard]] virtual T Shape(double factor) const { return Mix(from_, to_, factor); }
  [[nodiscard]] const T& From() const { return from_; }
  [[nodiscard]] const T& To() const { return to_; }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T end_;
  T from_{};
  T to_{};
};

// x and z ease out; y rises and falls `jumps` times by `power` above the straight line.
template <Vector3Like V>
class JumpBody final : public ValueBody<V> {
 public:
  JumpBody(std::function<V()> getter, std::function<void(V)> setter, V end, double power, int jumps)
      : ValueBody<V>(std::move(getter), std::move(setter), std::move(end)), power_(power), jumps_(std::max(1, jumps)) {}

 private:
  [[nodiscard]] V Shape(double factor) const override {
    V value = Mix(this->From(), this->To(), EaseProgress(Ease::OutSine, factor));
    const double phase = std::fmod(std::clamp(factor, 0.0, 1.0) * jumps_, 1.0);
    const double arc = 4.0 * phase * (1.0 - phase);
    value.y = Mix(this->From().y, this->To().y, factor) + static_cast<decltype(value.y)>(power_ * arc);
    return value;
  }

  double power_;
  int jumps_;
};

// Straight segments from the start through every point, at an even speed along the whole path.
template <Vector3Like V>
class PathBody final : public ValueBody<V> {
 public:
  PathBody(std::function<V()> getter, std::function<void(V)> setter, std::vector<V> points)
      : ValueBody<V>(std::move(getter), std::move(setter), points.empty() ? V{} : points.back()),
        points_(std::move(points)) {}

  void Start(TweenState& state) override {
    ValueBody<V>::Start(state);
    const V from = this->From();
    path_.assign(1, from);
    for (const V& point : points_) path_.push_back(state.relative ? Offset(from, point) : point);
    if (points_.empty()) path_.push_back(from);
    lengths_.assign(1, 0.0);
    for (std::size_t i = 1; i < path_.size(); ++i)
      lengths_.push_back(lengths_.back() + Distance(path_[i - 1], path_[i]));
  }

 private:
  [[nodiscard]] V Shape(double factor) const override {
    if (factor >= 1.0) return path_.back();
    const double total = lengths_.back();
    if (factor <= 0.0 || total <= 0.0) return path_.front();
    const double along = factor * total;
    const auto segment = std::upper_bound(lengths_.begin(), lengths_.end(), along) - lengths_.begin();
    const auto end = static_cast<std::size_t>(std::clamp<std::ptrdiff_t>(segment, 1, std::ssize(path_) - 1));
    const double length = lengths_[end] - lengths_[end - 1];
    const double local = length > 0.0 ? (along - lengths_[end - 1]) / length : 1.0;
    return Mix(path_[end - 1], path_[end], local);
  }

  std::vector<V> points_;
  std::vector<V> path_;
  std::vector<double> lengths_;  // along the path to each point
};

}  // namespace stage::detail
