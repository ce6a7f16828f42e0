// Children in a column, top to bottom.
#pragma once

#include "stage/ui/LayoutGroup.h"

namespace stage {

class VerticalLayoutGroup final : public ComponentOf<VerticalLayoutGroup, LayoutGroup> {
 public:
  VerticalLayoutGroup() : ComponentOf(Axis::Vertical) {}
};

}  // namespace stage
