// Marks a battle scene.
#pragma once

#include "Varnhold/Scene/SceneMarker.h"

namespace Varnhold::Scene {

class SceneLevel final : public stage::ComponentOf<SceneLevel, SceneMarker> {};

}  // namespace Varnhold::Scene
