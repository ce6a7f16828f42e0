// The state of a tree node within the current run of its parent.
#pragma once

namespace stage {

enum class BehaviorStatus { Ready, Running, Success, Failure };

[[nodiscard]] constexpr const char* BehaviorStatusName(BehaviorStatus status) {
  switch (status) {
    case BehaviorStatus::Ready: return "Ready";
    case BehaviorStatus::Running: return "Running";
    case BehaviorStatus::Success: return "Success";
    case BehaviorStatus::Failure: return "Failure";
  }
  return "?";
}

}  // namespace stage
