// The battle screen's top-right controls, painted in code: the pause button, the speed toggle,
// the view toggle and the auto toggle with their pictures.
#pragma once

#include <vector>

#include "Varnhold/UI/Battle/AutoButon.h"
#include "Varnhold/UI/Battle/AutoCreator.h"
#include "Varnhold/UI/Battle/CreateButton.h"
#include "Varnhold/UI/Battle/SpeedButton.h"
#include "Varnhold/UI/Battle/ViewButton.h"
#include "stage/core/Object.h"
#include "stage/render/RenderTypes.h"
#include "stage/ui/Button.h"

namespace Content::Battle {

inline constexpr const char* kPauseIcon = "Textures/Hud/Pause";
inline constexpr const char* kSpeedX1Icon = "Textures/Hud/SpeedX1";
inline constexpr const char* kSpeedX2Icon = "Textures/Hud/SpeedX2";
inline constexpr const char* kEyeOpenIcon = "Textures/Hud/EyeOpen";
inline constexpr const char* kEyeCloseIcon = "Textures/Hud/EyeClose";
inline constexpr const char* kAutoIcon = "Textures/Hud/Auto";
// The dark plate behind the controls and the troop offers beside them.
inline constexpr stage::Color kControlPlate{0.12F, 0.10F, 0.16F, 0.82F};

struct BattleControls {
  stage::Button* pause = nullptr;
  Varnhold::UI::SpeedButton* speed = nullptr;
  Varnhold::UI::ViewButton* view = nullptr;
  Varnhold::UI::AutoButon* autoButton = nullptr;
  // On the auto toggle's object; its outlines are the create buttons' to light.
  Varnhold::UI::AutoCreator* autoCreator = nullptr;
};

// Paints the icons, then builds the controls under `canvas`, whose rectangle spans the screen;
// each toggle's value already drives its component.
BattleControls BuildBattleControls(stage::Object& canvas);
// Frames every create button with an outline that the automatic buyer lights while it is on.
void AddAutoOutlines(const BattleControls& controls, const std::vector<Varnhold::UI::CreateButton*>& createButtons);

}  // namespace Content::Battle
