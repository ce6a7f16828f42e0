// A shine effect: a soft band of the graphic colour that sweeps across the object's rectangle as
// the effect factor goes from 0 (before the rectangle) to 1 (past it). Add it after the graphic it
// shines on, so it draws over it.
#pragma once

#include "stage/tween/Tween.h"
#include "stage/ui/Graphic.h"

namespace stage {

class ShineEffect final : public ComponentOf<ShineEffect, Graphic> {
 public:
  // Translucent white, and never a raycast target.
  ShineEffect();

  [[nodiscard]] float EffectFactor() const { return factor_; }
  // Clamped to 0..1.
  void SetEffectFactor(float factor);
  // The band's width as a share of the distance it sweeps across the rectangle.
  [[nodiscard]] float Width() const { return width_; }
  void SetWidth(float width);
  // The direction of the sweep, counter-clockwise from the rectangle's +x; the band is across it.
  [[nodiscard]] float AngleDegrees() const { return angleDegrees_; }
  void SetAngleDegrees(float degrees) { angleDegrees_ = degrees; }

  void Paint(const UiPaintContext& context) const override;

 private:
  float factor_ = 0.0F;
  float width_ = 0.25F;
  float angleDegrees_ = 20.0F;
};

// Drives the effect factor to `to`; targets the effect and dies with it.
Tween TweenEffectFactor(ShineEffect& shine, float to, double seconds);

}  // namespace stage
