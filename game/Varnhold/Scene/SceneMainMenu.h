// Marks the main menu.
#pragma once

#include "Varnhold/Scene/SceneMarker.h"

namespace Varnhold::Scene {

class SceneMainMenu final : public stage::ComponentOf<SceneMainMenu, SceneMarker> {};

}  // namespace Varnhold::Scene
