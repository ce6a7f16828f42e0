// The booster panel's free-gems tile on the menu, under the currency bar: gems for a rewarded
// video, the videos left in the period, and the gem they fly from.
#pragma once

#include "Varnhold/UI/Menu/GemShopFreeBooster.h"
#include "Varnhold/UI/Menu/ShopBooster.h"
#include "stage/core/Object.h"

namespace Content::Menu {

Varnhold::UI::GemShopFreeBooster& BuildFreeGemsTile(stage::Object& screen, Varnhold::UI::ShopBooster& panel);

}  // namespace Content::Menu
