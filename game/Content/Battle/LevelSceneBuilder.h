// The campaign battle scene "LevelScene": its physics, camera rig and pan target, the four
// background layer parents, the battle screen's HUD and dialog canvas, and the level scene
// controller wired to them.
#pragma once

namespace stage {
class Scene;
}

namespace Content::Battle {

void BuildLevelScene(stage::Scene& scene);

}  // namespace Content::Battle
