// The battle screen's two troop offers on its right side: the ad-soldier widget (the offered kind,
// its number and a video mark) and the pulsing reinforcement call. Both start hidden; the call
// takes the widget's place while it is up.
#pragma once

#include "Varnhold/UI/Battle/AdSoldiers.h"
#include "Varnhold/UI/Battle/ReforcementButton.h"
#include "stage/core/Object.h"

namespace Content::Battle {

struct BattleOffers {
  Varnhold::UI::AdSoldiers& adSoldiers;
  Varnhold::UI::ReforcementButton& reinforcements;
};

// `canvas`'s rectangle spans the screen.
BattleOffers BuildBattleOffers(stage::Object& canvas);

}  // namespace Content::Battle
