// Marks the upgrade screen.
#pragma once

#include "Varnhold/Scene/SceneMarker.h"

namespace Varnhold::Scene {

class SceneUpgrade final : public stage::ComponentOf<SceneUpgrade, SceneMarker> {};

}  // namespace Varnhold::Scene
