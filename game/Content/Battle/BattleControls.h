// The battle screen's top-right controls, painted in code: the pause button and the speed
// toggle with its two pictures.
#pragma once

#include "Varnhold/UI/Battle/SpeedButton.h"
#include "stage/core/Object.h"
#include "stage/ui/Button.h"

namespace Content::Battle {

inline constexpr const char* kPauseIcon = "Textures/Hud/Pause";
inline constexpr const char* kSpeedX1Icon = "Textures/Hud/SpeedX1";
inline constexpr const char* kSpeedX2Icon = "Textures/Hud/SpeedX2";

struct BattleControls {
  stage::Button* pause = nullptr;
  Varnhold::UI::SpeedButton* speed = nullptr;
};

// Paints the icons, then builds both controls under `canvas`, whose rectangle spans the screen;
// the speed toggle's value already drives its SpeedButton.
BattleControls BuildBattleControls(stage::Object& canvas);

}  // namespace Content::Battle
