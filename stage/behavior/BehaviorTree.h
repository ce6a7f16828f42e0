// One tree instance: a script's nodes bound to the task methods of one object, ticked only when
// its owner says so. Each tick walks down from the root, resuming running nodes; a root that has
// finished starts again on the next tick. A running action is called again on every tick until
// its run has an outcome (from inside the call or later through a kept TreeTaskHandle).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "stage/base/Result.h"
#include "stage/behavior/BehaviorScript.h"
#include "stage/behavior/BehaviorStatus.h"
#include "stage/behavior/TreeTask.h"
#include "stage/behavior/TreeTaskRegistry.h"

namespace stage {

class BehaviorTree final {
  struct Passkey {};

 public:
  BehaviorTree(Passkey, std::shared_ptr<const BehaviorScript> script);

  // Fails, naming the script and the node, when a task is unknown or has no overload with the
  // script's parameter count, or when the registry rejected a duplicate task.
  [[nodiscard]] static Result<std::unique_ptr<BehaviorTree>> Create(std::shared_ptr<const BehaviorScript> script,
                                                                    const TreeTaskRegistry& registry);

  BehaviorStatus Tick();
  // Aborts everything running; kept handles of the aborted runs go stale.
  void Reset();
  [[nodiscard]] BehaviorStatus Status() const { return states_[script_->Root()].status; }
  [[nodiscard]] const BehaviorScript& Script() const { return *script_; }
  [[nodiscard]] std::size_t TickCount() const { return tickCount_; }

  // One line per node that has run since its parent started: its place, status and debug text.
  [[nodiscard]] std::string DebugText() const;

  // The inspector switch of task debug texts: tasks may skip formatting them while it is off.
  [[nodiscard]] static bool Inspecting();
  static void SetInspecting(bool inspecting);

 private:
  // Small, so that one unit's tree spans few cache lines: a tick touches many of its nodes.
  struct NodeState {
    // Lists: the child reached; random: the child drawn; repeat: the successes so far.
    std::uint32_t cursor = 0;
    BehaviorStatus status = BehaviorStatus::Ready;
  };
  struct Binding {
    TreeTaskCall call;
    TreeTask* task = nullptr;  // only for methods that take it
  };

  BehaviorStatus TickNode(std::size_t index);
  BehaviorStatus Evaluate(std::size_t index, NodeState& state);
  BehaviorStatus TickTask(const BehaviorNode& node);
  BehaviorStatus TickParallel(const BehaviorNode& node, bool race);
  void Start(std::size_t index, NodeState& state);
  void Abort(std::size_t index);
  [[nodiscard]] TreeTask* TaskOf(const BehaviorNode& node) const;
  void AbortChildren(const BehaviorNode& node);
  void Describe(std::size_t index, int depth, std::string& out) const;

  std::shared_ptr<const BehaviorScript> script_;
  std::vector<NodeState> states_;
  std::vector<Binding> bindings_;  // per task node, by its slot
  // Shared so that kept handles can see whether the tree still exists.
  std::shared_ptr<std::vector<TreeTask>> tasks_;
  std::size_t tickCount_ = 0;
  bool ticking_ = false;
};

}  // namespace stage
