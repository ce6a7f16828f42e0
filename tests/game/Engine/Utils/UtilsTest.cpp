// The small battle helpers: ballistic velocity, the task timer and the map helpers.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "Engine/Utils/Dictionary.h"
#include "Engine/Utils/PhysicsUtils.h"
#include "Engine/Utils/TaskExtensions.h"
#include "stage/behavior/BehaviorTree.h"
#include "stage/behavior/TreeTaskRegistry.h"

namespace Engine::Utils {
namespace {

TEST(PhysicsUtilsTest, LaunchVelocityReachesTheTargetUnderGravity) {
  // Covering 10 units in 2 s needs x = 10 / 2 = 5. Ending at the same height needs 0 = 2y - 0.5 *
  // 10 * 2 * 2, so y = 10.
  const stage::Vector2 v = PhysicsUtils::CalculateVelocity({0.0F, 0.0F}, {10.0F, 0.0F}, 2.0F, {0.0F, -10.0F});
  EXPECT_FLOAT_EQ(v.x, 5.0F);
  EXPECT_FLOAT_EQ(v.y, 10.0F);
  const stage::Vector2 none = PhysicsUtils::CalculateVelocity({0.0F, 0.0F}, {10.0F, 0.0F}, 0.0F, {0.0F, -10.0F});
  EXPECT_EQ(none, (stage::Vector2{0.0F, 0.0F})) << "no time, no velocity (never a division by zero)";
}

TEST(TaskExtensionsTest, TheTimerCountsStepsOfARunAndStartsAgainWithTheNextRun) {
  constexpr float kStep = 0.5F;
  std::vector<float> elapsed;
  stage::TreeTaskRegistry registry;
  registry.Add("WaitTime", [&](stage::TreeTask& task, float seconds) {
    TaskExtensions::Step(task, kStep);
    elapsed.push_back(TaskExtensions::GetElapsedTime(task));
    TaskExtensions::FormatDebugInfo(task, seconds);
    // The argument in the script below is 1, so the first tick (0.5) leaves the task running and
    // the second (1.0) ends the run; the third tick opens a new run at 0.5.
    if (elapsed.back() >= seconds) task.Succeed();
  });
  auto script = stage::BehaviorScript::Parse(R"({"trees": {"Root": {"task": "WaitTime", "args": [1]}}})", "wait");
  auto tree = stage::BehaviorTree::Create(script.Value(), registry);
  ASSERT_TRUE(tree);
  // Inspecting is a static switch shared by all trees, so it is turned off again below, before
  // other tests can see it.
  stage::BehaviorTree::SetInspecting(true);
  tree.Value()->Tick();
  // At this point 0.5 s of 1 s has passed, so elapsed and remaining time are equal and the text
  // fits either.
  EXPECT_NE(tree.Value()->DebugText().find("t-0.500"), std::string::npos) << tree.Value()->DebugText();
  tree.Value()->Tick();
  tree.Value()->Tick();
  stage::BehaviorTree::SetInspecting(false);
  // The first tick of a run starts from zero and counts its own step (a wait of one step ends on
  // the first tick).
  EXPECT_EQ(elapsed, (std::vector<float>{0.5F, 1.0F, 0.5F}));
}

TEST(DictionaryTest, FindDefaultsInsertReplacesIncreaseAccumulates) {
  std::map<std::string, float> stats;
  EXPECT_EQ(Dictionary::Find(stats, "damage"), 0.0F);
  Dictionary::Insert(stats, "damage", 2.0F);
  Dictionary::Insert(stats, "damage", 3.0F);
  EXPECT_EQ(Dictionary::Find(stats, "damage"), 3.0F);
  EXPECT_EQ(Dictionary::Increase(stats, "damage", 1.5F), 4.5F);
  // An absent key counts as zero, so the first increase gives 0 + 2 = 2.
  EXPECT_EQ(Dictionary::Increase(stats, "speed", 2.0F), 2.0F);
}

}  // namespace
}  // namespace Engine::Utils
