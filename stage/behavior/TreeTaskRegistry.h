// The task methods a tree may call, by name and parameter count. Components fill it with
// conditions (callables returning bool: true succeeds, false fails) and actions (returning void).
// An action that takes `TreeTask&` first ends its run through it, now or later, or stays running; one
// without it succeeds when it returns. Numbers follow, given by the script as literals:
// registry.Add("WaitTime", [this](TreeTask& task, float seconds) {...}).
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "stage/behavior/TreeTask.h"

namespace stage {

using TreeTaskFunction = std::function<void(TreeTask&, const float* args)>;

namespace detail {

template <typename T>
struct CallableSignature : CallableSignature<decltype(&T::operator())> {};
template <typename C, typename R, typename... A>
struct CallableSignature<R (C::*)(A...) const> {
  using Type = R(A...);
};
template <typename C, typename R, typename... A>
struct CallableSignature<R (C::*)(A...)> {
  using Type = R(A...);
};
template <typename R, typename... A>
struct CallableSignature<R (*)(A...)> {
  using Type = R(A...);
};

template <typename F, typename... Numbers, std::size_t... I>
decltype(auto) CallWithNumbers(F& function, const float* args, std::index_sequence<I...>, auto&&... leading) {
  return function(leading..., static_cast<std::remove_cvref_t<Numbers>>(args[I])...);
}

// A bool is the condition's outcome; an action without the TreeTask cannot end its run later, so it
// succeeds when it returns.
template <typename R, bool kTakesTask, typename F>
void Conclude(TreeTask& task, F&& call) {
  static_assert(std::is_same_v<R, void> || std::is_same_v<R, bool>, "a task returns void (action) or bool (condition)");
  if constexpr (std::is_same_v<R, bool>) {
    task.Complete(call());
  } else {
    call();
    if constexpr (!kTakesTask) task.Succeed();
  }
}

template <typename Signature>
struct TaskAdapter;

template <typename R, typename... Numbers>
struct TaskAdapter<R(Numbers...)> {
  static_assert((std::is_arithmetic_v<std::remove_cvref_t<Numbers>> && ...), "task parameters are numbers");
  static constexpr std::size_t kArity = sizeof...(Numbers);
  template <typename F>
  static TreeTaskFunction Wrap(F function) {
    return [function = std::move(function)](TreeTask& task, const float* args) mutable {
      Conclude<R, false>(
          task, [&] { return CallWithNumbers<F, Numbers...>(function, args, std::index_sequence_for<Numbers...>{}); });
    };
  }
};

template <typename R, typename... Numbers>
struct TaskAdapter<R(TreeTask&, Numbers...)> {
  static_assert((std::is_arithmetic_v<std::remove_cvref_t<Numbers>> && ...), "task parameters are numbers");
  static constexpr std::size_t kArity = sizeof...(Numbers);
  template <typename F>
  static TreeTaskFunction Wrap(F function) {
    return [function = std::move(function)](TreeTask& task, const float* args) mutable {
      Conclude<R, true>(task, [&] {
        return CallWithNumbers<F, Numbers...>(function, args, std::index_sequence_for<Numbers...>{}, task);
      });
    };
  }
};

}  // namespace detail

class TreeTaskRegistry final {
 public:
  template <typename F>
  void Add(std::string_view name, F function) {
    using Signature = typename detail::CallableSignature<std::decay_t<F>>::Type;
    Insert(name, detail::TaskAdapter<Signature>::kArity, detail::TaskAdapter<Signature>::Wrap(std::move(function)));
  }

  // A member function of a component; the object must outlive the trees bound to it (components
  // of the tree's own object do).
  template <typename C, typename R, typename... A>
  void Add(std::string_view name, C* object, R (C::*method)(A...)) {
    Add(name, [object, method](A... args) -> R { return (object->*method)(args...); });
  }

  // nullptr when no task of that name takes that many parameters.
  [[nodiscard]] const TreeTaskFunction* Find(std::string_view name, std::size_t parameterCount) const;
  // The parameter counts registered under a name (empty when the name is unknown).
  [[nodiscard]] std::vector<std::size_t> Overloads(std::string_view name) const;
  // One line per rejected registration (a name and parameter count added twice).
  [[nodiscard]] const std::vector<std::string>& Errors() const { return errors_; }

 private:
  void Insert(std::string_view name, std::size_t parameterCount, TreeTaskFunction function);

  std::map<std::pair<std::string, std::size_t>, TreeTaskFunction, std::less<>> tasks_;
  std::vector<std::string> errors_;
};

}  // namespace stage
