// A UI image: a sprite by resource path through the render layer's texture cache (a solid panel
// of its colour without one), colour, preserve aspect, and filled modes with a fill amount.
#pragma once

#include <string>

#include "stage/render/Renderer.h"
#include "stage/ui/Graphic.h"

namespace stage {

class Image final : public ComponentOf<Image, Graphic> {
 public:
  enum class Type { Simple, Filled };

  [[nodiscard]] const std::string& Sprite() const { return sprite_; }
  // An empty path draws a solid panel; an unknown path draws nothing (logged once by the cache).
  void SetSprite(std::string resourcePath) { sprite_ = std::move(resourcePath); }
  [[nodiscard]] bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool preserve) { preserveAspect_ = preserve; }
  [[nodiscard]] Type GetType() const { return type_; }
  void SetType(Type type) { type_ = type; }
  [[nodiscard]] FillMethod GetFillMethod() const { return fill_.method; }
  void SetFillMethod(FillMethod method) { fill_.method = method; }
  [[nodiscard]] float FillAmount() const { return fill_.amount; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);
  // See ImageFill::origin.
  [[nodiscard]] int FillOrigin() const { return fill_.origin; }
  void SetFillOrigin(int origin) { fill_.origin = origin; }
  [[nodiscard]] bool FillClockwise() const { return fill_.clockwise; }
  void SetFillClockwise(bool clockwise) { fill_.clockwise = clockwise; }

  void Paint(const UiPaintContext& context) const override;

 private:
  std::string sprite_;
  bool preserveAspect_ = false;
  Type type_ = Type::Simple;
  ImageFill fill_;
};

}  // namespace stage
