// The booster panel of the main menu: tabs of booster tiles, the selected booster's detail with
// its buy button, the first-purchase confirmation, play with its cost, and the menu entries.
#pragma once

#include "Varnhold/UI/Menu/ShopBooster.h"
#include "stage/core/Object.h"

namespace Content::Menu {

// Builds the panel's controls under `screen` (a full-screen canvas) and wires them to the panel.
Varnhold::UI::ShopBooster& BuildBoosterPanel(stage::Object& screen);

}  // namespace Content::Menu
