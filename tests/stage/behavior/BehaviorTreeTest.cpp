/*
 * Builds small trees from JSON text and a registry of named tasks, then ticks them and compares
 * the status, the calls made and the handles kept. Parsing checks the shape of a script, creating
 * a tree resolves its task names, and ticking runs it, so errors are tested at the stage that
 * finds them. A task that stays open is called again on each tick until it, or a kept handle, ends
 * the run. The Probe tasks record these calls for the fixture's tests.
 */
#include "stage/behavior/BehaviorTree.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stage/base/Random.h"

namespace stage {
namespace {

// ASSERT macros need a function returning void, so a failed parse is recorded with EXPECT and
// answered with null.
std::shared_ptr<const BehaviorScript> ParseOrDie(const std::string& text) {
  auto script = BehaviorScript::Parse(text, "test");
  EXPECT_TRUE(script) << script.Error();
  return script ? script.Value() : nullptr;
}

// Task names are resolved here, so the registry must already hold every task the script mentions.
// The finished tree is moved out of the result and belongs to the caller.
std::unique_ptr<BehaviorTree> Build(const std::string& text, const TreeTaskRegistry& registry) {
  auto tree = BehaviorTree::Create(ParseOrDie(text), registry);
  EXPECT_TRUE(tree) << tree.Error();
  return tree ? std::move(tree).Value() : nullptr;
}

// A scripted task: records every call and ends the run the way the test says.
struct Probe {
  int calls = 0;
  // One entry per call: true for the call that opens a run, false for the repeats within it.
  std::vector<bool> starting;
  int succeedOnCall = 0;  // 0: never, the run stays open
  TreeTaskHandle kept;

  void operator()(TreeTask& task) {
    ++calls;
    starting.push_back(task.IsStarting());
    // Overwritten by each call, so a test that needs an older run copies the handle before the
    // next one starts.
    kept = task.Handle();
    // The count goes on across runs: with 3, calls 3, 6 and 9 end a run, not just the third.
    if (succeedOnCall != 0 && calls % succeedOnCall == 0) task.Succeed();
  }
};

class BehaviorFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    // The lambda forwards to the member, so the calls are counted in the fixture's own probe,
    // where the tests read them.
    registry.Add("Walk", [this](TreeTask& task) { walk(task); });
    registry.Add("Shoot", [this](TreeTask& task) { shoot(task); });
    registry.Add("CanSee", [this] { return canSee; });
    // Returns nothing and takes no TreeTask, so it counts as a success as soon as it returns.
    registry.Add("Log", [this](float value) { logged.push_back(value); });
  }

  TreeTaskRegistry registry;
  Probe walk;
  Probe shoot;
  bool canSee = true;
  std::vector<float> logged;
};

// Walk ends on its third call, so ticks 1 and 2 are Running; tick 3 finishes Walk and goes on to
// Log within the same tick.
TEST_F(BehaviorFixture, RunningActionIsCalledAgainOnEveryTick) {
  walk.succeedOnCall = 3;
  auto tree = Build(R"({"trees": {"Root": {"sequence": [{"task": "Walk"}, {"task": "Log", "args": [7]}]}}})", registry);

  EXPECT_EQ(tree->Tick(), BehaviorStatus::Running);
  EXPECT_EQ(tree->Tick(), BehaviorStatus::Running);
  EXPECT_TRUE(logged.empty());
  EXPECT_EQ(tree->Tick(), BehaviorStatus::Success);
  EXPECT_EQ(walk.calls, 3);
  EXPECT_EQ(walk.starting, (std::vector<bool>{true, false, false}));
  EXPECT_EQ(logged, std::vector<float>{7.0F});

  // A finished root starts a new run on the next tick.
  tree->Tick();
  EXPECT_EQ(walk.starting.back(), true);
}

TEST_F(BehaviorFixture, KeptHandleCompletesTheRunWithoutAnotherCall) {
  auto tree = Build(R"({"trees": {"Root": {"sequence": [{"task": "Walk"}, {"task": "Log", "args": [1]}]}}})", registry);
  tree->Tick();
  tree->Tick();
  ASSERT_EQ(walk.calls, 2);
  const TreeTaskHandle handle = walk.kept;
  ASSERT_TRUE(handle.IsRunning());

  // An arrival callback, outside any tick.
  handle.Succeed();
  // The handle closes at once, but the sequence moves on only at the next tick, which takes the
  // outcome without calling Walk a third time.
  EXPECT_FALSE(handle.IsRunning());
  EXPECT_EQ(tree->Tick(), BehaviorStatus::Success);
  EXPECT_EQ(walk.calls, 2);
  EXPECT_EQ(logged.size(), 1U);
}

