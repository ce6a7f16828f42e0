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

// A bound task method. A plain one (no TreeTask parameter) ends its run when it returns: the
// result is the outcome, and an action without a result succeeds; the tree keeps no run state for
// it. One that takes the TreeTask ends its run through it, now or later; its result is unused.
using TreeTaskCall = std::function<bool(TreeTask*, const float* args)>;
struct TreeTaskFunction {
  TreeTaskCall call;
  bool takesTask = false;
};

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

template <typename R>
constexpr void CheckResult() {
  static_assert(std::is_same_v<R, void> || std::is_same_v<R, bool>, "a task returns void (action) or bool (condition)");
}

template <typename Signature>
struct TaskAdapter;

template <typename R, typename... Numbers>
struct TaskAdapter<R(Numbers...)> {
  static_assert((std::is_arithmetic_v<std::remove_cvref_t<Numbers>> && ...), "task parameters are numbers");
  static constexpr std::size_t kArity = sizeof...(Numbers);
  template <typename F>
  static TreeTaskFunction Wrap(F function) {
    CheckResult<R>();
    return {[function = std::move(function)](TreeTask*, const float* args) mutable -> bool {
              if constexpr (std::is_same_v<R, bool>) {
                return CallWithNumbers<F, Numbers...>(function, args, std::index_sequence_for<Numbers...>{});
              } else {
                CallWithNumbers<F, Numbers...>(function, args, std::index_sequence_for<Numbers...>{});
                return true;
              }
            },
            false};
  }
};

template <typename R, typename... Numbers>
struct TaskAdapter<R(TreeTask&, Numbers...)> {
  static_assert((std::is_arithmetic_v<std::remove_cvref_t<Numbers>> && ...), "task parameters are numbers");
  static constexpr std::size_t kArity = sizeof...(Numbers);
  template <typename F>
  static TreeTaskFunction Wrap(F function) {
    CheckResult<R>();
    return {[function = std::move(function)](TreeTask* task, const float* args) mutable -> bool {
              if constexpr (std::is_same_v<R, bool>) {
                task->Complete(
                    CallWithNumbers<F, Numbers...>(function, args, std::index_sequence_for<Numbers...>{}, *task));
              } else {
                CallWithNumbers<F, Numbers...>(function, args, std::index_sequence_for<Numbers...>{}, *task);
              }
              return false;
            },
            true};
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
