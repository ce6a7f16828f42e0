// Small value types for positions, scales and angles of the object hierarchy.
#pragma once

#include <cmath>

namespace stage {

struct Vector2 {
  float x = 0.0F;
  float y = 0.0F;

  friend Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
  friend Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
  friend Vector2 operator*(Vector2 a, float k) { return {a.x * k, a.y * k}; }
  // Compares every component exactly, with no tolerance, so equal positions reached through
  // different arithmetic can compare unequal by a rounding step.
  friend bool operator==(const Vector2&, const Vector2&) = default;
  // std::hypot avoids the overflow that squaring large components could cause; {3, 4} gives 5.
  [[nodiscard]] float Length() const { return std::hypot(x, y); }
};

struct Vector3 {
  float x = 0.0F;
  float y = 0.0F;
  float z = 0.0F;

  friend Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(Vector3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
  friend bool operator==(const Vector3&, const Vector3&) = default;
  // Drops z without projecting or scaling, so {1, 2, 3} gives {1, 2}.
  [[nodiscard]] Vector2 XY() const { return {x, y}; }
  [[nodiscard]] static Vector3 One() { return {1.0F, 1.0F, 1.0F}; }
};

}  // namespace stage
