// The first battle's scene "LevelSceneTutorial": the campaign battle screen with the tutorial's
// controller, a skip button, and the lesson's overlays on their own canvas between the HUD and
// the dialogs. Each overlay's highlighted copies are painted here and pass their taps on to the
// buttons they stand for.
#pragma once

namespace stage {
class Scene;
}

namespace Content::Battle {

void BuildTutorialScene(stage::Scene& scene);

}  // namespace Content::Battle
