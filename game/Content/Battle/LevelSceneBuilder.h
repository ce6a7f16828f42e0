// The campaign battle scene "LevelScene": its physics, camera rig and pan target, the four
// background layer parents, the battle screen's HUD and dialog canvas, and the level scene
// controller wired to them.
#pragma once

#include <functional>

#include "Content/Battle/BattleControls.h"
#include "Content/Battle/BoosterBarTemplate.h"
#include "Content/Battle/HudLayout.h"

namespace stage {
class Object;
class Scene;
}
namespace Varnhold::UI {
class LevelScene;
}

namespace Content::Battle {

// What the builder made, for the scenes that add their own widgets over the battle screen.
struct LevelSceneWidgets {
  Varnhold::UI::LevelScene& level;
  stage::Object& hudCanvas;
  stage::Object& dialogCanvas;
  HudWidgets hud;
  BoosterBar boosterBar;
  BattleControls controls;
};

// Adds the scene's controller to its object: a LevelScene or a scene deriving from it.
using LevelSceneController = std::function<Varnhold::UI::LevelScene&(stage::Object&)>;

void BuildLevelScene(stage::Scene& scene);
LevelSceneWidgets BuildLevelSceneWith(stage::Scene& scene, const LevelSceneController& addController);

}  // namespace Content::Battle
