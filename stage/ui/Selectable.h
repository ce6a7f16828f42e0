// The base of the controls a player presses (buttons, toggles, input fields): interactable, and a
// colour transition on a target graphic for normal, pressed and disabled. A control is
// interactable only while its own flag and every canvas group above it allow it.
#pragma once

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/render/RenderTypes.h"
#include "stage/ui/Graphic.h"
#include "stage/ui/PointerHandlers.h"

namespace stage {

struct ColorBlock {
  Color normal = Color::White;
  Color pressed{0.78F, 0.78F, 0.78F, 1.0F};
  Color disabled{0.78F, 0.78F, 0.78F, 0.5F};
};

class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  [[nodiscard]] bool Interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  // Its own flag, the canvas groups above, and its object active with the component enabled.
  [[nodiscard]] bool IsInteractable() const;
  [[nodiscard]] bool IsPressed() const { return pressed_; }

  // The first graphic of the object unless set.
  [[nodiscard]] Graphic* TargetGraphic() const { return targetGraphic_.Get(); }
  void SetTargetGraphic(Graphic* graphic);
  [[nodiscard]] const ColorBlock& Colors() const { return colors_; }
  void SetColors(const ColorBlock& colors);

  void OnPointerDown(const PointerEventData& pointer) override;
  void OnPointerUp(const PointerEventData& pointer) override;

 protected:
  Selectable() = default;
  Selectable(const Selectable&) = default;

  void OnCreate() override;
  void OnDisable() override;
  // Canvas groups can change without telling anyone, so the tint is checked every frame.
  void OnLateUpdate() override;
  void ApplyTint();

 private:
  Handle<Graphic> targetGraphic_;
  ColorBlock colors_;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace stage
