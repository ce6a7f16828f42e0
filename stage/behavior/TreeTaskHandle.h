// A kept reference to one run of a task, for completing it later from a callback. Completing a
// run that is over (finished, aborted by its parent, or its tree gone) does nothing.
#pragma once

#include <cstdint>
#include <memory>

namespace stage {

class TreeTask;

class TreeTaskHandle final {
 public:
  TreeTaskHandle() = default;
  TreeTaskHandle(std::weak_ptr<TreeTask> task, std::uint32_t run) : task_(std::move(task)), run_(run) {}

  // The next tick of the tree takes the outcome without calling the task method again.
  void Succeed() const { Complete(true); }
  void Fail() const { Complete(false); }
  // The named run is still waiting for its outcome.
  [[nodiscard]] bool IsRunning() const;
  [[nodiscard]] explicit operator bool() const { return IsRunning(); }
  void Reset() { *this = TreeTaskHandle(); }

 private:
  void Complete(bool success) const;

  std::weak_ptr<TreeTask> task_;
  std::uint32_t run_ = 0;
};

}  // namespace stage
