// Keeps its rectangle at a width:height ratio: one side follows the other, or the rectangle fits
// inside (or covers) its parent.
#pragma once

#include "stage/core/Component.h"
#include "stage/ui/ILayoutController.h"

namespace stage {

class AspectRatioFitter final : public ComponentOf<AspectRatioFitter>, public ILayoutController {
 public:
  enum class AspectMode { None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent };

  [[nodiscard]] AspectMode Mode() const { return mode_; }
  void SetMode(AspectMode mode);
  // Width divided by height; values of 0 or less are ignored.
  [[nodiscard]] float AspectRatio() const { return aspectRatio_; }
  void SetAspectRatio(float ratio);

  void ApplyLayout() override;

 protected:
  void OnEnable() override { ApplyLayout(); }

 private:
  AspectMode mode_ = AspectMode::None;
  float aspectRatio_ = 1.0F;
};

}  // namespace stage
