// The battle screen's read-outs and controls drawn on a canvas: the lower bar of create buttons
// (slots 1.. from left to right) with the three army orders beside them, the gold and population
// counters on the upper bar, and the drifting clouds behind them. The level scene binds the
// buttons to its handlers by slot.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "stage/core/Object.h"
#include "stage/ui/Button.h"
#include "stage/ui/Image.h"
#include "Varnhold/UI/Battle/CreateButton.h"
#include "Varnhold/UI/Battle/GoldBar.h"
#include "Varnhold/UI/Battle/SoldierCount.h"

namespace Content::Battle {

struct HudWidgets {
  // Index 0 is slot 1 (Miner).
  std::vector<Varnhold::UI::CreateButton*> createButtons;
  Varnhold::UI::GoldBar* goldBar = nullptr;
  Varnhold::UI::SoldierCount* soldierCount = nullptr;
  // The army orders on the right of the lower bar: retreat, defence, attack, each with the
  // highlight ring shown while its order stands.
  std::array<stage::Button*, 3> commandButtons{};
  std::array<stage::Image*, 3> highLights{};
};

// Paints the HUD icons, then builds `slots` buttons (6 for Miner..Giant, 7 with the Catapult)
// under `canvas`, whose rectangle spans the screen.
HudWidgets BuildHud(stage::Object& canvas, std::int32_t slots = 6);
// The clouds: a few painted clouds high on `canvas`, each drifting at its own speed.
void BuildClouds(stage::Object& canvas);

}  // namespace Content::Battle
