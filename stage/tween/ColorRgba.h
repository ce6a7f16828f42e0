// A colour with float channels in [0, 1], for colour tweens where the caller has no colour type of
// its own (any type with r, g, b, a members can be tweened).
#pragma once

namespace stage {

struct ColorRgba {
  float r = 1.0F;
  float g = 1.0F;
  float b = 1.0F;
  float a = 1.0F;
  friend bool operator==(const ColorRgba&, const ColorRgba&) = default;
};

}  // namespace stage
