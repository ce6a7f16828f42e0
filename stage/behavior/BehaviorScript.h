// A parsed tree script, shared by every tree instance made from it. The format (JSON):
//   { "trees": { "Root": <node>, "Other": <node>, ... } }      "Root" is where ticking starts
// and a node is an object with one of these members (plus an optional "comment"):
//   "task": "Name", "args": [numbers]          a condition or action of the object's components
//   "tree": "Other"                            the named tree, in place
//   "sequence" | "selector" | "fallback" | "parallel" | "race" | "random": [nodes]
//   "not" | "mute" | "untilSuccess" | "untilFailure": node
//   "repeat": node, "count": n                 n successes of the child (no count: for ever)
//   "while": [condition, node]                 the condition is ticked first on every tick;
//                                              when it fails the running node is aborted
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/base/Result.h"

namespace stage {

enum class BehaviorNodeType : std::uint8_t {
  Task,
  Tree,
  Sequence,
  Selector,
  Parallel,
  Race,
  Random,
  Not,
  Mute,
  UntilSuccess,
  UntilFailure,
  Repeat,
  While,
};

struct BehaviorNode {
  BehaviorNodeType type = BehaviorNodeType::Task;
  std::string task;         // Task: the task name; Tree: the tree name
  std::vector<float> args;  // Task
  int count = -1;           // Repeat: -1 for ever
  std::vector<std::size_t> children;
  std::string path;      // where the node is in the script, for errors and debug text
  std::size_t slot = 0;  // Task: its index among the script's tasks, where a tree keeps its binding
};

class BehaviorScript final {
 public:
  // `name` identifies the script in error texts (its resource path).
  [[nodiscard]] static Result<std::shared_ptr<const BehaviorScript>> Parse(std::string_view text, std::string name);
  // A script under assets/behavior/ ("behavior/Soldier"), parsed once and shared while in use.
  [[nodiscard]] static Result<std::shared_ptr<const BehaviorScript>> Load(std::string_view path);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] const std::vector<BehaviorNode>& Nodes() const { return nodes_; }
  [[nodiscard]] std::size_t Root() const { return root_; }
  [[nodiscard]] std::size_t TaskCount() const { return taskCount_; }

 private:
  class Parser;

  std::string name_;
  std::vector<BehaviorNode> nodes_;
  std::size_t root_ = 0;
  std::size_t taskCount_ = 0;
};

}  // namespace stage
