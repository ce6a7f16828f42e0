// The timer of the behaviour tree's current task (waits): elapsed time kept with the task, reset
// whenever the task is starting a run, and a countdown debug text while the inspector is on.
#pragma once

namespace stage {
class TreeTask;
}

namespace Engine::Utils {

struct TaskData {
  float ElapsedTime = 0.0F;
};

class TaskExtensions final {
 public:
  // Reset to 0 on every call during the first tick of a run.
  static TaskData& GetData(stage::TreeTask& task);
  static void Step(stage::TreeTask& task, float timeStep);
  [[nodiscard]] static float GetElapsedTime(stage::TreeTask& task);
  // "t-1.234": the time left of `duration`; only while the tree inspector is on.
  static void FormatDebugInfo(stage::TreeTask& task, float duration);
};

}  // namespace Engine::Utils
