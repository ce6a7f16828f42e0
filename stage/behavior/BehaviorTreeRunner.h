// The behaviour tree of an object: a script bound to the task methods of every ITreeTaskProvider
// component of the same object, ticked only through Tick (never by the frame loop).
#pragma once

#include <memory>
#include <string>

#include "stage/behavior/BehaviorTree.h"
#include "stage/core/Component.h"

namespace stage {

class BehaviorTreeRunner final : public ComponentOf<BehaviorTreeRunner> {
 public:
  // `scriptPath` is a text resource such as "behavior/Soldier".
  explicit BehaviorTreeRunner(std::string scriptPath = {}) : scriptPath_(std::move(scriptPath)) {}
  // A copy binds its own tree to the copy's components on first use.
  BehaviorTreeRunner(const BehaviorTreeRunner& other) : ComponentOf(other), scriptPath_(other.scriptPath_) {}

  [[nodiscard]] const std::string& ScriptPath() const { return scriptPath_; }
  void SetScriptPath(std::string scriptPath);

  // Loads the script and binds it; a missing script, an unknown task or a duplicate task is
  // logged once with the script and node, and the runner then stays idle. The first Tick loads
  // when nobody did.
  bool Load();
  // One tick of the tree; Ready when it could not be loaded.
  BehaviorStatus Tick();
  void Reset();

  [[nodiscard]] BehaviorTree* Tree() const { return tree_.get(); }

 protected:
  // Back in its pool: no run of the last use goes on.
  void OnEndUse() override { Reset(); }

 private:
  std::string scriptPath_;
  std::unique_ptr<BehaviorTree> tree_;
  bool loadAttempted_ = false;
};

}  // namespace stage
