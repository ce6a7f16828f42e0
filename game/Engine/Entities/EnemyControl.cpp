/*
 * Gives the enemy's behaviour tree its conditions and orders, and keeps a count of enemy soldiers
 * by slot. The begin callback loads the settings and sizes the counters. RegisterTasks binds the
 * tree's task names to methods that read the two sides' commands from the control managers or send
 * orders to the level manager. Attack orders also pass a lock, kept in canAttack_, lockHeld_ and
 * startTimeUtcTicks_.
 */
#include "Engine/Entities/EnemyControl.h"

#include <array>

#include "Engine/Components/Updater.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "Engine/Strategy/Level/EnemyStrategy.h"
#include "Varnhold/Manager/Battle/IControlManager.h"
#include "stage/base/Clock.h"
#include "stage/behavior/BehaviorTree.h"
#include "stage/behavior/TreeTask.h"
#include "stage/behavior/TreeTaskRegistry.h"
#include "stage/core/Object.h"

namespace Engine::Entities {
namespace {

// The position in this table is the slot number, so Miner is 0 and Sword is 1; reordering it
// changes which counter a type uses. If kSlotCount grows without a new entry here, the extra slots
// silently hold the zero EntityType.
constexpr std::array<EntityType, EnemyControl::kSlotCount> kSlotTypes = {
    EntityType::Miner, EntityType::Sword, EntityType::Archer, EntityType::Spear,
    EntityType::Wizard, EntityType::Giant, EntityType::Minion,
};

Manager::ControlCommand CommandOf(const Varnhold::Manager::IControlManager* control) {
  // A missing control manager reads as Defense, so outside a world IsDefense holds, while IsAttack
  // and IsRetreat do not.
  return control != nullptr ? control->Command() : Manager::ControlCommand::Defense;
}

}  // namespace

std::optional<int> EnemyControl::ConvertToIndex(EntityType type) {
  for (int slot = 0; slot < kSlotCount; ++slot) {
    if (kSlotTypes[static_cast<std::size_t>(slot)] == type) return slot;
  }
  return std::nullopt;
}

bool EnemyControl::TryConvertToIndex(EntityType type, int& index) {
  const std::optional<int> slot = ConvertToIndex(type);
  // For a type without a slot the caller's index keeps its old value, so the result must be
  // checked.
  if (slot) index = *slot;
  return slot.has_value();
}

std::optional<EntityType> EnemyControl::ConvertToEntityType(int slot) {
  if (slot < 0 || slot >= kSlotCount) return std::nullopt;
  return kSlotTypes[static_cast<std::size_t>(slot)];
}

void EnemyControl::OnCreate() {
  if (auto* updater = GetObject().GetComponent<Components::Updater>()) {
    updater->OnBegin([this] { Initialize(); });
    updater->OnUpdate([this](float deltaSeconds) { Tick(deltaSeconds); });
  }
}

void EnemyControl::Initialize() {
  // Injected settings take precedence, and the services are then not asked.
  settings_ = injectedSettings_ ? *injectedSettings_ : EnemyControlSettings::FromServices();
  const Manager::ILevelManager* level = LevelManager();
  const Strategy::Level::EnemyStrategy* record = level != nullptr ? level->GetEnemyStrategy(-1) : nullptr;
  maxSoldiers_ = record != nullptr ? record->Soldiers : std::vector<std::int32_t>{};
  // There is one counter more than the record has limits: 3 limits give counters for slots 0 to 3,
  // and no record leaves only slot 0. Assigning also clears the counts of an earlier run.
  currentSoldier_.assign(maxSoldiers_.size() + 1, 0);
}

void EnemyControl::AddSoldier(EntityType type) {
  const std::optional<int> slot = ConvertToIndex(type);
  if (!slot) return;
  // A slot beyond the counters is not counted, yet the ready flag below is still set; a type
  // without a slot changes neither.
  if (static_cast<std::size_t>(*slot) < currentSoldier_.size()) ++currentSoldier_[static_cast<std::size_t>(*slot)];
  isReadyToCreateNewEntity_ = true;
}

void EnemyControl::RemoveSoldier(EntityType type) {
  const std::optional<int> slot = ConvertToIndex(type);
  if (!slot || static_cast<std::size_t>(*slot) >= currentSoldier_.size()) return;
  std::int32_t& count = currentSoldier_[static_cast<std::size_t>(*slot)];
  // The count stops at zero, so removing a soldier that was never counted cannot make it negative.
  if (count > 0) --count;
}

void EnemyControl::SetCanAttack(bool allowed) {
  canAttack_ = allowed;
  lockHeld_ = false;
  // Each refusal restarts the waiting time, even when the lock was already on.
  if (!allowed) startTimeUtcTicks_ = stage::Clocks::Calendar().UtcNowTicks();
}

void EnemyControl::HoldAttackLock() {
  SetCanAttack(false);
  // This must follow SetCanAttack, which clears the flag.
  lockHeld_ = true;
}

Manager::ILevelManager* EnemyControl::LevelManager() const {
  const Manager::IEntityManager* world = EntityManager();
  return world != nullptr ? world->LevelManager() : nullptr;
}

int EnemyControl::Level() const {
  const Manager::ILevelManager* level = LevelManager();
  return level != nullptr ? level->CurrentLevel() : 0;
}

Manager::ControlCommand EnemyControl::PlayerCommand() const {
  const Manager::IEntityManager* world = EntityManager();
  return CommandOf(world != nullptr ? world->ControlManager() : nullptr);
}

Manager::ControlCommand EnemyControl::EnemyCommand() const {
  const Manager::IEntityManager* world = EntityManager();
  return CommandOf(world != nullptr ? world->EnemyControlManager() : nullptr);
}

std::int32_t EnemyControl::At(const std::vector<std::int32_t>& counts, std::size_t slot) {
  // A slot past the end reads as 0, so lists of different lengths can be read with the same slot.
  return slot < counts.size() ? counts[slot] : 0;
}

bool EnemyControl::IsEnemyAttack(stage::TreeTask& task) const {
  // This condition looks at the player's command; IsAttack, IsDefense and IsRetreat look at the
  // enemy side's own.
  const bool attacking = PlayerCommand() == Manager::ControlCommand::Attack;
  if (stage::BehaviorTree::Inspecting()) task.SetDebugInfo(std::string("IsEnemyAttack = ") + (attacking ? "True" : "False"));
  return attacking;
}

bool EnemyControl::IsAttack() const { return EnemyCommand() == Manager::ControlCommand::Attack; }

bool EnemyControl::IsDefense() const { return EnemyCommand() == Manager::ControlCommand::Defense; }

bool EnemyControl::IsRetreat() const { return EnemyCommand() == Manager::ControlCommand::Retreat; }

void EnemyControl::Attack() {
  if (!canAttack_) {
    if (lockHeld_) return;
    // Calendar time on purpose: the lock runs on while the battle is paused or sped up.
    const std::int64_t elapsed = stage::Clocks::Calendar().UtcNowTicks() - startTimeUtcTicks_;
    // The wait must be exceeded, so at exactly kAttackLockSeconds the order is still dropped.
    // Nothing opens the lock in the background here: the first Attack call after the wait does it,
    // and later calls skip the clock until attacking is refused again.
    if (elapsed <= kAttackLockSeconds * stage::kTicksPerSecond) return;
    canAttack_ = true;
  }
  if (Manager::ILevelManager* level = LevelManager()) level->EnemyAttack();
}

void EnemyControl::Defense() {
  // Defence and retreat orders do not pass the attack lock.
  if (Manager::ILevelManager* level = LevelManager()) level->EnemyDefense();
}

void EnemyControl::Retreat() {
  if (Manager::ILevelManager* level = LevelManager()) level->EnemyRetreat();
}

void EnemyControl::RegisterTasks(stage::TreeTaskRegistry& registry) {
  // This task receives the TreeTask because it writes debug text to it, and so completes it
  // itself; the other conditions just return their answer. The callbacks capture this entity, so
  // the registry must not run them after it is gone.
  registry.Add("IsEnemyAttack", [this](stage::TreeTask& task) { task.Complete(IsEnemyAttack(task)); });
  registry.Add("IsAttack", [this] { return IsAttack(); });
  registry.Add("IsDefense", [this] { return IsDefense(); });
  registry.Add("IsRetreat", [this] { return IsRetreat(); });
  registry.Add("Attack", [this] { Attack(); });
  registry.Add("Defense", [this] { Defense(); });
  registry.Add("Retreat", [this] { Retreat(); });
}

}  // namespace Engine::Entities