TEST_F(BehaviorFixture, ExternalFailureFailsTheSequence) {
  auto tree = Build(R"({"trees": {"Root": {"sequence": [{"task": "Walk"}, {"task": "Log", "args": [1]}]}}})", registry);
  tree->Tick();
  // The failure arrives between ticks; the sequence reports it on the next one and does not reach
  // Log.
  walk.kept.Fail();
  walk.kept.Succeed();  // the first outcome wins
  EXPECT_EQ(tree->Tick(), BehaviorStatus::Failure);
  EXPECT_TRUE(logged.empty());
}

TEST_F(BehaviorFixture, StaleHandlesAreIgnored) {
  auto tree = Build(R"({"trees": {"Root": {"while": [{"task": "CanSee"}, {"task": "Walk"}]}}})", registry);
  tree->Tick();
  // A copy, since the next run of Walk puts its own handle into the probe.
  const TreeTaskHandle firstRun = walk.kept;

  // Aborted by its guard: completing it now must not leak into the next run.
  canSee = false;
  EXPECT_EQ(tree->Tick(), BehaviorStatus::Failure);
  firstRun.Succeed();
  canSee = true;
  EXPECT_EQ(tree->Tick(), BehaviorStatus::Running);
  EXPECT_EQ(walk.starting.back(), true);
  // This second tick is the real check: had the late success leaked into the new run, Walk would
  // have ended here instead of staying open.
  EXPECT_EQ(tree->Tick(), BehaviorStatus::Running);
  EXPECT_FALSE(firstRun.IsRunning());
  EXPECT_TRUE(walk.kept.IsRunning());

  // Finished, then completed again; then the tree itself goes away.
  const TreeTaskHandle secondRun = walk.kept;
  secondRun.Succeed();
  EXPECT_EQ(tree->Tick(), BehaviorStatus::Success);
  // The run has already been reported as a success, so this failure is dropped and the next tick
  // opens a fresh run.
  secondRun.Fail();
  EXPECT_EQ(tree->Tick(), BehaviorStatus::Running);
  const TreeTaskHandle orphan = walk.kept;
  // A handle may outlive its tree: ending the orphan does nothing, and it reports that it is not
  // running, just like a default-constructed one.
  tree.reset();
  orphan.Succeed();
  EXPECT_FALSE(orphan.IsRunning());
  EXPECT_FALSE(TreeTaskHandle().IsRunning());
}

TEST_F(BehaviorFixture, GuardIsReevaluatedEachTickAndAbortsTheBranch) {
  auto tree = Build(R"({"trees": {"Root": {"selector": [
      {"while": [{"task": "CanSee"}, {"sequence": [{"task": "Walk"}, {"task": "Shoot"}]}]},
      {"task": "Log", "args": [2]}]}}})",
                    registry);
  // Walk ends on every call, so tick 1 passes it and starts Shoot, and tick 2 calls Shoot again:
  // two calls in all.
  walk.succeedOnCall = 1;
  tree->Tick();
  tree->Tick();
  ASSERT_EQ(shoot.calls, 2);
  ASSERT_TRUE(shoot.kept.IsRunning());

  canSee = false;
  // The guard is asked before the open Shoot. It fails, Shoot is aborted without another call, and
  // the selector falls through to Log in the same tick.
  EXPECT_EQ(tree->Tick(), BehaviorStatus::Success);
  EXPECT_EQ(shoot.calls, 2);
  EXPECT_FALSE(shoot.kept.IsRunning());
  EXPECT_EQ(logged, std::vector<float>{2.0F});
  EXPECT_NE(tree->DebugText().find("Log"), std::string::npos);

  canSee = true;
  tree->Tick();
  // The aborted sequence does not resume at Shoot: it begins again with Walk and opens a new run
  // of each task.
  EXPECT_EQ(walk.starting.back(), true);
  EXPECT_EQ(shoot.starting.back(), true);
}

