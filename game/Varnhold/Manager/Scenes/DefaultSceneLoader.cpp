/*
 * Loads a scene without holding it, so it activates by itself and needs no AllowActivation call.
 */
#include "Varnhold/Manager/Scenes/DefaultSceneLoader.h"

#include "stage/core/SceneLoadOperation.h"

namespace Varnhold::Manager {

stage::Task<void> DefaultSceneLoader::LoadSceneByName(std::string name) {
  return stage::SceneManager::Main().LoadSceneAsync(name, false)->GetTask();
}

}  // namespace Varnhold::Manager
