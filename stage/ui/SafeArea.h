// Fits its rectangle to the screen's safe area (the part free of notches and system bars): its
// parent should cover the whole canvas. Raises onApplied each time the area it fits changes.
#pragma once

#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/render/RenderTypes.h"
#include "stage/ui/ILayoutController.h"

namespace stage {

class SafeArea final : public ComponentOf<SafeArea>, public ILayoutController {
 public:
  Event<> onApplied;

  // The safe area applied last, in screen pixels (y down).
  [[nodiscard]] const RectF& LastSafeArea() const { return lastSafeArea_; }

  void ApplyLayout() override;

 protected:
  void OnEnable() override { ApplyLayout(); }

 private:
  RectF lastSafeArea_;
  Vector2 lastScreenPx_;
};

}  // namespace stage