TEST(BehaviorTreeBinding, ParametersPickTheOverloadByCount) {
  struct Unit {
    std::vector<std::string> seen;
    bool Ready(int slot) {
      seen.push_back("Ready " + std::to_string(slot));
      return slot > 0;
    }
  } unit;
  TreeTaskRegistry registry;
  // The leading TreeTask does not count as a script parameter, so this overload takes one and the
  // next takes two.
  registry.Add("Wait", [&unit](TreeTask& task, float seconds) {
    unit.seen.push_back("Wait " + std::to_string(seconds));
    task.Succeed();
  });
  registry.Add("Wait", [&unit](TreeTask& task, float low, double high) {
    unit.seen.push_back("Wait " + std::to_string(low) + ".." + std::to_string(high));
    task.Succeed();
  });
  // Binds a member function to an object held by pointer, so the unit has to outlive the trees
  // built from this registry.
  registry.Add("Ready", &unit, &Unit::Ready);
  auto tree = Build(R"({"trees": {"Root": {"sequence": [
      {"task": "Wait", "args": [1.5]}, {"task": "Wait", "args": [1, 2]}, {"task": "Ready", "args": [3.9]},
      {"task": "Ready", "args": [0]}]}}})",
                    registry);

  EXPECT_EQ(tree->Tick(), BehaviorStatus::Failure);
  // Script numbers are converted to the type of the parameter: 3.9 reaches the int slot as 3. Slot
  // 3 returns true and lets the sequence go on; slot 0 returns false and fails it.
  EXPECT_EQ(unit.seen, (std::vector<std::string>{"Wait 1.500000", "Wait 1.000000..2.000000", "Ready 3", "Ready 0"}));
}

TEST(BehaviorTreeBinding, UnknownTasksAreReportedAtLoadWithScriptAndNode) {
  TreeTaskRegistry registry;
  registry.Add("IsAlive", [] { return true; });
  registry.Add("WaitTime", [](float) {});
  registry.Add("WaitTime", [](float, float) {});
  // The second entry with the same name and parameter count is not refused here; it surfaces as an
  // error when a tree is created. The two WaitTime entries differ in count and are both valid.
  registry.Add("IsAlive", [] { return false; });
  auto script = BehaviorScript::Parse(R"({"trees": {"Root": {"sequence": [
      {"task": "IsAlive"}, {"task": "Fite"}, {"task": "WaitTime", "args": [1, 2, 3]}]}}})",
                                      "behavior/Soldier");
  ASSERT_TRUE(script);
  auto tree = BehaviorTree::Create(script.Value(), registry);

  ASSERT_FALSE(tree);
  // Child positions count from zero, so the misspelt second node is sequence[1]. The one error
  // text gathers all three problems, which spares a script writer from finding them one load at a
  // time.
  EXPECT_NE(tree.Error().find(R"(behavior/Soldier: Root/sequence[1]/task "Fite": unknown task "Fite")"),
            std::string::npos)
      << tree.Error();
  EXPECT_NE(tree.Error().find(R"(task "WaitTime" takes 1 or 2 parameter(s), not 3)"), std::string::npos);
  EXPECT_NE(tree.Error().find(R"(task "IsAlive" with 0 parameter(s) is registered twice)"), std::string::npos);
}

TEST_F(BehaviorFixture, EachUseOfANamedTreeRunsOnItsOwn) {
  auto tree = Build(R"({"trees": {"Root": {"parallel": [{"tree": "Step"}, {"tree": "Step"}]},
                                  "Step": {"sequence": [{"task": "Walk"}, {"task": "Log", "args": [1]}]}}})",
                    registry);
  tree->Tick();
  EXPECT_EQ(walk.starting, (std::vector<bool>{true, true})) << "two runs of Walk, one per use";
  // Both uses write to the same probe, so this is the run of the use called last in the tick.
  const TreeTaskHandle first = walk.kept;
  tree->Tick();
  // The handle dates from the first call of its run and still ends that run after a further tick.
  // The other use stays open, which is why Log is reached once.
  first.Succeed();
  tree->Tick();
  EXPECT_EQ(logged, std::vector<float>{1.0F}) << "only the use whose walk ended goes on";
}

