/*
 * Compares a kept run number with the task's current one, so a handle from run 1 does nothing once
 * run 2 has begun.
 */
#include "stage/behavior/TreeTaskHandle.h"

#include "stage/behavior/TreeTask.h"

namespace stage {

bool TreeTaskHandle::IsRunning() const {
  const std::shared_ptr<TreeTask> task = task_.lock();
  return task != nullptr && task->Run() == run_ && task->IsRunning();
}

void TreeTaskHandle::Complete(bool success) const {
  const std::shared_ptr<TreeTask> task = task_.lock();
  if (task != nullptr && task->Run() == run_) task->Complete(success);
}

}  // namespace stage
