// Tells actions that return a task apart from plain ones, and names the task's result type.
#pragma once

#include <type_traits>

#include "stage/task/Task.h"

namespace Omberlyn::detail {

template <typename T>
struct TaskResultOf {
  static constexpr bool kIsTask = false;
};
template <typename T>
struct TaskResultOf<stage::Task<T>> {
  static constexpr bool kIsTask = true;
  using Type = T;
};

template <typename Action>
concept AwaitableAction = TaskResultOf<std::invoke_result_t<Action&>>::kIsTask;

template <typename Action>
using AwaitedResult = typename TaskResultOf<std::invoke_result_t<Action&>>::Type;

}  // namespace Omberlyn::detail
