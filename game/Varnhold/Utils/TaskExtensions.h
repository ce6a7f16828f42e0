// The game's names for continuing and dropping tasks; continuations resume on the main thread.
#pragma once

#include <utility>

#include "stage/task/TaskCombinators.h"

namespace Varnhold::Utils {

class TaskExtensions final {
 public:
  TaskExtensions() = delete;

  // Runs the action after the task with its result (or with nothing); the returned task completes
  // with the action's result and fails with the task's fault (the action is then skipped) or with
  // the action's own.
  template <typename T, typename F>
    requires(std::is_invocable_v<F&, stage::detail::ResultRef<T>> || std::is_invocable_v<F&>)
  [[nodiscard]] static auto Then(stage::Task<T> task, F action) {
    return stage::Then(std::move(task), std::move(action));
  }

  // Logs the fault of a failed task; success and cancellation write nothing.
  template <typename T>
  static void Forget(const stage::Task<T>& task) {
    stage::Forget(task);
  }
};

}  // namespace Varnhold::Utils
