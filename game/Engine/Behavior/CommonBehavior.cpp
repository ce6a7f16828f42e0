/*
 * Answers a behaviour tree's questions about its unit and the army's order, and times its waits.
 * RegisterTasks binds the tree's task names to the methods here. The order tasks end in Command,
 * which asks the manager of the unit's side anew on each call, so no order is stored. Special
 * units are sorted out before that, except in the tower tasks and the plain getters, which read
 * the order as it is.
 */
#include "Engine/Behavior/CommonBehavior.h"

#include <string>

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/HasBehavior.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Utils/TaskExtensions.h"
#include "Varnhold/Manager/Battle/IControlManager.h"
#include "stage/base/Random.h"
#include "stage/behavior/BehaviorTree.h"
#include "stage/behavior/TreeTask.h"
#include "stage/behavior/TreeTaskRegistry.h"
#include "stage/core/Object.h"

namespace Engine::Behavior {
namespace {

// Used for debug text only. A value that matches no case is shown as its number, so 7 would read
// "7".
std::string CommandName(Manager::ControlCommand command) {
  switch (command) {
    case Manager::ControlCommand::Retreat:
      return "Retreat";
    case Manager::ControlCommand::Defense:
      return "Defense";
    case Manager::ControlCommand::Attack:
      return "Attack";
  }
  return std::to_string(static_cast<int>(command));
}

}  // namespace

void CommonBehavior::OnCreate() {
  // Until this runs entity_ is null: IsAlive answers false and the special-unit checks are passed
  // over.
  entity_ = Entity();
}

Components::HasBehavior* CommonBehavior::Host() const {
  // Found on first use: a template may add the tree's host after this component.
  if (behavior_ == nullptr) behavior_ = GetObject().GetComponent<Components::HasBehavior>();
  // A failed search is not remembered, so each call looks again until a host exists.
  return behavior_;
}

Varnhold::Manager::IControlManager* CommonBehavior::GetControlManager() const {
  Manager::IEntityManager* world = EntityManager();
  if (world == nullptr) return nullptr;
  const auto* faction = GetObject().GetComponent<Components::FactionComponent>();
  // A unit without a faction component counts as not Ally and gets the enemy side's manager.
  const bool ally = faction != nullptr && faction->Faction() == Entities::FactionType::Ally;
  return ally ? world->ControlManager() : world->EnemyControlManager();
}

Manager::ControlCommand CommonBehavior::Command() const {
  const Varnhold::Manager::IControlManager* control = GetControlManager();
  // Defense also stands in when the world has no manager for the unit's side.
  return control != nullptr ? control->Command() : Manager::ControlCommand::Defense;
}

bool CommonBehavior::GetAttackCommand() const { return Command() == Manager::ControlCommand::Attack; }

bool CommonBehavior::GetIsRetreat() const { return Command() == Manager::ControlCommand::Retreat; }

bool CommonBehavior::IsAlive() const { return entity_ != nullptr && entity_->IsAlive(); }

bool CommonBehavior::CommandIs(stage::TreeTask& task, Manager::ControlCommand command) const {
  // Read once, so that the debug text and the result speak of the same order.
  const Manager::ControlCommand current = Command();
  if (stage::BehaviorTree::Inspecting()) task.SetDebugInfo(CommandName(current));
  return current == command;
}

bool CommonBehavior::IsRetreatCommand(stage::TreeTask& task) const {
  // Decided before CommandIs, so a special unit's task gets no debug text either.
  if (entity_ != nullptr && entity_->IsSpecial()) return false;
  return CommandIs(task, Manager::ControlCommand::Retreat);
}

bool CommonBehavior::IsDefenseCommand(stage::TreeTask& task) const {
  if (entity_ != nullptr && entity_->IsSpecial()) return true;
  return CommandIs(task, Manager::ControlCommand::Defense);
}

bool CommonBehavior::IsAttackCommand(stage::TreeTask& task) const {
  if (entity_ != nullptr && entity_->IsSpecial()) return false;
  return CommandIs(task, Manager::ControlCommand::Attack);
}

// Attack and Defense both answer true here, and so does the Defense fallback; only Retreat makes
// IsTowerDefenseCommand true instead.
bool CommonBehavior::IsTowerRetreatCommand() const { return !GetIsRetreat(); }

bool CommonBehavior::IsTowerDefenseCommand() const { return GetIsRetreat(); }

void CommonBehavior::WaitTime(stage::TreeTask& task, float durationSeconds) const {
  // Elapsed time is a float on purpose: sixty steps of 1/60 add up to just under 1.
  const Components::HasBehavior* host = Host();
  // Without a host the step is 0 and the elapsed time stands still, so a positive wait does not
  // run out.
  Utils::TaskExtensions::Step(task, host != nullptr ? host->TimeStep() : 0.0F);
  Utils::TaskExtensions::FormatDebugInfo(task, durationSeconds);
  // A zero or negative duration succeeds on the first tick. Because sixty steps of 1/60 stay just
  // under 1, a one-second wait needs the sixty-first.
  if (durationSeconds <= Utils::TaskExtensions::GetElapsedTime(task)) task.Succeed();
}

void CommonBehavior::WaitTime(stage::TreeTask& task, float minDurationSeconds, float maxDurationSeconds) const {
  // The wait ends at the first tick whose draw is not above the elapsed time. With bounds 1 and 3
  // and 2 seconds elapsed, a draw of 1.8 ends it and 2.4 goes on, so long waits are rare.
  WaitTime(task, stage::Random::Shared().Range(minDurationSeconds, maxDurationSeconds));
}

// The lambdas hold this component's address, so they must not be called after it is gone. The two
// WaitTime entries share a name and differ only in their parameters.
void CommonBehavior::RegisterTasks(stage::TreeTaskRegistry& registry) {
  registry.Add("IsAlive", [this] { return IsAlive(); });
  registry.Add("IsRetreatCommand", [this](stage::TreeTask& task) { task.Complete(IsRetreatCommand(task)); });
  registry.Add("IsDefenseCommand", [this](stage::TreeTask& task) { task.Complete(IsDefenseCommand(task)); });
  registry.Add("IsAttackCommand", [this](stage::TreeTask& task) { task.Complete(IsAttackCommand(task)); });
  registry.Add("IsTowerRetreatCommand", [this] { return IsTowerRetreatCommand(); });
  registry.Add("IsTowerDefenseCommand", [this] { return IsTowerDefenseCommand(); });
  registry.Add("WaitTime", [this](stage::TreeTask& task, float seconds) { WaitTime(task, seconds); });
  registry.Add("WaitTime", [this](stage::TreeTask& task, float minSeconds, float maxSeconds) {
    WaitTime(task, minSeconds, maxSeconds);
  });
}

}  // namespace Engine::Behavior
