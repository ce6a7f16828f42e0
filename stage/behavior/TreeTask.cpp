#include "stage/behavior/TreeTask.h"

namespace stage {

void TreeTask::Complete(bool success) {
  // The first outcome of a run wins; later ones and those after the run ended are ignored.
  if (running_ && !outcome_.has_value()) outcome_ = success;
}

void TreeTask::Begin() {
  ++run_;
  running_ = true;
  starting_ = true;
  outcome_.reset();
}

void TreeTask::Abort() {
  running_ = false;
  starting_ = false;
  outcome_.reset();
}

std::optional<BehaviorStatus> TreeTask::TakeOutcome() {
  if (!outcome_.has_value()) return std::nullopt;
  const BehaviorStatus status = *outcome_ ? BehaviorStatus::Success : BehaviorStatus::Failure;
  Abort();
  return status;
}

}  // namespace stage
