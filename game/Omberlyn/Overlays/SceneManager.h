// Loads scenes through the engine, asynchronously and in single mode.
#pragma once

#include <string>

#include "Omberlyn/Overlays/ISceneManager.h"

namespace Omberlyn {

class SceneManager final : public ISceneManager {
 protected:
  [[nodiscard]] stage::Task<void> LoadSingle(std::string sceneName) override;
};

}  // namespace Omberlyn
