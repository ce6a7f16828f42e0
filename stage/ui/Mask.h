// Clips the drawing of its object's subtree to the object's rectangle, and taps outside that
// rectangle miss the subtree (a scroll view's viewport).
#pragma once

#include "stage/core/Component.h"

namespace stage {

class Mask final : public ComponentOf<Mask> {};

}  // namespace stage
