/*
 * Gives an object a behavior tree, built on the first tick from a script and from the tasks that
 * the object's own components register. A failed build is logged and remembered: later ticks
 * return Ready without another try until the path is set again or Load is called.
 */
#include "stage/behavior/BehaviorTreeRunner.h"

#include "stage/base/Log.h"
#include "stage/behavior/ITreeTaskProvider.h"
#include "stage/core/Object.h"

namespace stage {

void BehaviorTreeRunner::SetScriptPath(std::string scriptPath) {
  scriptPath_ = std::move(scriptPath);
  tree_.reset();
  loadAttempted_ = false;
}

bool BehaviorTreeRunner::Load() {
  loadAttempted_ = true;
  // Dropped first, so a failed load leaves no earlier tree ticking.
  tree_.reset();
  auto script = BehaviorScript::Load(scriptPath_);
  if (!script) {
    Log::Error("Behavior tree of " + GetObject().Name() + ": " + script.Error());
    return false;
  }
  TreeTaskRegistry registry;
  for (ITreeTaskProvider* provider : GetObject().GetComponents<ITreeTaskProvider>()) provider->RegisterTasks(registry);
  auto tree = BehaviorTree::Create(std::move(script).Value(), registry);
  if (!tree) {
    Log::Error("Behavior tree of " + GetObject().Name() + ": " + tree.Error());
    return false;
  }
  tree_ = std::move(tree).Value();
  return true;
}

BehaviorStatus BehaviorTreeRunner::Tick() {
  if (!loadAttempted_) Load();
  return tree_ != nullptr ? tree_->Tick() : BehaviorStatus::Ready;
}

void BehaviorTreeRunner::Reset() {
  if (tree_ != nullptr) tree_->Reset();
}

}  // namespace stage
