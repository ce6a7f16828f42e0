/*
 * Checks a unit's answers about its army's order and the length of its wait task, with one control
 * manager per army. Order tests call the unit's methods directly, passing one shared task object.
 * Wait tests write a one-task script into a temporary directory, attach a runner to a new unit and
 * step the world until the tree succeeds, so they measure whole ticks.
 */
#include "Engine/Behavior/CommonBehavior.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "Engine/Components/HasBehavior.h"
#include "Varnhold/Manager/Battle/DefaultControlManager.h"
#include "game/Engine/WorldFixture.h"
#include "stage/base/Random.h"
#include "stage/behavior/BehaviorTreeRunner.h"
#include "stage/behavior/TreeTask.h"
#include "stage/res/Resources.h"

namespace Engine::testing {
namespace {

using Entities::FactionType;
using Manager::ControlCommand;

class CommonBehaviorTest : public WorldTest {
 protected:
  // The resource root has to point at the temporary directory before a unit is given a script,
  // because script paths are relative to it.
  CommonBehaviorTest() {
    world_->SetControlManager(ally_);
    world_->SetEnemyControlManager(enemy_);
    std::filesystem::create_directories(root_ / "behavior");
    stage::Resources::SetRoot(root_);
  }
  // The root is reset first, so resources no longer point at the directory when it is deleted.
  ~CommonBehaviorTest() override {
    stage::Resources::SetRoot({});
    std::filesystem::remove_all(root_);
  }

  // `hostFirst`: the tree's host is added before the shared tasks (else after them).
  Behavior::CommonBehavior& Unit(FactionType side, const std::string& script = {}, bool hostFirst = true) {
    // The world gets the sword last, once the runner, host and shared tasks are all on its object.
    // Without a script there is no runner, which is enough for tests that call the tasks directly.
    Sword& sword = Make<Sword>("Unit", side);
    stage::Object& object = sword.GetObject();
    if (!script.empty()) object.AddComponent<stage::BehaviorTreeRunner>(script);
    if (hostFirst) object.AddComponent<Components::HasBehavior>();
    auto& common = object.AddComponent<Behavior::CommonBehavior>();
    if (!hostFirst) object.AddComponent<Components::HasBehavior>();
    world_->AddEntity(sword);
    return common;
  }

  // A script whose root is one task, at a path of its own (scripts are shared by path).
  std::string Script(const std::string& name, const std::string& root) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a runner can read it. The returned path leaves out the extension: name "Wait0" writes
    // behavior/Wait0.json and returns "behavior/Wait0".
    std::ofstream(root_ / "behavior" / (name + ".json")) << R"({"trees": {"Root": )" << root << "}}";
    return "behavior/" + name;
  }

  // The tick of the runner's first run on which the tree finishes; 0 when it runs past `limit`.
  int TicksUntilDone(Behavior::CommonBehavior& unit, int limit = 200) {
    auto& runner = *unit.GetObject().GetComponent<stage::BehaviorTreeRunner>();
    // Counting starts at 1, so 0 is free to mean that the limit was reached. The count belongs to
    // this call, so a second call on the same unit measures its next run.
    for (int tick = 1; tick <= limit; ++tick) {
      world_->Step(kStep);
      // The runner may have no tree yet, hence the null check before the status is read.
      if (runner.Tree() != nullptr && runner.Tree()->Status() == stage::BehaviorStatus::Success) return tick;
    }
    return 0;
  }

