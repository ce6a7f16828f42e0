// The lessons a campaign battle scene holds for the levels the "tutorial_level" setting names:
// the retreat lesson's overlays on their own canvas between the HUD and the dialogs.
#pragma once

#include "Content/Battle/LevelSceneBuilder.h"

namespace Content::Battle {

void BuildBattleLessons(stage::Scene& scene, const LevelSceneWidgets& battle);

}  // namespace Content::Battle
