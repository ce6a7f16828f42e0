// The online battle scene "LevelScene PvP": the battle screen of the campaign around the online
// scene controller, with the unit registry, the latency label and the notice that the opponent
// has gone. The booster bar is left out: it pauses, and an online battle runs on at the peer.
#pragma once

#include "stage/core/Scene.h"

namespace Content::Pvp {

inline constexpr const char* kLevelScenePvp = "LevelScene PvP";

void BuildLevelScenePvp(stage::Scene& scene);

}  // namespace Content::Pvp
