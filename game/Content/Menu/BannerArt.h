// The pictures of the menu's cross-promotion banner, painted in code (three wide pictures, one per
// promoted game, under "Textures/ADS/Banner_" and the game's code), and where the banner sits.
#pragma once

#include "Varnhold/UI/Menu/Banner.h"
#include "stage/core/Object.h"

namespace Content::Menu {

void RegisterBannerPictures();
// The banner at the foot of the menu's left side.
Varnhold::UI::Banner& BuildBanner(stage::Object& screen);

}  // namespace Content::Menu