  // The process id keeps test processes that run at the same time out of each other's directory.
  std::filesystem::path root_ =
      std::filesystem::temp_directory_path() / ("varnhold-common-" + std::to_string(::getpid()));
  std::shared_ptr<Varnhold::Manager::DefaultControlManager> ally_ =
      std::make_shared<Varnhold::Manager::DefaultControlManager>();
  std::shared_ptr<Varnhold::Manager::DefaultControlManager> enemy_ =
      std::make_shared<Varnhold::Manager::DefaultControlManager>();
  // Must stay declared before `task_`, which is built from it: members are initialised in
  // declaration order.
  std::string name_ = "task";
  stage::TreeTask task_{name_};
};

TEST_F(CommonBehaviorTest, ASpecialUnitAlwaysDefends) {
  Behavior::CommonBehavior& unit = Unit(FactionType::Ally);
  // The flag outranks the army's order: all three commands below give the same answers.
  unit.Entity()->SetIsSpecial(true);
  for (ControlCommand command : {ControlCommand::Retreat, ControlCommand::Defense, ControlCommand::Attack}) {
    ally_->SetCommand(command);
    EXPECT_FALSE(unit.IsAttackCommand(task_));
    EXPECT_FALSE(unit.IsRetreatCommand(task_));
    EXPECT_TRUE(unit.IsDefenseCommand(task_));
  }
}

TEST_F(CommonBehaviorTest, EachSideReadsItsOwnArmysOrder) {
  Behavior::CommonBehavior& ally = Unit(FactionType::Ally);
  Behavior::CommonBehavior& enemy = Unit(FactionType::Enemy);
  ally_->SetCommand(ControlCommand::Attack);
  enemy_->SetCommand(ControlCommand::Retreat);
  EXPECT_TRUE(ally.IsAttackCommand(task_));
  EXPECT_TRUE(ally.GetAttackCommand());
  EXPECT_FALSE(enemy.IsAttackCommand(task_));
  EXPECT_TRUE(enemy.IsRetreatCommand(task_));
  EXPECT_TRUE(enemy.GetIsRetreat());
}

TEST_F(CommonBehaviorTest, TowerCommandsAreTheOrderInverted) {
  Behavior::CommonBehavior& unit = Unit(FactionType::Ally);
  for (ControlCommand command : {ControlCommand::Retreat, ControlCommand::Defense, ControlCommand::Attack}) {
    ally_->SetCommand(command);
    // Under Retreat the tower is told to defend and not to retreat; under Defense or Attack it is
    // the other way round.
    EXPECT_EQ(unit.IsTowerDefenseCommand(), unit.IsRetreatCommand(task_));
    EXPECT_NE(unit.IsTowerRetreatCommand(), unit.IsTowerDefenseCommand());
  }
}

TEST_F(CommonBehaviorTest, CommandTasksShowTheOrderWhileInspecting) {
  Behavior::CommonBehavior& unit = Unit(FactionType::Ally);
  // Inspecting is a static switch shared by all trees, so it is turned off again before the check.
  // The task leaves its text even when it answers false: asked about Attack, it shows the actual
  // order, Retreat.
  stage::BehaviorTree::SetInspecting(true);
  ally_->SetCommand(ControlCommand::Retreat);
  EXPECT_FALSE(unit.IsAttackCommand(task_));
  stage::BehaviorTree::SetInspecting(false);
  EXPECT_EQ(task_.DebugInfo(), "Retreat");
}

TEST_F(CommonBehaviorTest, WaitsCountTicksOfTheTreeInSinglePrecision) {
  struct Case {
    const char* name;
    const char* root;
    int tick;
  };
  // Half a second ends on tick 30, but a full second needs 61 and not 60, because the
  // single-precision sum is still just short of 1 after 60 steps. A wait of 0 still takes the one
  // tick that runs it, and equal bounds act like a single value.
  const Case cases[] = {
      {"Wait0", R"({"task": "WaitTime", "args": [0]})", 1},
      {"WaitHalf", R"({"task": "WaitTime", "args": [0.5]})", 30},
      {"WaitOne", R"({"task": "WaitTime", "args": [1]})", 61},
      {"WaitOneToOne", R"({"task": "WaitTime", "args": [1, 1]})", 61},
  };
  for (const Case& c : cases) {
    // The order in which host and tasks are added must not shift the count by a tick.
    for (const bool hostFirst : {true, false}) {
      Behavior::CommonBehavior& unit = Unit(FactionType::Ally, Script(c.name, c.root), hostFirst);
      EXPECT_EQ(TicksUntilDone(unit), c.tick) << c.name << (hostFirst ? "" : ", host added after the tasks");
    }
  }
}

TEST_F(CommonBehaviorTest, AWaitRunAgainCountsFromZero) {
  Behavior::CommonBehavior& unit = Unit(FactionType::Ally, Script("WaitAgain", R"({"task": "WaitTime", "args": [0.5]})"));
  EXPECT_EQ(TicksUntilDone(unit), 30);
  // The finished root starts a new run on the next tick.
  EXPECT_EQ(TicksUntilDone(unit), 30);
}

TEST_F(CommonBehaviorTest, ARandomWaitEndsBetweenItsBounds) {
  // The fixed seed makes the drawn length repeatable. The limits below are the tick counts of the
  // fixed waits of 0.5 and 1.
  stage::ScopedRandom random(7);
  Behavior::CommonBehavior& unit =
      Unit(FactionType::Ally, Script("WaitRange", R"({"task": "WaitTime", "args": [0.5, 1]})"));
  const int tick = TicksUntilDone(unit);
  EXPECT_GE(tick, 30);
  EXPECT_LE(tick, 61);
}

TEST_F(CommonBehaviorTest, ADeadUnitIsNotAlive) {
  Behavior::CommonBehavior& unit = Unit(FactionType::Ally);
  EXPECT_TRUE(unit.IsAlive());
  unit.Entity()->KillMe();
  EXPECT_FALSE(unit.IsAlive());
}

}  // namespace
}  // namespace Engine::testing