TEST(BehaviorScriptParse, MalformedScriptsNameTheProblem) {
  struct Case {
    const char* text;
    const char* error;
  };
  // Each row pairs a broken script with a fragment its error must contain. B and C form a cycle
  // that Root never reaches, and it is still reported. The last row is cut-off JSON, where only
  // the source name is expected.
  const Case cases[] = {
      {R"({"trees": {"Main": {"task": "A"}}})", R"(no tree named "Root")"},
      {R"({"trees": {"Root": {"sequense": [{"task": "A"}]}}})", R"(Root: unknown node kind "sequense")"},
      {R"({"trees": {"Root": {"task": "A", "not": {"task": "B"}}}})", "one node kind per object"},
      {R"({"trees": {"Root": {"task": "A", "args": ["x"]}}})", "array of numbers"},
      {R"({"trees": {"Root": {"tree": "Fight"}}})", R"(unknown tree "Fight")"},
      {R"({"trees": {"Root": {"tree": "A"}, "A": {"not": {"tree": "Root"}}}})", "cycle"},
      {R"({"trees": {"Root": {"task": "A"}, "B": {"tree": "C"}, "C": {"tree": "B"}}})", "cycle"},
      {R"({"trees": {"Root": {"while": [{"task": "A"}]}}})", "Root/while: needs [condition, node]"},
      {R"({"trees": {"Root": {"repeat": {"task": "A"}, "count": 0}}})", "\"count\" must be"},
      {R"({"trees": {"Root": {"sequence": []}}})", "at least one node"},
      {R"({"trees": )", "test: "},
  };
  for (const Case& c : cases) {
    auto script = BehaviorScript::Parse(c.text, "test");
    // Stops at the first script that parses, because the next line reads an error that exists only
    // after a failure.
    ASSERT_FALSE(script) << c.text;
    EXPECT_NE(script.Error().find(c.error), std::string::npos) << c.text << "\n -> " << script.Error();
  }
}

TEST(BehaviorTreeNodes, CompositesAndDecoratorsFinishAsDocumented) {
  struct Case {
    const char* node;
    // The tree is ticked this many times and only the status of the last tick is compared. Two
    // rows for the same node show it before and after it finishes: repeating Done three times
    // takes one tick per turn, so it is Running after 2 and Success after 3.
    int ticks;
    BehaviorStatus expected;
  };
  // Done succeeds at once, Never stays running, No fails at once.
  const Case cases[] = {
      {R"({"parallel": [{"task": "Done"}, {"task": "Done"}]})", 1, BehaviorStatus::Success},
      {R"({"parallel": [{"task": "Done"}, {"task": "Never"}]})", 3, BehaviorStatus::Running},
      {R"({"parallel": [{"task": "Never"}, {"task": "No"}]})", 1, BehaviorStatus::Failure},
      {R"({"race": [{"task": "Never"}, {"task": "Done"}]})", 1, BehaviorStatus::Success},
      {R"({"race": [{"task": "No"}, {"task": "No"}]})", 1, BehaviorStatus::Failure},
      {R"({"fallback": [{"task": "No"}, {"task": "Done"}]})", 1, BehaviorStatus::Success},
      {R"({"not": {"task": "No"}})", 1, BehaviorStatus::Success},
      {R"({"mute": {"task": "No"}})", 1, BehaviorStatus::Success},
      {R"({"repeat": {"task": "Done"}, "count": 3})", 2, BehaviorStatus::Running},
      {R"({"repeat": {"task": "Done"}, "count": 3})", 3, BehaviorStatus::Success},
      {R"({"repeat": {"task": "No"}})", 1, BehaviorStatus::Failure},
      {R"({"untilFailure": {"task": "Done"}})", 5, BehaviorStatus::Running},
      {R"({"untilSuccess": {"task": "No"}})", 5, BehaviorStatus::Running},
      {R"({"untilFailure": {"task": "No"}})", 1, BehaviorStatus::Success},
  };
  TreeTaskRegistry registry;
  registry.Add("Done", [] { return true; });
  registry.Add("No", [] { return false; });
  // Taking the TreeTask and doing nothing with it is what keeps the run open; a void task without
  // that parameter would finish at once.
  registry.Add("Never", [](TreeTask&) {});
  for (const Case& c : cases) {
    // Each row gets a new tree, so no open run carries over. The node text is wrapped as the Root
    // of a complete script.
    auto tree = Build(std::string(R"({"trees": {"Root": )") + c.node + "}}", registry);
    BehaviorStatus status = BehaviorStatus::Ready;
    for (int i = 0; i < c.ticks; ++i) status = tree->Tick();
    EXPECT_EQ(status, c.expected) << c.node << " after " << c.ticks;
  }
}

