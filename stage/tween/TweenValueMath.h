// Interpolation for the value types tweens move: numbers, anything with x/y/z members, anything with
// r/g/b/a members. Ends are exact: a factor of 0 gives `from`, 1 gives `to`, bit for bit.
#pragma once

#include <cmath>
#include <concepts>
#include <type_traits>

namespace stage::detail {

template <typename T>
concept Vector3Like = requires(T v) {
  v.x;
  v.y;
  v.z;
};

template <typename T>
concept ColorLike = requires(T c) {
  c.r;
  c.g;
  c.b;
  c.a;
};

template <typename T>
requires std::is_arithmetic_v<T> T Mix(T from, T to, double factor) {
  if (factor == 0.0) return from;
  if (factor == 1.0) return to;
  const double value = static_cast<double>(from) + (static_cast<double>(to) - static_cast<double>(from)) * factor;
  if constexpr (std::is_integral_v<T>) {
    return static_cast<T>(std::lround(value));
  } else {
    return static_cast<T>(value);
  }
}

template <typename T>
requires std::is_arithmetic_v<T> T Offset(T from, T by) { return static_cast<T>(from + by); }

// Applies `combine` to each listed member of `a` and `b`; other members are taken from `a`.
template <auto... Members, typename T, typename Combine>
T Memberwise(const T& a, const T& b, Combine combine) {
  T value = a;
  ((value.*Members = combine(a.*Members, b.*Members)), ...);
  return value;
}

template <Vector3Like V>
V Mix(const V& from, const V& to, double factor) {
  return Memberwise<&V::x, &V::y, &V::z>(from, to, [factor](auto a, auto b) { return Mix(a, b, factor); });
}

template <Vector3Like V>
V Offset(const V& from, const V& by) {
  return Memberwise<&V::x, &V::y, &V::z>(from, by, [](auto a, auto b) { return Offset(a, b); });
}

template <ColorLike C>
C Mix(const C& from, const C& to, double factor) {
  return Memberwise<&C::r, &C::g, &C::b, &C::a>(from, to, [factor](auto a, auto b) { return Mix(a, b, factor); });
}

template <ColorLike C>
C Offset(const C& from, const C& by) {
  return Memberwise<&C::r, &C::g, &C::b, &C::a>(from, by, [](auto a, auto b) { return Offset(a, b); });
}

template <Vector3Like V>
double Distance(const V& a, const V& b) {
  const double dx = static_cast<double>(b.x) - static_cast<double>(a.x);
  const double dy = static_cast<double>(b.y) - static_cast<double>(a.y);
  const double dz = static_cast<double>(b.z) - static_cast<double>(a.z);
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace stage::detail
