// The scene loader over the engine's scene manager.
#pragma once

#include "Varnhold/Manager/Scenes/SceneLoader.h"

namespace Varnhold::Manager {

class DefaultSceneLoader final : public SceneLoader {
 public:
  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }

 protected:
  [[nodiscard]] stage::Task<void> LoadSceneByName(std::string name) override;
};

}  // namespace Varnhold::Manager
