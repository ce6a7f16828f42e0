// Every animation of the action table for a line-drawn figure: gaits, idles, blows with their "hit"
// events, shots, spells, reactions and deaths, timed for the unit's build.
#pragma once

#include "tools/skelgen/Catalogue.h"
#include "tools/skelgen/Shapes.h"

namespace skelgen {

class HumanoidMotions final {
 public:
  // The "animations" object: one entry per name of Catalogue::ActionAnimationNames().
  [[nodiscard]] static Json All(const FigureStyle& style);
};

}  // namespace skelgen
