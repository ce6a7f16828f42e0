// Every tree script a battle template runs binds to that template's components: each task the
// script calls is a task of one of them, and none is offered twice.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "Content/Battle/BattleTemplates.h"
#include "Content/Battle/EnemyControlTemplates.h"
#include "game/Engine/WorldFixture.h"
#include "stage/behavior/BehaviorTreeRunner.h"
#include "stage/core/Templates.h"
#include "stage/res/Resources.h"

namespace Content {
namespace {

class BehaviorScriptsTest : public Engine::testing::WorldTest {
 protected:
  BehaviorScriptsTest() { RegisterBattleTemplates(); }
};

// Every battle template that carries a tree: the unit templates and the opponents.
std::vector<std::string> TemplatesWithTrees() {
  std::vector<std::string> paths = {kEnemyControlDualTemplate, kEnemyControlDefenseTemplate};
  for (const auto& [kind, path] : Varnhold::Manager::PrefabManager::entityPath) {
    const stage::Object* prototype = stage::Templates::Contains(path) ? stage::Templates::Load(path) : nullptr;
    if (prototype != nullptr && prototype->GetComponent<stage::BehaviorTreeRunner>() != nullptr) {
      paths.emplace_back(path);
    }
  }
  return paths;
}

TEST_F(BehaviorScriptsTest, EachTemplatesScriptBindsToItsOwnTasks) {
  std::set<std::string> bound;
  for (const std::string& path : TemplatesWithTrees()) {
    stage::Handle<stage::Object> object = stage::Templates::Instantiate(path);
    ASSERT_TRUE(object) << path;
    auto& runner = *object->GetComponent<stage::BehaviorTreeRunner>();
    const std::string& script = runner.ScriptPath();
    // A unit whose script has not been written yet is not bound: its tree stays idle.
    if (!stage::Resources::LoadText(script)) continue;
    log_.Sink().Clear();
    EXPECT_TRUE(runner.Load()) << path << " with " << script;
    for (const stage::LogRecord& record : log_.Sink().Records()) ADD_FAILURE() << path << ": " << record.text;
    bound.insert(script);
  }
  for (const char* script : {"behavior/EnemyControlDual", "behavior/EnemyControlDefense", "behavior/Soldier",
                             "behavior/Ranged", "behavior/Healer", "behavior/Boss", "behavior/Miner",
                             "behavior/ArcherTower"}) {
    EXPECT_TRUE(bound.contains(script)) << script;
  }
}

}  // namespace
}  // namespace Content
