// Joins the booster bar and the booster tips to the running battle: once the level scene has
// built its battle, the bar offers the level's boosters, spends them through the scene, shows
// their run fills, and the tips follow the battle's frames, going away whenever it pauses.
#pragma once

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/base/Event.h"

namespace Varnhold::Recommend {
class RecommendBooster;
}

namespace Varnhold::UI {

class BoosterContainer;
class LevelScene;

class BattleBoosters final : public stage::ComponentOf<BattleBoosters> {
 public:
  // Set in the scene.
  stage::Handle<LevelScene> levelScene;
  stage::Handle<BoosterContainer> boosterContainer;
  stage::Handle<Recommend::RecommendBooster> recommendBooster;

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Link();

  bool linked_ = false;
  bool wasPaused_ = true;
  bool ended_ = false;
  stage::Connection process_;
};

}  // namespace Varnhold::UI
