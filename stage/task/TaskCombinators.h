// Combining and consuming tasks: WhenAny, WhenAll, Forget and Then.
#pragma once

#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "stage/task/CompletionSource.h"
#include "stage/task/Task.h"

namespace stage {

using FaultHook = std::function<void(std::exception_ptr)>;

namespace detail {

using StateList = std::vector<std::shared_ptr<TaskStateBase>>;

// Waits for every state, then rethrows the first fault in input order.
Task<void> WhenAllStates(StateList states);
// Logs a fault with its what() text and hands it to the hook; cancellations are ignored.
void ReportFault(const std::exception_ptr& fault, const FaultHook& onFault);

template <typename T>
[[nodiscard]] StateList StatesOf(const std::vector<Task<T>>& tasks) {
  StateList states;
  states.reserve(tasks.size());
  for (const auto& task : tasks) states.push_back(TaskAccess::State(task));
  return states;
}

template <typename T>
Task<std::vector<T>> WhenAllValues(std::vector<Task<T>> tasks) {
  co_await WhenAllStates(StatesOf(tasks));
  std::vector<T> results;
  results.reserve(tasks.size());
  for (const auto& task : tasks) results.push_back(task.Result());
  co_return results;
}

template <typename T, typename F>
auto ThenValue(Task<T> task, F fn) -> Task<std::invoke_result_t<F&, const T&>> {
  using R = std::invoke_result_t<F&, const T&>;
  if constexpr (std::is_void_v<R>) {
    fn(co_await task);
  } else {
    co_return fn(co_await task);
  }
}

template <typename T, typename F>
auto ThenNothing(Task<T> task, F fn) -> Task<std::invoke_result_t<F&>> {
  using R = std::invoke_result_t<F&>;
  co_await task;
  if constexpr (std::is_void_v<R>) {
    fn();
  } else {
    co_return fn();
  }
}

template <typename T, typename F>
auto ThenTask(Task<T> task, F fn) -> Task<std::invoke_result_t<F&, const Task<T>&>> {
  using R = std::invoke_result_t<F&, const Task<T>&>;
  co_await SettledAwaiter(TaskAccess::State(task));
  if constexpr (std::is_void_v<R>) {
    fn(task);
  } else {
    co_return fn(task);
  }
}

}  // namespace detail

// Completes with the index of the first input to finish, whatever its outcome. The others keep
// running; their later results and faults are dropped without a word. Throws on an empty list.
template <typename T>
[[nodiscard]] Task<std::size_t> WhenAny(const std::vector<Task<T>>& tasks) {
  if (tasks.empty()) throw std::invalid_argument("WhenAny needs at least one task");
  const CompletionSource<std::size_t> winner;
  for (std::size_t index = 0; index < tasks.size(); ++index) {
    tasks[index].OnCompleted([winner, index] { winner.TrySetResult(index); });
  }
  return winner.GetTask();
}

template <typename... Ts>
  requires(sizeof...(Ts) > 0)
[[nodiscard]] Task<std::size_t> WhenAny(const Task<Ts>&... tasks) {
  const CompletionSource<std::size_t> winner;
  std::size_t index = 0;
  (tasks.OnCompleted([winner, position = index++] { winner.TrySetResult(position); }), ...);
  return winner.GetTask();
}

// Completes when every input has finished; faults with the first fault in input order.
[[nodiscard]] inline Task<void> WhenAll(const std::vector<Task<void>>& tasks) {
  return detail::WhenAllStates(detail::StatesOf(tasks));
}

// As above, with the results in input order.
template <typename T>
  requires(!std::is_void_v<T>)
[[nodiscard]] Task<std::vector<T>> WhenAll(std::vector<Task<T>> tasks) {
  return detail::WhenAllValues(std::move(tasks));
}

// Tasks of one value type give their results in order; mixed types give nothing.
template <typename T, typename... Ts>
[[nodiscard]] auto WhenAll(const Task<T>& first, const Task<Ts>&... rest) {
  if constexpr (!std::is_void_v<T> && (std::is_same_v<T, Ts> && ...)) {
    return detail::WhenAllValues(std::vector<Task<T>>{first, rest...});
  } else {
    return detail::WhenAllStates({detail::TaskAccess::State(first), detail::TaskAccess::State(rest)...});
  }
}

// Fire and forget: a fault is logged as an error with its what() text and passed to onFault.
// A cancelled task is not a fault here.
template <typename T>
void Forget(const Task<T>& task, FaultHook onFault = {}) {
  task.OnCompleted([task, hook = std::move(onFault)] {
    if (task.IsFaulted()) detail::ReportFault(task.Exception(), hook);
  });
}

// Continues once the task is done: fn(value), fn() or fn(finishedTask), tried in that order. The
// first two skip fn when the task faulted and carry the fault on; the third always calls fn.
template <typename T, typename F>
[[nodiscard]] auto Then(Task<T> task, F fn) {
  if constexpr (std::is_invocable_v<F&, detail::ResultRef<T>>) {
    return detail::ThenValue(std::move(task), std::move(fn));
  } else if constexpr (std::is_invocable_v<F&>) {
    return detail::ThenNothing(std::move(task), std::move(fn));
  } else {
    static_assert(std::is_invocable_v<F&, const Task<T>&>, "Then needs fn(value), fn() or fn(task)");
    return detail::ThenTask(std::move(task), std::move(fn));
  }
}

}  // namespace stage
