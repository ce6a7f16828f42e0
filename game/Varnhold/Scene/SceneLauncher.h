// Marks the launch scene.
#pragma once

#include "Varnhold/Scene/SceneMarker.h"

namespace Varnhold::Scene {

class SceneLauncher final : public stage::ComponentOf<SceneLauncher, SceneMarker> {};

}  // namespace Varnhold::Scene
