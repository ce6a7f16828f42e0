// A banner or rectangle ad: counted visibility and placement, relative or by pixel position.
#pragma once

#include "Omberlyn/Ads/AdResult.h"
#include "Omberlyn/Ads/IAd.h"
#include "stage/core/Vector.h"

namespace Omberlyn::Internal {

class IBannerAd : public virtual IAd {
 public:
  [[nodiscard]] virtual bool IsVisible() const = 0;
  // Counted: every true adds one show request and every false takes one away.
  virtual void SetIsVisible(bool value) = 0;
  [[nodiscard]] virtual AdPosition RelativePosition() const = 0;
  virtual void SetRelativePosition(AdPosition value) = 0;
  // Screen pixels from the bottom-left corner, y upwards.
  [[nodiscard]] virtual stage::Vector2 Position() const = 0;
  virtual void SetPosition(stage::Vector2 value) = 0;
  // The point of the banner that Position names, as fractions of its size; (0, 0) its bottom-left.
  [[nodiscard]] virtual stage::Vector2 Anchor() const = 0;
  virtual void SetAnchor(stage::Vector2 value) = 0;
  // Screen pixels.
  [[nodiscard]] virtual stage::Vector2 Size() const = 0;
};

}  // namespace Omberlyn::Internal
