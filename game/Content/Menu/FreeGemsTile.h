// The free-gems tiles: the booster panel's on the menu, under the currency bar, and the battle's
// in the top-left corner of the battle screen with the read-only currency bar it slides in. Both
// show gems for a rewarded video, the videos left in the period and the gem they fly from.
#pragma once

#include <functional>

#include "Content/LaunchArt.h"
#include "Varnhold/UI/Menu/GemShopFree.h"
#include "Varnhold/UI/Menu/GemShopFreeBooster.h"
#include "Varnhold/UI/Menu/GemShopFreeGamePlay.h"
#include "Varnhold/UI/Menu/ShopBooster.h"
#include "stage/core/Object.h"
#include "stage/ui/Canvas.h"

namespace Content::Menu {

// The card's looks around `tile`, which sits on `card`: the gem (returned), the amount, the strip
// of videos left and the video button.
stage::RectTransform& PaintFreeGemsCard(stage::Object& card, Varnhold::UI::GemShopFree& tile);

Varnhold::UI::GemShopFreeBooster& BuildFreeGemsTile(stage::Object& screen, Varnhold::UI::ShopBooster& panel);

// The tile on the battle screen's `hud`, its bar on `dialogs` above the top edge; `pauseBattle`
// pauses (true) and resumes (false) the battle.
Varnhold::UI::GemShopFreeGamePlay& BuildBattleFreeGemsTile(stage::Object& hud, stage::Canvas& dialogs,
                                                           std::function<void(bool)> pauseBattle);

}  // namespace Content::Menu
