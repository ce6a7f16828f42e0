/*
 * Binds a script's task nodes to functions from a registry and walks the nodes on each tick.
 * TickNode starts a node that is not running, and Evaluate then works out its status, going down
 * into the children; a node left Running resumes on the next tick with its cursor kept. The
 * changing state sits in arrays indexed by node and by task slot, so trees can share one unchanged
 * script. When a node ends while children may still run, Abort returns them to Ready.
 */
#include "stage/behavior/BehaviorTree.h"

#include <fmt/format.h>

#include <utility>

#include "stage/base/Random.h"

namespace stage {
namespace {

// One switch for the whole process, not one per tree.
bool inspecting = false;

// Explains a failed lookup: without overloads the name is unknown, otherwise the text lists the
// accepted counts, as in "takes 0 or 2 parameter(s), not 1".
std::string BindingError(const BehaviorScript& script, const BehaviorNode& node, const TreeTaskRegistry& registry) {
  const std::vector<std::size_t> overloads = registry.Overloads(node.task);
  if (overloads.empty()) return fmt::format("{}: {}: unknown task \"{}\"", script.Name(), node.path, node.task);
  return fmt::format("{}: {}: task \"{}\" takes {} parameter(s), not {}", script.Name(), node.path, node.task,
                     fmt::join(overloads, " or "), node.args.size());
}

}  // namespace

// The state and binding arrays get their full size here and must not grow later, since TickNode
// holds a reference into states_ while it recurses.
BehaviorTree::BehaviorTree(Passkey, std::shared_ptr<const BehaviorScript> script)
    : script_(std::move(script)),
      states_(script_->Nodes().size()),
      bindings_(script_->TaskCount()),
      tasks_(std::make_shared<std::vector<TreeTask>>()) {}

Result<std::unique_ptr<BehaviorTree>> BehaviorTree::Create(std::shared_ptr<const BehaviorScript> script,
                                                           const TreeTaskRegistry& registry) {
  using Created = Result<std::unique_ptr<BehaviorTree>>;
  if (script == nullptr) return Created::Fail("no behaviour script");
  std::vector<std::string> errors;
  for (const std::string& error : registry.Errors()) errors.push_back(fmt::format("{}: {}", script->Name(), error));

  auto tree = std::make_unique<BehaviorTree>(Passkey{}, std::move(script));
  // Read through the tree, because script has been moved from by now.
  const std::vector<BehaviorNode>& nodes = tree->script_->Nodes();
  std::vector<const TreeTaskFunction*> functions;
  std::size_t taskingCount = 0;
  for (const BehaviorNode& node : nodes) {
    if (node.type != BehaviorNodeType::Task) continue;
    const TreeTaskFunction* function = registry.Find(node.task, node.args.size());
    if (function == nullptr) errors.push_back(BindingError(*tree->script_, node, registry));
    // A null is pushed as well, so that positions stay equal to the slots; the second loop looks
    // functions up by slot.
    functions.push_back(function);
    taskingCount += function != nullptr && function->takesTask ? 1 : 0;
  }
  if (!errors.empty()) return Created::Fail(fmt::format("{}", fmt::join(errors, "\n")));
  // Reserved once: handles point into this vector.
  tree->tasks_->reserve(taskingCount);
  for (const BehaviorNode& node : nodes) {
    if (node.type != BehaviorNodeType::Task) continue;
    const TreeTaskFunction& function = *functions[node.slot];
    Binding& binding = tree->bindings_[node.slot];
    binding.call = function.call;
    // The binding's task stays null for such a method, which is how TickTask and TaskOf tell the
    // two sorts apart.
    if (!function.takesTask) continue;
    TreeTask& task = tree->tasks_->emplace_back(node.task);
    // The aliasing constructor: the pointer shares ownership of the whole vector but points at
    // this one element.
    task.SetSelf(std::shared_ptr<TreeTask>(tree->tasks_, &task));
    binding.task = &task;
  }
  return Created::Ok(std::move(tree));
}

BehaviorStatus BehaviorTree::Tick() {
  // A task method that ticks its own tree gets the current status instead of a nested walk.
  if (ticking_) return Status();
  ticking_ = true;
  ++tickCount_;
  const BehaviorStatus status = TickNode(script_->Root());
  ticking_ = false;
  return status;
}

void BehaviorTree::Reset() { Abort(script_->Root()); }

// The status already reads Running while Evaluate is at work, so a nested Tick() on the same tree
// returns Running.
BehaviorStatus BehaviorTree::TickNode(std::size_t index) {
  NodeState& state = states_[index];
  if (state.status != BehaviorStatus::Running) Start(index, state);
  state.status = Evaluate(index, state);
  return state.status;
}

void BehaviorTree::Start(std::size_t index, NodeState& state) {
  const BehaviorNode& node = script_->Nodes()[index];
  state.status = BehaviorStatus::Running;
  state.cursor = 0;
  if (node.type == BehaviorNodeType::Random) {
    // Drawn once per run and kept in the cursor, so a running child is resumed and not swapped for
    // another.
    state.cursor = static_cast<std::uint32_t>(Random::Shared().Range(0, static_cast<int>(node.children.size())));
  }
  // Parallel children read their finished status as "done in this run", so a new run clears it.
  if (node.type == BehaviorNodeType::Parallel || node.type == BehaviorNodeType::Race) {
    for (const std::size_t child : node.children) states_[child].status = BehaviorStatus::Ready;
  }
}

BehaviorStatus BehaviorTree::Evaluate(std::size_t index, NodeState& state) {
  const BehaviorNode& node = script_->Nodes()[index];
  switch (node.type) {
    case BehaviorNodeType::Task: return TickTask(node);
    case BehaviorNodeType::Tree:
    case BehaviorNodeType::Random:
      return TickNode(node.children[node.type == BehaviorNodeType::Random ? state.cursor : 0]);
    case BehaviorNodeType::Sequence:
    case BehaviorNodeType::Selector: {
      // A sequence stops at the first failure, a selector at the first success.
      const BehaviorStatus stop =
          node.type == BehaviorNodeType::Sequence ? BehaviorStatus::Failure : BehaviorStatus::Success;
      // The cursor stays on a running child. With [A, B], once A has succeeded and B is running,
      // the next tick goes straight to B and does not ask A again.
      for (; state.cursor < node.children.size(); ++state.cursor) {
        const BehaviorStatus status = TickNode(node.children[state.cursor]);
        if (status == BehaviorStatus::Running || status == stop) return status;
      }
      return node.type == BehaviorNodeType::Sequence ? BehaviorStatus::Success : BehaviorStatus::Failure;
    }
    case BehaviorNodeType::Parallel:
    case BehaviorNodeType::Race: return TickParallel(node, node.type == BehaviorNodeType::Race);
    case BehaviorNodeType::Not: {
      const BehaviorStatus status = TickNode(node.children[0]);
      if (status == BehaviorStatus::Running) return status;
      return status == BehaviorStatus::Success ? BehaviorStatus::Failure : BehaviorStatus::Success;
    }
    case BehaviorNodeType::Mute:
      // Turns a failure into a success but still waits for a running child.
      return TickNode(node.children[0]) == BehaviorStatus::Running ? BehaviorStatus::Running : BehaviorStatus::Success;
    case BehaviorNodeType::UntilSuccess:
    case BehaviorNodeType::UntilFailure: {
      // The child runs again from the next tick, never twice in one tick, so a loop cannot hang.
      const BehaviorStatus awaited =
          node.type == BehaviorNodeType::UntilSuccess ? BehaviorStatus::Success : BehaviorStatus::Failure;
      return TickNode(node.children[0]) == awaited ? BehaviorStatus::Success : BehaviorStatus::Running;
    }
    case BehaviorNodeType::Repeat: {
      const BehaviorStatus status = TickNode(node.children[0]);
      if (status != BehaviorStatus::Success) return status;
      ++state.cursor;
      // With a count of 3 the first two successes give Running and the third gives Success. A
      // count of -1 fails the first test, so the node runs on until its child fails.
      return node.count > 0 && state.cursor >= static_cast<std::uint32_t>(node.count) ? BehaviorStatus::Success
                                                                                      : BehaviorStatus::Running;
    }
    case BehaviorNodeType::While: {
      // Ticked on each tick, even while the second child is in the middle of a run.
      const BehaviorStatus guard = TickNode(node.children[0]);
      if (guard == BehaviorStatus::Failure) {
        Abort(node.children[1]);
        return BehaviorStatus::Failure;
      }
      // An undecided condition leaves the second child as it is, neither ticked nor aborted.
      if (guard == BehaviorStatus::Running) return BehaviorStatus::Running;
      return TickNode(node.children[1]);
    }
  }
  return BehaviorStatus::Failure;
}

BehaviorStatus BehaviorTree::TickTask(const BehaviorNode& node) {
  const Binding& binding = bindings_[node.slot];
  // Most tasks are plain conditions, asked many times a step; a plain task ends its run as it returns.
  if (binding.task == nullptr) {
    // No argument count is passed along; Create chose the overload by the size of args.
    return binding.call(nullptr, node.args.data()) ? BehaviorStatus::Success : BehaviorStatus::Failure;
  }
  // From here on the result comes from the task's outcome, and the bool the method returns is
  // ignored.
  TreeTask& task = *binding.task;
  if (!task.Running()) {
    task.Begin();
  } else if (const std::optional<BehaviorStatus> outcome = task.TakeOutcome()) {
    // Completed through a kept handle since the last tick: the method is not called again.
    return *outcome;
  }
  (void)binding.call(&task, node.args.data());
  task.EndCall();
  // No outcome yet means the action goes on, and its method is called again on the next tick.
  return task.TakeOutcome().value_or(BehaviorStatus::Running);
}

BehaviorStatus BehaviorTree::TickParallel(const BehaviorNode& node, bool race) {
  // Parallel: all must succeed, the first failure ends it. Race: the first success ends it.
  const BehaviorStatus decisive = race ? BehaviorStatus::Success : BehaviorStatus::Failure;
  const BehaviorStatus settled = race ? BehaviorStatus::Failure : BehaviorStatus::Success;
  bool running = false;
  for (const std::size_t child : node.children) {
    // A settled child sits out the rest of the run. In a race of A and B where A fails, B alone is
    // ticked from then on, and the race fails if B fails too.
    if (states_[child].status == settled) continue;
    const BehaviorStatus status = TickNode(child);
    if (status == decisive) {
      // Stops children still running from earlier ticks or this one; those later in the list are
      // not ticked any more.
      AbortChildren(node);
      return decisive;
    }
    running = running || status == BehaviorStatus::Running;
  }
  return running ? BehaviorStatus::Running : settled;
}

// Going down is needed for a running node alone: a finished one has no running children, as
// parallel, race and while nodes abort theirs before they end.
void BehaviorTree::Abort(std::size_t index) {
  NodeState& state = states_[index];
  if (state.status == BehaviorStatus::Running) {
    const BehaviorNode& node = script_->Nodes()[index];
    if (TreeTask* task = TaskOf(node)) task->Abort();
    AbortChildren(node);
  }
  // Finished nodes become Ready too. Their children may keep old statuses, which Describe hides by
  // stopping at a Ready node.
  state.status = BehaviorStatus::Ready;
}

// Null for other node types and for task methods that do not take a task.
TreeTask* BehaviorTree::TaskOf(const BehaviorNode& node) const {
  return node.type == BehaviorNodeType::Task ? bindings_[node.slot].task : nullptr;
}

void BehaviorTree::AbortChildren(const BehaviorNode& node) {
  for (const std::size_t child : node.children) Abort(child);
}

std::string BehaviorTree::DebugText() const {
  std::string out;
  Describe(script_->Root(), 0, out);
  return out;
}

void BehaviorTree::Describe(std::size_t index, int depth, std::string& out) const {
  const BehaviorStatus status = states_[index].status;
  if (status == BehaviorStatus::Ready) return;
  const BehaviorNode& node = script_->Nodes()[index];
  // Pads an empty string to twice the depth, so a node at depth 2 is indented by four spaces.
  out += fmt::format("{:{}}{} {}", "", depth * 2, node.path, BehaviorStatusName(status));
  if (const TreeTask* task = TaskOf(node); task != nullptr && !task->DebugInfo().empty()) {
    out += fmt::format(" ({})", task->DebugInfo());
  }
  out += '\n';
  for (const std::size_t child : node.children) Describe(child, depth + 1, out);
}

bool BehaviorTree::Inspecting() { return inspecting; }

void BehaviorTree::SetInspecting(bool value) { inspecting = value; }

}  // namespace stage
