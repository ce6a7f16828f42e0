// The battle screen's effects over the field, painted in code: the wave banner of defence battles
// and the blood flash at the screen's edges. Both start hidden.
#pragma once

#include "Varnhold/UI/Battle/BlinkEffect.h"
#include "Varnhold/UI/Battle/WaveAttack.h"
#include "stage/core/Object.h"

namespace Content::Battle {

inline constexpr const char* kBloodFlashPicture = "Textures/Hud/BloodFlash";
// The length of the wave banner's clip; the banner stays up for twice its whole seconds.
inline constexpr float kWaveClipSeconds = 1.5F;

struct BattleEffects {
  Varnhold::UI::WaveAttack* waveAttack = nullptr;
  Varnhold::UI::BlinkEffect* blinkBlood = nullptr;
};

// Builds both under `canvas`, whose rectangle spans the screen; neither takes a tap.
BattleEffects BuildBattleEffects(stage::Object& canvas);

}  // namespace Content::Battle
