/*
 * Looks boosters up in the table and sends each of their effects to the battle's booster control.
 * ApplyBooster and ApplyEnemyAmbush both go through Control, which checks the table entry and the
 * control before anything is applied. Dispatch then picks the handler by effect id. Progress
 * travels the other way, from the control through a callback that the constructor installs and the
 * destructor removes.
 */
#include "Engine/Strategy/Booster/DefaultBoosterManager.h"

#include <string>

#include "Engine/Manager/IEntityManager.h"
#include "Engine/Strategy/Booster/TimedBoosters.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"

namespace Engine::Strategy::Booster {

DefaultBoosterManager::DefaultBoosterManager(BoosterConfig config) : boosterConfig(std::move(config)) {}

DefaultBoosterManager::DefaultBoosterManager(BoosterConfig config, stage::Handle<IBoosterControl> boosterControl,
                                             ProcessHandler processCallback)
    : _boosterControl(std::move(boosterControl)),
      ProcessCallback(std::move(processCallback)),
      boosterConfig(std::move(config)) {
  if (IBoosterControl* control = _boosterControl.Get()) {
    // The lambda holds this manager's address, so the manager must neither move nor go while it is
    // installed.
    control->SetProcessCallback([this](BoosterType type, float progress) {
      if (ProcessCallback) ProcessCallback(type, progress);
    });
  }
}

namespace {

// Takes the first control in the world's entity order, or null when no entity has one; the manager
// then still answers table lookups.
IBoosterControl* FirstBoosterControl(const Manager::IEntityManager& world) {
  for (const Entities::Entity* entity : world.Entities()) {
    if (auto* control = entity->GetObject().GetComponent<IBoosterControl>()) return control;
  }
  return nullptr;
}

}  // namespace

DefaultBoosterManager::DefaultBoosterManager(BoosterConfig config, const Manager::IEntityManager& world,
                                             ProcessHandler processCallback)
    : DefaultBoosterManager(std::move(config), FirstBoosterControl(world), std::move(processCallback)) {}

DefaultBoosterManager::~DefaultBoosterManager() {
  // The handle is asked again because the booster entity may have gone before the manager.
  if (IBoosterControl* control = _boosterControl.Get()) control->SetProcessCallback(nullptr);
}

const EntityBooster* DefaultBoosterManager::GetBooster(BoosterType type) const {
  const auto found = boosterConfig.EntityBoosters.find(type);
  return found == boosterConfig.EntityBoosters.end() ? nullptr : &found->second;
}

void DefaultBoosterManager::ApplyBooster(BoosterType type) {
  IBoosterControl* control = Control(type);
  if (control == nullptr) return;
  bool applied = false;
  // Dispatch stands left of || so that it runs for every element; the other way round, the first
  // success would skip the remaining effects. GetBooster cannot be null here, since Control has
  // already checked the entry.
  for (const ElementBooster& element : GetBooster(type)->Elements) applied = Dispatch(*control, type, element) || applied;
  // A booster whose effect ids are all Unknown ends here and is not tracked as used.
  if (!applied) return;
  const auto& tracking = Varnhold::Manager::Module::Tracking();
  tracking.TrackUsedBooster();
  tracking.TrackUseMatchSupport();
}

void DefaultBoosterManager::ApplyEnemyAmbush() {
  IBoosterControl* control = Control(BoosterType::Ambush);
  if (control == nullptr) return;
  for (const ElementBooster& element : GetBooster(BoosterType::Ambush)->Elements) {
    // The element's id is not consulted: each element of the Ambush entry brings its target kind
    // and amount.
    control->ApplyEnemyAmbush(BoosterTarget(element), element.Amount);
  }
}

IBoosterControl* DefaultBoosterManager::Control(BoosterType type) const {
  const std::string name = BoosterTypeNames().Name(type);
  // Callers dereference GetBooster after a non-null result from Control, so this check must stay.
  if (GetBooster(type) == nullptr) {
    stage::Log::Error("The booster table has no booster " + name + "; nothing is applied");
    return nullptr;
  }
  IBoosterControl* control = _boosterControl.Get();
  if (control == nullptr) stage::Log::Error("The battle has no booster control; the booster " + name + " does nothing");
  return control;
}

bool DefaultBoosterManager::Dispatch(IBoosterControl& control, BoosterType type, const ElementBooster& element) {
  const IDBooster id = BoosterId(element);
  const Entities::EntityType kind = BoosterTarget(element);
  switch (id) {
    case IDBooster::SpeedDig:
    case IDBooster::SpeedAttack:
    case IDBooster::Defense:
    case IDBooster::Damage:
    case IDBooster::LaserAttack:
    case IDBooster::SpeedTraining:
      // The timed effects; the cases below do not use TimeEffect.
      control.Boosters().ApplyBooster(type, id, kind, element.Amount, element.TimeEffect);
      return true;
    case IDBooster::Provider:
      // The false is `limited`: the unit comes even when the army is full.
      control.ApplyProvideBooster(type, kind, element.Amount, false);
      return true;
    case IDBooster::Health:
      control.ApplyHealthBooster(type, kind, element.Amount);
      return true;
    case IDBooster::Ambush:
      control.ApplyAmbushBooster(type, kind, element.Amount);
      return true;
    case IDBooster::Unknown:
      return false;
  }
  return false;
}

}  // namespace Engine::Strategy::Booster
