// The wait on a scene load held before activation, shared by the launcher's menu preload and the
// loading overlay. The engine advances loads in its frame loop, so the wait gives up the frame at
// every poll; waiting inside one frame would never end.
#pragma once

#include <memory>
#include <string>

#include "stage/core/SceneLoadOperation.h"
#include "stage/task/Routine.h"

namespace Varnhold::Scene {

class HeldSceneLoad final {
 public:
  HeldSceneLoad() = delete;

  // Held loads stop at 0.9; this is where a held load counts as loaded.
  static constexpr float kReadyProgress = 0.88F;

  // Loaded far enough to be let through (false for an empty or failed load).
  [[nodiscard]] static bool IsReady(const std::shared_ptr<stage::SceneLoadOperation>& operation);
  // Polls once per frame until the load is done or ready, logs `readyLine` when readiness ended
  // the wait, then gives up one more frame.
  [[nodiscard]] static stage::Routine WaitUntilReady(std::shared_ptr<stage::SceneLoadOperation> operation,
                                                     std::string readyLine);
};

}  // namespace Varnhold::Scene
