// The "MainMenu" scene: the dusk battlefield behind the booster panel that carries the menu, the
// dialog canvas and the update panels, with the menu's controller.
#pragma once

#include "stage/core/Scene.h"

namespace Content::Menu {

void BuildMainMenuScene(stage::Scene& scene);

}  // namespace Content::Menu
