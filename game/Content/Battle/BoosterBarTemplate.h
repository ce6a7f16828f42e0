// The battle screen's booster bar: the round bar button, the sliding strip of booster buttons
// with their counts and run fills, the shop button at the strip's end, and the pointing hand of
// the booster tips.
#pragma once

#include "Content/LaunchArt.h"
#include "Varnhold/Recommend/RecommendBooster.h"
#include "Varnhold/UI/Battle/BoosterContainer.h"
#include "stage/core/Object.h"

namespace Content::Battle {

struct BoosterBar {
  Varnhold::UI::BoosterContainer& bar;
  Varnhold::Recommend::RecommendBooster& recommend;
};

// The bar button's place on the battle screen: on the left, clear of the create buttons below.
inline const Art::Place kBoosterBarPlace{{84.0F, 84.0F}, {70.0F, 60.0F}, {0.0F, 0.5F}};

// `place` is the bar button's; the strip opens to its right.
BoosterBar BuildBoosterBar(stage::Object& parent, const Art::Place& place);

}  // namespace Content::Battle
