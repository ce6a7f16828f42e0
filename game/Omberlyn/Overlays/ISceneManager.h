// The library's scene-loading service: loads a scene and gives the first object of a requested
// component type in it.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "stage/core/Handle.h"
#include "stage/core/SceneManager.h"
#include "stage/task/Task.h"

namespace Omberlyn {

class ISceneManager {
 public:
  static constexpr std::string_view ServiceName = "ISceneManager";
  using ServiceType = ISceneManager;

  virtual ~ISceneManager() = default;

  // Replaces the current scenes with the named one; fails with std::invalid_argument naming
  // "sceneName" when the loaded scenes hold no active T.
  template <typename T>
  [[nodiscard]] stage::Task<stage::Handle<T>> LoadScene(std::string sceneName) {
    co_await LoadSingle(sceneName);
    T* found = stage::SceneManager::Main().FindFirstObjectOfType<T>();
    if (found == nullptr) throw std::invalid_argument("Value cannot be null. (Parameter 'sceneName')");
    co_return stage::Handle<T>(found);
  }

 protected:
  // Completes once the scene has replaced the current ones; faults when it cannot be loaded.
  [[nodiscard]] virtual stage::Task<void> LoadSingle(std::string sceneName) = 0;
};

}  // namespace Omberlyn
