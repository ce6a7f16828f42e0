// Keeps the whole design rectangle of its canvas on screen whatever the window's shape: wider
// windows scale the design by height, narrower ones by width.
#pragma once

#include "stage/core/Component.h"

namespace Content {

class CanvasExpand final : public stage::ComponentOf<CanvasExpand> {
 protected:
  void OnCreate() override { Fit(); }
  void OnLateUpdate() override { Fit(); }

 private:
  void Fit() const;
};

}  // namespace Content
