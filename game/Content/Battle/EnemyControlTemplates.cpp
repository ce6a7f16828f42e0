#include "Content/Battle/EnemyControlTemplates.h"

#include "Engine/Behavior/CommonBehavior.h"
#include "Engine/Components/HasBehavior.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/EnemyControlDefense.h"
#include "Engine/Entities/EnemyControlDual.h"
#include "stage/behavior/BehaviorTreeRunner.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"

namespace Content {
namespace {

// The order matters: the opponent hooks into the updater when it is created, and the runner and
// the shared tasks find the opponent on their object.
template <typename Opponent>
void BuildOpponent(stage::Object& root, const char* script) {
  root.AddComponent<Engine::Components::Updater>();
  root.AddComponent<Opponent>();
  root.AddComponent<stage::BehaviorTreeRunner>(script);
  root.AddComponent<Engine::Components::HasBehavior>();
  root.AddComponent<Engine::Behavior::CommonBehavior>();
}

}  // namespace

void BuildEnemyControl(stage::Object& root, Engine::Manager::LevelMode mode) {
  if (mode == Engine::Manager::LevelMode::Defense) {
    BuildOpponent<Engine::Entities::EnemyControlDefense>(root, "behavior/EnemyControlDefense");
  } else {
    BuildOpponent<Engine::Entities::EnemyControlDual>(root, "behavior/EnemyControlDual");
  }
}

void RegisterEnemyControlTemplates() {
  stage::Templates::Register(kEnemyControlDualTemplate,
                             [](stage::Object& root) { BuildEnemyControl(root, Engine::Manager::LevelMode::Dual); });
  stage::Templates::Register(kEnemyControlDefenseTemplate,
                             [](stage::Object& root) { BuildEnemyControl(root, Engine::Manager::LevelMode::Defense); });
}

const char* EnemyControlTemplate(Engine::Manager::LevelMode mode) {
  return mode == Engine::Manager::LevelMode::Defense ? kEnemyControlDefenseTemplate : kEnemyControlDualTemplate;
}

}  // namespace Content
