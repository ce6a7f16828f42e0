// A real scene loader registered with a bare loading overlay kept across scenes, for tests of
// screens that leave for another scene.
#pragma once

#include <memory>

#include "Varnhold/Manager/Scenes/DefaultSceneLoader.h"
#include "Varnhold/Manager/Scenes/Loading.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/core/Object.h"
#include "stage/ui/CanvasGroup.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::Manager::Testing {

inline DefaultSceneLoader& RegisterSceneLoaderWithOverlay() {
  auto owned = std::make_unique<DefaultSceneLoader>();
  DefaultSceneLoader& loader = *owned;
  ServiceLocator::Register<DefaultSceneLoader>(std::move(owned));
  stage::Object& overlay = stage::Object::Create("Loading");
  overlay.AddComponent<stage::RectTransform>();
  auto& loading = overlay.AddComponent<Loading>();
  loading.canvasGroup = &overlay.AddComponent<stage::CanvasGroup>();
  overlay.DontDestroyOnLoad();
  loader.SetLoading(&loading, loading.Life());
  return loader;
}

}  // namespace Varnhold::Manager::Testing
