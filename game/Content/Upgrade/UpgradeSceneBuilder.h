// The upgrade screen ("UpgradeScene"): the unit rows on the left, the selected skill's detail
// with the upgrade button and the timed-upgrade panels on the right, the currency bar, back and play.
#pragma once

#include "stage/core/Scene.h"

namespace Content::Upgrade {

void BuildUpgradeScene(stage::Scene& scene);

}  // namespace Content::Upgrade
