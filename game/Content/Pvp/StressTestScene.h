// The load-test screen's scene, for debug builds: the dusk battlefield behind a window with the
// player count, the start button and the harness's counts. Nothing registers it but the debug
// launch option.
#pragma once

#include "stage/core/Scene.h"
#include "stage/net/Client.h"

namespace Content::Pvp {

inline constexpr const char* kStressTestScene = "StressTest";

// The test server a player starts on this machine.
[[nodiscard]] stage::net::ClientConfig LocalTestServer();
// Builds the screen against `server`.
void BuildStressTestScene(stage::Scene& scene, const stage::net::ClientConfig& server);
// Registers kStressTestScene against the local test server.
void RegisterStressTestScene();

}  // namespace Content::Pvp
