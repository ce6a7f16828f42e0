// Marks the online lobby.
#pragma once

#include "Varnhold/Scene/SceneMarker.h"

namespace Varnhold::Scene {

class SceneLobby final : public stage::ComponentOf<SceneLobby, SceneMarker> {};

}  // namespace Varnhold::Scene