TEST(BehaviorTreeNodes, RandomPicksFromTheSharedSource) {
  // The fixed seed makes the picks the same on every run of the test, and it must be in place
  // before the first tick.
  const ScopedRandom seeded(7);
  std::vector<int> picks;
  TreeTaskRegistry registry;
  for (int i = 0; i < 3; ++i) {
    // The index is captured by value because each task has to keep its own number, while the list
    // is shared by reference.
    registry.Add("Pick" + std::to_string(i), [&picks, i] {
      picks.push_back(i);
      return true;
    });
  }
  auto tree =
      Build(R"({"trees": {"Root": {"random": [{"task": "Pick0"}, {"task": "Pick1"}, {"task": "Pick2"}]}}})", registry);
  // Each task succeeds at once, so a tick is one complete run with one pick: 30 ticks, 30 entries.
  for (int i = 0; i < 30; ++i) tree->Tick();
  ASSERT_EQ(picks.size(), 30U);
  // Asks only that each child is picked at least once, not that the picks are evenly spread.
  for (int i = 0; i < 3; ++i) EXPECT_NE(std::count(picks.begin(), picks.end(), i), 0) << i;
}

// What WaitTime keeps between the ticks of a run; the task reaches it through its TreeTask instead
// of capturing it.
struct TaskData {
  float ElapsedTime = 0.0F;
};

TEST(BehaviorTreeNodes, TaskDataTimesARunAcrossTicks) {
  // One sixtieth of a second: thirty of these steps reach the 0.5 the script asks for.
  constexpr float kStep = 0.016666668F;
  TreeTaskRegistry registry;
  registry.Add("WaitTime", [](TreeTask& task, float seconds) {
    TaskData& data = task.Data<TaskData>();
    // The task resets its own data when a run opens, so the time of an earlier run cannot shorten
    // the next one.
    if (task.IsStarting()) data.ElapsedTime = 0.0F;
    // Added before the comparison, so the opening call already counts as one step.
    data.ElapsedTime += kStep;
    if (BehaviorTree::Inspecting()) task.SetDebugInfo("t-" + std::to_string(seconds - data.ElapsedTime));
    if (seconds <= data.ElapsedTime) task.Succeed();
  });
  auto tree = Build(R"({"trees": {"Root": {"task": "WaitTime", "args": [0.5]}}})", registry);
  // The flag is static and holds for all trees, so it is switched off again at the end of the
  // test.
  BehaviorTree::SetInspecting(true);
  // Starts at 1 because the loop counts only the Running ticks, and the tick that ends the run has
  // to be included.
  int ticks = 1;
  while (tree->Tick() == BehaviorStatus::Running) ++ticks;
  EXPECT_EQ(ticks, 30);
  // Opens a new run, so the debug text below is read while the task is waiting and shows the time
  // it has left.
  EXPECT_EQ(tree->Tick(), BehaviorStatus::Running);
  EXPECT_NE(tree->DebugText().find("(t-"), std::string::npos) << tree->DebugText();
  BehaviorTree::SetInspecting(false);
}

TEST(BehaviorScriptLoad, ExampleScriptLoadsFromAssetsAndRuns) {
  auto script = BehaviorScript::Load("behavior/Example");
  ASSERT_TRUE(script) << script.Error();
  auto again = BehaviorScript::Load("behavior/Example");
  ASSERT_TRUE(again);
  // Compares the shared pointers: loading the same path twice gives the same script object, not an
  // equal copy.
  EXPECT_EQ(script.Value(), again.Value());

  bool attack = true;
  std::vector<std::string> calls;
  TreeTaskHandle approach;
  TreeTaskRegistry registry;
  registry.Add("IsAlive", [] { return true; });
  registry.Add("IsAttackCommand", [&attack] { return attack; });
  registry.Add("FindNearestEnemy", [&calls] {
    calls.emplace_back("find");
    return true;
  });
  // Stays open after the first tick; completing the kept handle lets the second tick go on to
  // Fight.
  registry.Add("PrepareToFight", [&](TreeTask& task) {
    calls.emplace_back("prepare");
    approach = task.Handle();
  });
  registry.Add("Fight", [&calls] { calls.emplace_back("fight"); });
  registry.Add("WaitTime", [](TreeTask& task, float) { task.Succeed(); });
  auto tree = BehaviorTree::Create(script.Value(), registry);
  ASSERT_TRUE(tree) << tree.Error();

  tree.Value()->Tick();
  approach.Succeed();
  tree.Value()->Tick();
  EXPECT_EQ(calls, (std::vector<std::string>{"find", "prepare", "fight"}));
  attack = false;
  EXPECT_EQ(tree.Value()->Tick(), BehaviorStatus::Success);
  // A path without a script gives a failed result that can be tested like a parse error.
  EXPECT_FALSE(BehaviorScript::Load("behavior/Missing"));
}

}  // namespace
}  // namespace stage
