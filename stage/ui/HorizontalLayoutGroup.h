// Children in a row, left to right.
#pragma once

#include "stage/ui/LayoutGroup.h"

namespace stage {

class HorizontalLayoutGroup final : public ComponentOf<HorizontalLayoutGroup, LayoutGroup> {
 public:
  HorizontalLayoutGroup() : ComponentOf(Axis::Horizontal) {}
};

}  // namespace stage
