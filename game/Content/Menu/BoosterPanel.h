// The booster panel: tabs of booster tiles, the selected booster's detail with its buy button and
// the first-purchase confirmation; on the main menu also play with its cost and the menu entries.
#pragma once

#include "Varnhold/UI/Menu/ShopBooster.h"
#include "stage/core/Object.h"

namespace Content::Menu {

// Builds the panel's controls under `screen` (a full-screen canvas) and wires them to the panel.
Varnhold::UI::ShopBooster& BuildBoosterPanel(stage::Object& screen);
// The battle's copy: the currency bar, the booster window and a back button over a dimmed battle,
// transparent until FadeIn. The battle makes `screen` inactive until the first booster-slot tap.
Varnhold::UI::ShopBooster& BuildBattleBoosterPanel(stage::Object& screen);

}  // namespace Content::Menu
