// Joins the booster bar and the booster tips to the running battle: once the level scene has
// built its battle, the bar offers the level's boosters, spends them through the scene, shows
// their run fills and opens the battle's booster shop over the paused battle, and the tips follow
// the battle's frames, going away whenever it pauses.
#pragma once

#include "Engine/Strategy/BoosterType.h"
#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"

namespace Varnhold::Recommend {
class RecommendBooster;
}

namespace Varnhold::UI {

class BoosterContainer;
class LevelScene;
class ShopBooster;

class BattleBoosters final : public stage::ComponentOf<BattleBoosters> {
 public:
  // Set in the scene.
  stage::Handle<LevelScene> levelScene;
  stage::Handle<BoosterContainer> boosterContainer;
  stage::Handle<Recommend::RecommendBooster> recommendBooster;
  // The battle's copy of the booster shop panel, hidden until the bar asks for it.
  stage::Handle<ShopBooster> shopBooster;

  // The bar's shop request: the battle pauses, the panel fades in on the booster (on its first
  // one for Unknown) and, once it has faded out, the bar's counts are refreshed and the battle
  // resumes. Without a bound panel nothing happens, so the battle is never left paused.
  void OnShopButtonClicked(Engine::Strategy::BoosterType type);

 protected:
  void OnStart() override;
  void OnUpdate() override;

 private:
  void Link();
  void InitShop();

  bool linked_ = false;
  bool shopReady_ = false;
  bool wasPaused_ = true;
  bool ended_ = false;
  stage::Connection process_;
};

}  // namespace Varnhold::UI
