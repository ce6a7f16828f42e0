// A component that places rectangles during the layout pass: its own (fitters, safe area) or its
// children's (layout groups). The pass visits parents before children, so a controller sees its
// parent's final rectangle.
#pragma once

namespace stage {

class ILayoutController {
 public:
  virtual ~ILayoutController() = default;
  virtual void ApplyLayout() = 0;
};

}  // namespace stage
