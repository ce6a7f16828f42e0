/*
 * Decides when a scene load held before activation counts as loaded, as a single test and as a
 * wait across frames.
 */
#include "Varnhold/Scene/Common/HeldSceneLoad.h"

#include "stage/base/Log.h"

namespace Varnhold::Scene {

bool HeldSceneLoad::IsReady(const std::shared_ptr<stage::SceneLoadOperation>& operation) {
  return operation != nullptr && !operation->Failed() && operation->Progress() >= kReadyProgress;
}

stage::Routine HeldSceneLoad::WaitUntilReady(std::shared_ptr<stage::SceneLoadOperation> operation,
                                             std::string readyLine) {
  // The operation must not be null here, unlike in IsReady. Failure also ends the wait, so callers
  // still have to check IsReady.
  while (!operation->IsDone() && !operation->Failed() && operation->Progress() < kReadyProgress) {
    co_await stage::WaitFrame{};
  }
  if (!operation->IsDone() && !operation->Failed()) stage::Log::Info(readyLine);
  co_await stage::WaitFrame{};
}

}  // namespace Varnhold::Scene
