// The base of what a UI object draws (images, texts): a colour, whether it is a raycast target,
// and the tint a selectable's transition lays over it. Drawn by the UI painter in tree order.
#pragma once

#include "stage/core/Component.h"
#include "stage/render/RenderTypes.h"

namespace stage {

class RectTransform;
class Renderer;
class Texture;

// What every graphic needs to draw itself this frame.
struct UiPaintContext {
  Renderer& renderer;
  // A white texture: solid panels are drawn with it so they rotate and fill like sprites.
  const Texture& white;
  // The product of the canvas groups above.
  float alpha = 1.0F;
};

class Graphic : public Component {
 public:
  [[nodiscard]] const Color& GetColor() const { return color_; }
  void SetColor(const Color& color) { color_ = color; }
  // Keeps the colour's channels.
  void SetAlpha(float alpha) { color_.a = alpha; }
  [[nodiscard]] bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool target) { raycastTarget_ = target; }
  // Set by a selectable's colour transition; multiplies the colour.
  [[nodiscard]] const Color& TransitionTint() const { return tint_; }
  void SetTransitionTint(const Color& tint) { tint_ = tint; }

  // Null when the object has no rect transform (the graphic then draws nothing).
  [[nodiscard]] RectTransform* Rect() const;
  // A raycast target, active and enabled, whose rectangle holds the point.
  [[nodiscard]] bool Hit(Vector2 screenPx) const;
  virtual void Paint(const UiPaintContext& context) const = 0;

 protected:
  Graphic() = default;
  Graphic(const Graphic&) = default;

  // Colour, tint and the groups' alpha, as drawn.
  [[nodiscard]] Color DrawColor(const UiPaintContext& context) const;

 private:
  Color color_ = Color::White;
  Color tint_ = Color::White;
  bool raycastTarget_ = true;
};

}  // namespace stage
