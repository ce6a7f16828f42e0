// The upgrade lesson's three widgets on the upgrade screen, each over a dimmed screen: the points
// explained at the screen's point count, a copy of the statue's first skill button, and a copy of
// the upgrade button, each with a pointing hand.
#pragma once

#include "Varnhold/Scene/Upgrade/UpgradeScene.h"
#include "stage/core/Object.h"

namespace Content::Upgrade {

// `points` is the screen's point count and the rows and the upgrade button must already be built.
void BuildUpgradeTutorial(stage::Object& screen, Varnhold::Scene::UpgradeScene& controller, stage::Object& points);

}  // namespace Content::Upgrade
