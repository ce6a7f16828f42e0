// Scene changes for every screen: loads a scene by name and hands back its first object of a type.
// Also carries the loading overlay once it has handed itself over.
#pragma once

#include <string>
#include <string_view>

#include "Varnhold/Manager/Startup/IService.h"
#include "stage/base/Liveness.h"
#include "stage/core/Handle.h"
#include "stage/core/SceneManager.h"

namespace Varnhold::Manager {

class Loading;

class SceneLoader : public IService {
 public:
  static constexpr std::string_view kServiceName = "SceneLoader";

  // Single mode, activated as soon as it has loaded; completes with the new scene's first T
  // (empty when it has none) and faults when the scene cannot be loaded.
  template <typename T>
  [[nodiscard]] stage::Task<stage::Handle<T>> LoadScene(std::string name) {
    co_await LoadSceneByName(std::move(name));
    co_return stage::Handle<T>(stage::SceneManager::Main().FindFirstObjectOfType<T>());
  }

  // The loading overlay; null before it has handed itself over and once it is destroyed.
  [[nodiscard]] class Loading* Loading() const { return loadingLife_.Bound() && loadingLife_.Alive() ? loading_ : nullptr; }
  void SetLoading(class Loading* loading, stage::Liveness life) {
    loading_ = loading;
    loadingLife_ = std::move(life);
  }

 protected:
  [[nodiscard]] virtual stage::Task<void> LoadSceneByName(std::string name) = 0;

 private:
  class Loading* loading_ = nullptr;
  stage::Liveness loadingLife_;
};

}  // namespace Varnhold::Manager
