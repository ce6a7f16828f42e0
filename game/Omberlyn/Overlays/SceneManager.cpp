/*
 * Starts the engine's asynchronous load and returns that operation's task to LoadScene.
 */
#include "Omberlyn/Overlays/SceneManager.h"

namespace Omberlyn {

stage::Task<void> SceneManager::LoadSingle(std::string sceneName) {
  return stage::SceneManager::Main().LoadSceneAsync(sceneName, false)->GetTask();
}

}  // namespace Omberlyn
