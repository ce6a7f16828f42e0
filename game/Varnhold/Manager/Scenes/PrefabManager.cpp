/*
 * Builds two lookup tables from lists in the scene data and answers template requests from them.
 * OnStart only queues LateInitialize, which runs when start-up completes, registers this object
 * and fills the tables. In both tables the first entry for a key wins and a duplicate is logged
 * and skipped. Lookups can return null, so callers must check the result.
 */
#include "Varnhold/Manager/Scenes/PrefabManager.h"

#include "Varnhold/Dialog/Common/IDialog.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"

namespace Varnhold::Manager {

void PrefabManager::OnStart() {
  stage::Log::Info("PrefabManager.Start");
  ServiceLocator::AddActionRunOnInitCompleted(this, [this] { LateInitialize(); });
}

void PrefabManager::OnDestroy() { ServiceLocator::RemoveRunOnInitCompleted(this); }

void PrefabManager::LateInitialize() {
  ServiceLocator::Register<PrefabManager>(*this);
  // A row with an empty template still takes its kind, so a later valid row for that kind is
  // rejected and GetEntity returns null.
  for (const EntitySerializableClass& row : inputEntity) {
    // A repeated kind keeps its first template, so a data slip never stops start-up.
    if (!entities.emplace(row.type, row.enity).second) {
      stage::Log::Error("Double prefab entity " + Engine::Entities::EntityTypeNames().Name(row.type));
    }
  }
  for (const TemplateHandle& dialog : inputDialog) {
    if (!dialog) continue;
    stage::Log::Info("Work on object " + dialog->Name());
    const auto* component = dialog->GetComponent<Dialog::IDialog>();
    if (component == nullptr) {
      stage::Log::Error("The dialog template " + dialog->Name() + " has no dialog component");
      continue;
    }
    // The key is what the component reports, not the object's name, so renaming the template
    // object does not affect lookups by key.
    const std::string key = component->GetName();
    if (prefabDialogs.contains(key)) {
      stage::Log::Error("Double prefab dialog " + key);
      continue;
    }
    prefabDialogs.emplace(key, dialog);
    stage::Log::Info("Added dialog: " + key);
  }
  isReady = true;
}

const stage::Object* PrefabManager::GetPrefabDialog(const std::string& name) const {
  const auto found = prefabDialogs.find(name);
  if (found != prefabDialogs.end() && found->second) return found->second.Get();
  stage::Log::Error(name + " do not available. Please add it into Manager Object in Launcher Scene.");
  return nullptr;
}

const stage::Object* PrefabManager::GetEntity(EntityType type) const {
  // Before the tables are filled this returns null without an error line, unlike GetPrefabDialog,
  // which logs one.
  if (!isReady) return nullptr;
  const auto found = entities.find(type);
  if (found != entities.end() && found->second) return found->second.Get();
  stage::Log::Error("No unit template for " + Engine::Entities::EntityTypeNames().Name(type));
  return nullptr;
}

}  // namespace Varnhold::Manager
