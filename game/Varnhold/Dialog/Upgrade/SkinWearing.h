// Dressing the menus' skeleton previews: a skin name the skeleton does not have (a new tier
// before its art, a renamed skin) is worn as the default skin rather than left unchanged.
#pragma once

#include <string>

#include "stage/anim/SkeletonPlayer.h"

namespace Varnhold::Dialog {

// Rebuilds the player over the skeleton at `assetPath` (a fresh animation state) and wears
// `skinName`, or the default skin with one log line. False when the skeleton cannot be loaded.
bool DressPreview(stage::SkeletonPlayer& player, const std::string& assetPath, const std::string& skinName);

}  // namespace Varnhold::Dialog
