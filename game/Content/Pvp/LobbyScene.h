// The lobby scene: the dusk battlefield behind a face-off window that says what the lobby is
// doing (connecting, looking for an opponent, found one), the name prompt, the notices and the
// way home.
#pragma once

#include "stage/core/Scene.h"

namespace Content::Pvp {

inline constexpr const char* kLobbyScene = "Lobby";

void BuildLobbyScene(stage::Scene& scene);
void RegisterLobbyScene();

}  // namespace Content::Pvp
