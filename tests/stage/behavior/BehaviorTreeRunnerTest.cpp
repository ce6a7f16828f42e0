/*
 * Exercises a component that loads a behavior script and binds its task names to whatever the
 * other components of the same object register. Common and Fighter split the tasks of one unit
 * between them, so the example script binds only when both are present. The tests tick the runner
 * by hand instead of running engine frames, and end the open prepare task through the handle
 * Fighter keeps.
 */
#include "stage/behavior/BehaviorTreeRunner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/behavior/ITreeTaskProvider.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"

namespace stage {
namespace {

// The shared tasks of a unit, as one component offers them.
class Common final : public ComponentOf<Common>, public ITreeTaskProvider {
 public:
  bool attack = true;
  void RegisterTasks(TreeTaskRegistry& registry) override {
    registry.Add("IsAlive", [] { return true; });
    registry.Add("IsAttackCommand", [this] { return attack; });
    // Succeeds at once whatever the duration, so no time has to pass in these tests.
    registry.Add("WaitTime", [](TreeTask& task, float) { task.Succeed(); });
  }
};

// The fight cycle of the same unit, on another component.
class Fighter final : public ComponentOf<Fighter>, public ITreeTaskProvider {
 public:
  std::vector<std::string> calls;
  TreeTaskHandle prepareFightTask;
  void RegisterTasks(TreeTaskRegistry& registry) override {
    registry.Add("FindNearestEnemy", [this] {
      calls.emplace_back("find");
      return true;
    });
    // Keeps the handle and leaves the task running, so the tree waits here until a test completes
    // it.
    registry.Add("PrepareToFight", [this](TreeTask& task) {
      calls.emplace_back("prepare");
      prepareFightTask = task.Handle();
    });
    registry.Add("Fight", [this] { calls.emplace_back("fight"); });
  }
};

class BehaviorTreeRunnerTest : public ::testing::Test {
 protected:
  ScopedVirtualClock clock;
  ScopedLogCapture logs;
  std::unique_ptr<Engine> engine = std::make_unique<Engine>();
};

TEST_F(BehaviorTreeRunnerTest, BindsTheTasksOfEveryComponentOfItsObject) {
  Object& unit = Object::Create("Sword");
  unit.AddComponent<Common>();
  auto& fighter = unit.AddComponent<Fighter>();
  auto& runner = unit.AddComponent<BehaviorTreeRunner>("behavior/Example");

  EXPECT_EQ(runner.Tick(), BehaviorStatus::Running);
  fighter.prepareFightTask.Succeed();
  runner.Tick();
  EXPECT_EQ(fighter.calls, (std::vector<std::string>{"find", "prepare", "fight"}));

  // A copy's tree calls the copy's components.
  Object& copy = Object::Instantiate(unit);
  Fighter& copiedFighter = *copy.GetComponent<Fighter>();
  // The calls vector is a plain field and was copied with its three entries; emptying it leaves
  // only what the copied tree calls.
  copiedFighter.calls.clear();
  copy.GetComponent<BehaviorTreeRunner>()->Tick();
  EXPECT_EQ(copiedFighter.calls, (std::vector<std::string>{"find", "prepare"}));
  EXPECT_EQ(fighter.calls.size(), 3U);
}

TEST_F(BehaviorTreeRunnerTest, AUnitBackInItsPoolStartsItsTreeAfresh) {
  Object& unit = Object::Create("Sword");
  unit.AddComponent<Common>();
  auto& fighter = unit.AddComponent<Fighter>();
  auto& runner = unit.AddComponent<BehaviorTreeRunner>("behavior/Example");
  runner.Tick();
  // Taken by value, because the next call of the prepare task overwrites the field.
  const TreeTaskHandle lastUse = fighter.prepareFightTask;
  ASSERT_TRUE(lastUse.IsRunning());

  unit.EndUse();
  EXPECT_FALSE(lastUse.IsRunning()) << "the run of the last use is over";
  // EndUse left the object inactive, so it is switched on again before its next use.
  unit.SetActive(true);
  fighter.calls.clear();
  runner.Tick();
  EXPECT_EQ(fighter.calls, (std::vector<std::string>{"find", "prepare"}));
}

TEST_F(BehaviorTreeRunnerTest, ScriptErrorsAreLoggedOnceAndTheRunnerStaysIdle) {
  Object& unit = Object::Create("Miner");
  // Fighter is left out, so FindNearestEnemy has no provider and binding the script fails.
  unit.AddComponent<Common>();
  auto& runner = unit.AddComponent<BehaviorTreeRunner>("behavior/Example");

  EXPECT_FALSE(runner.Load());
  EXPECT_EQ(runner.Tick(), BehaviorStatus::Ready);
  EXPECT_EQ(runner.Tick(), BehaviorStatus::Ready);
  // One Load and two ticks met the same failure, yet the message is in the log once.
  EXPECT_EQ(logs.Sink().Count(R"(Fight/sequence[0]/task "FindNearestEnemy": unknown task "FindNearestEnemy")"), 1U);
  EXPECT_EQ(runner.Tree(), nullptr);

  // A new path is tried afresh, and its failure is logged under the name of the object.
  runner.SetScriptPath("behavior/Nowhere");
  EXPECT_EQ(runner.Tick(), BehaviorStatus::Ready);
  EXPECT_TRUE(logs.Sink().Contains("Behavior tree of Miner: "));
}

}  // namespace
}  // namespace stage
