// A full-screen overlay that swallows input while a piece of work runs; each Show puts up another
// one, and input comes back only when the last of them is hidden.
#pragma once

#include <string_view>
#include <type_traits>

#include "Omberlyn/Overlays/AwaitableAction.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/task/Task.h"

namespace Omberlyn {

class BlockDialog final : public stage::ComponentOf<BlockDialog> {
 public:
  static constexpr std::string_view kTemplatePath = "Omberlyn/Prefabs/Auxiliary/BlockDialog";

  // A new overlay from the template; empty (logged by the engine) when the template is missing.
  [[nodiscard]] static stage::Handle<BlockDialog> Show();
  void Hide();

  // Runs the action behind an overlay; the overlay goes also when the action throws.
  template <typename Action>
    requires(!detail::AwaitableAction<Action>)
  static std::invoke_result_t<Action&> Block(Action action) {
    const Shown shown;
    return action();
  }

  // Keeps an overlay up until the action's task has completed or faulted, then passes its result
  // or fault on. The overlay is gone before the caller resumes.
  template <typename Action>
    requires detail::AwaitableAction<Action>
  static stage::Task<detail::AwaitedResult<Action>> Block(Action action) {
    const Shown shown;
    co_return co_await action();
  }

 private:
  // Show for the lifetime of a scope.
  class Shown final {
   public:
    Shown() : dialog_(Show()) {}
    ~Shown() { HideDialog(dialog_); }
    Shown(const Shown&) = delete;
    Shown& operator=(const Shown&) = delete;

   private:
    stage::Handle<BlockDialog> dialog_;
  };

  static void HideDialog(const stage::Handle<BlockDialog>& dialog);
};

}  // namespace Omberlyn
