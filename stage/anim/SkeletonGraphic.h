// A skeleton in a UI canvas (the menus' unit previews): the same player as the world component,
// drawn in the UI tree's order with the skeleton's origin on the rectangle's pivot, one skeleton
// unit to `PixelsPerUnit` local units, tinted by the graphic's colour and its canvas groups.
#pragma once

#include "stage/anim/SkeletonPlayer.h"
#include "stage/ui/Graphic.h"

namespace stage {

class SkeletonGraphic final : public ComponentOf<SkeletonGraphic, Graphic>, public SkeletonPlayer {
 public:
  static constexpr float kDefaultPixelsPerUnit = 100.0F;

  SkeletonGraphic() = default;
  SkeletonGraphic(const SkeletonGraphic& other) = default;
  ~SkeletonGraphic() override;

  [[nodiscard]] float PixelsPerUnit() const { return pixelsPerUnit_; }
  // Non-positive values are ignored.
  void SetPixelsPerUnit(float pixels);

  void Paint(const UiPaintContext& context) const override;

 protected:
  void OnUpdate() override;

 private:
  float pixelsPerUnit_ = kDefaultPixelsPerUnit;
};

}  // namespace stage
