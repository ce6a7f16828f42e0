/*
 * Keeps the installed scene and its liveness together in one function-local static, so a lookup
 * after the scene's death gives null, not a stale pointer.
 */
#include "Engine/Manager/ILevelScene.h"

namespace Engine::Manager {

namespace {

struct Installed {
  ILevelScene* scene = nullptr;
  stage::Liveness life;
};

Installed& Scene() {
  static Installed installed;
  return installed;
}

}  // namespace

ILevelScene* ILevelScene::Current() { return Scene().life.Alive() ? Scene().scene : nullptr; }

void ILevelScene::Use(ILevelScene* scene, stage::Liveness life) { Scene() = {scene, std::move(life)}; }

}  // namespace Engine::Manager
