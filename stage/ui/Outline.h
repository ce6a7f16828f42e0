// An outline effect: a frame of the graphic colour around the object's rectangle, outside it, so
// it shows whichever graphic of the object draws first. On and off is the component's enabled flag.
#pragma once

#include "stage/ui/Graphic.h"

namespace stage {

class Outline final : public ComponentOf<Outline, Graphic> {
 public:
  // Translucent black, and never a raycast target: the outline must not take taps from its widget.
  Outline();

  // The frame's thickness, in the object's local units.
  [[nodiscard]] float EffectDistance() const { return distance_; }
  void SetEffectDistance(float distance);

  void Paint(const UiPaintContext& context) const override;

 private:
  float distance_ = 2.0F;
};

}  // namespace stage
