/*
 * Assembles the shared pieces of a unit template on a root object that the caller supplies. The
 * body step takes its skeleton from the looks table, and the death step takes its ghost from the
 * ghost templates, both by kind. Builders call the steps they need, so a unit without health or an
 * army count can leave those out.
 */
#include "Content/Battle/UnitParts.h"

#include "Content/Battle/EntityParts.h"
#include "Content/Battle/GhostTemplates.h"
#include "Content/Battle/UnitLooks.h"
#include "Engine/Components/BossDropper.h"
#include "Engine/Components/CountDown.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/Dropper.h"
#include "Engine/Components/HasBody.h"
#include "Engine/Components/Health.h"
#include "Engine/Utils/PhysicsUtils.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/physics/Collider2D.h"

namespace Content {

// The first entry of the kind wins; a kind with no entry gives an empty string.
std::string UnitTemplatePath(Engine::Entities::EntityType kind) {
  for (const auto& [type, path] : Varnhold::Manager::PrefabManager::entityPath) {
    if (type == kind) return std::string(path);
  }
  return {};
}

void AddUnitBody(stage::Object& root, Engine::Entities::EntityType kind, stage::Vector2 size) {
  AddPhysicsBody(root, size, 0.0F, true);
  if (auto* collider = root.GetComponent<stage::Collider2D>()) collider->SetLayer(Engine::Utils::PhysicsUtils::kUnitLayer);
  const UnitLook* look = FindUnitLook(kind);
  // The physics body is already on the root here, so a kind without a look keeps its collider but
  // gets no skeleton and no HasBody.
  if (look == nullptr) {
    stage::Log::Error("No look for the unit template " + root.Name());
    return;
  }
  stage::Object& body = AddSkeleton(root, look->skeleton, look->viking);
  root.AddComponent<Engine::Components::HasBody>().SetBody(&body);
}

void AddUnitHealth(stage::Object& root, float barHeightY) {
  root.AddComponent<Engine::Components::Health>();
  root.AddComponent<Engine::Components::DamageReceiver>();
  AddHealthBar(root, barHeightY);
}

void AddDeathTriggers(stage::Object& root, Engine::Entities::EntityType kind) {
  root.AddComponent<Engine::Components::CountDown>();
  // The boss's fall may end the level, so it has a dropper of its own.
  if (kind == Engine::Entities::EntityType::Boss) {
    root.AddComponent<Engine::Components::BossDropper>().SetPrefab(GhostTemplate(kind));
  } else {
    root.AddComponent<Engine::Components::Dropper>().SetPrefab(GhostTemplate(kind));
  }
}

}  // namespace Content
