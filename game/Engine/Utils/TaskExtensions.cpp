#include "Engine/Utils/TaskExtensions.h"

#include <fmt/format.h>

#include "stage/behavior/BehaviorTree.h"
#include "stage/behavior/TreeTask.h"

namespace Engine::Utils {

TaskData& TaskExtensions::GetData(stage::TreeTask& task) {
  TaskData& data = task.Data<TaskData>();
  if (task.IsStarting()) data.ElapsedTime = 0.0F;
  return data;
}

void TaskExtensions::Step(stage::TreeTask& task, float timeStep) { GetData(task).ElapsedTime += timeStep; }

// Reading never resets: on a run's first tick it must see the step just added.
float TaskExtensions::GetElapsedTime(stage::TreeTask& task) { return task.Data<TaskData>().ElapsedTime; }

void TaskExtensions::FormatDebugInfo(stage::TreeTask& task, float duration) {
  if (!stage::BehaviorTree::Inspecting()) return;
  const float elapsed = GetElapsedTime(task);
  task.SetDebugInfo(elapsed >= duration ? std::string("t-0.000") : fmt::format("t-{:.3f}", duration - elapsed));
}

}  // namespace Engine::Utils
