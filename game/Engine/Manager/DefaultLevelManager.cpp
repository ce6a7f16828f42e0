/*
 * Answers questions about the running battle by scanning the world's components, and hands
 * requests on to the view through callbacks that may be unset, in which case the request does
 * nothing or returns false or null. UpdateProcess rebuilds the points and population from nothing,
 * and the getters show that snapshot until the next call. Counts by kind are kept apart from it:
 * the Update...TypeCount methods raise them and RemoveAlly and RemoveEnemy lower them until a
 * statue falls. New enemies are also reported to the opponent's own counter, which RemoveEnemy
 * lowers again.
 */
#include "Engine/Manager/DefaultLevelManager.h"

#include <string_view>

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/PointComponent.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Entities/IFighter.h"
#include "Engine/Entities/IImmortal.h"
#include "Engine/Entities/ISoldierCounter.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Utils/ClassChain.h"
#include "stage/core/Object.h"

namespace Engine::Manager {

namespace {

using Components::FactionComponent;
using Entities::Entity;

// NeedHealer stops its scan as soon as this many are found.
constexpr int kWoundedForHealer = 3;
// The comparison is strict: 50 of 100 health is not wounded, 49 of 100 is.
constexpr float kWoundedFraction = 0.5F;

// Health over maximum; null without a health or with a maximum of 0.
std::optional<float> HealthFraction(const FactionComponent& faction) {
  const Components::Health* health = faction.Health();
  // Dividing by a maximum of 0 would give infinity or NaN. The empty result lets each caller
  // decide: a statue then reads as 0, a soldier as not wounded.
  if (health == nullptr || health->GetMaxHealth() == 0.0F) return std::nullopt;
  return health->GetCurrentHealth() / health->GetMaxHealth();
}

// Scans the entities that carry a FactionComponent and pass IsOfClass, and stops as soon as visit
// returns true. A visitor that must reach all of them therefore returns false. Without a world
// nothing is visited, so the caller's starting value is its answer.
template <typename Visit>
void ForEachOfClass(const IEntityManager* world, std::string_view className, Visit&& visit) {
  if (world == nullptr) return;
  for (FactionComponent* faction : world->FindComponents<FactionComponent>()) {
    Entity* entity = faction != nullptr ? faction->Entity() : nullptr;
    if (entity != nullptr && Utils::IsOfClass(*entity, className) && visit(*entity, *faction)) return;
  }
}

// A unit without an IFighter component counts as not fighting.
bool IsFighting(const Entity& entity) {
  const auto* fighter = entity.GetObject().GetComponent<Entities::IFighter>();
  return fighter != nullptr && fighter->IsFight();
}

}  // namespace

// The definition is taken by value so that the callbacks can be moved out of it. The entity
// manager is kept as a plain pointer and may be null, which the scans check for.
DefaultLevelManager::DefaultLevelManager(DefaultLevelManagerDef def)
    : entityManager_(def.EntityManager),
      levelCallback_(std::move(def.Callback)),
      currentLevel_(def.Level),
      maxSoldier_(def.MaxSoldier),
      enemyConfig_(def.LevelListText, def.BuiltInLevelListText) {}

// A level of -1 means the current one; any other number, negative or not, goes to the level list
// as it is.
const Strategy::Level::EnemyStrategy* DefaultLevelManager::GetEnemyStrategy(int level) const {
  return enemyConfig_.GetEnemyStrategy(level == -1 ? currentLevel_ : level);
}

// Uses find instead of the index operator, so asking about a kind that was never counted gives 0
// without adding an entry, and the method can serve const getters.
int DefaultLevelManager::CountOf(const std::map<EntityType, int>& counts, EntityType type) {
  const auto found = counts.find(type);
  return found == counts.end() ? 0 : found->second;
}

// A kind that was never raised has no entry and gets none here, so it goes on reading as 0 instead
// of -1.
void DefaultLevelManager::Lower(std::map<EntityType, int>& counts, EntityType type) {
  const auto found = counts.find(type);
  if (found != counts.end()) --found->second;
}

// The counter interface is reached by a cross-cast from Entity, which gives null for entities that
// do not implement it. The search runs again on each call, so no pointer to the opponent is kept
// that could outlive it.
Entities::ISoldierCounter* DefaultLevelManager::Opponent() const {
  if (entityManager_ == nullptr) return nullptr;
  for (Entity* entity : entityManager_->Entities()) {
    if (auto* counter = dynamic_cast<Entities::ISoldierCounter*>(entity)) return counter;
  }
  return nullptr;
}

// The totals are cleared before the world is checked, so nothing from the step before is added
// twice and without a world they stay cleared. Two living allies worth 3 and 5 points give 8
// AllyPoints and an AllyCount of 2; dead units add to neither.
void DefaultLevelManager::UpdateProcess() {
  matchPoint_ = {};
  populationCount_ = {};
  if (entityManager_ == nullptr) return;
  for (const Components::PointComponent* point : entityManager_->FindComponents<Components::PointComponent>()) {
    if (point == nullptr || !point->IsAlive()) continue;
    switch (point->GetFactionType()) {
      case FactionType::Ally:
        matchPoint_.AllyPoints += static_cast<float>(point->GetPoint());
        ++populationCount_.AllyCount;
        break;
      case FactionType::Enemy:
        matchPoint_.EnemyPoints += static_cast<float>(point->GetPoint());
        ++populationCount_.EnemyCount;
        break;
      case FactionType::Unknown: break;
    }
  }
}

// The visitor returns false each time, so every statue of the side is reached, not just the first.
// The callable handed to SetImmortal does nothing, and a statue without an IImmortal component is
// passed over.
void DefaultLevelManager::SetStatueImmortal(FactionType faction) {
  ForEachOfClass(entityManager_, "Statue", [faction](Entity& statue, const FactionComponent& side) {
    if (side.Faction() == faction) {
      if (auto* immortal = statue.GetObject().GetComponent<Entities::IImmortal>()) immortal->SetImmortal([] {});
    }
    return false;
  });
}

// Despite the name this is a fraction: 30 health of 120 gives 0.25. The first statue found of that
// side decides, and the result is 0 when the side has none or when its health cannot be measured.
float DefaultLevelManager::GetStatuePercentHealth(FactionType faction) const {
  float fraction = 0.0F;
  ForEachOfClass(entityManager_, "Statue", [faction, &fraction](Entity& /*statue*/, const FactionComponent& side) {
    if (side.Faction() != faction) return false;
    fraction = HealthFraction(side).value_or(0.0F);
    return true;
  });
  return fraction;
}

// With living soldiers at 0.4, 0.5, 0.3 and 0.1 of their health, the second is not counted and the
// scan ends at the fourth, the third one wounded.
bool DefaultLevelManager::NeedHealer() const {
  int wounded = 0;
  ForEachOfClass(entityManager_, "Soldier", [&wounded](Entity& soldier, const FactionComponent& side) {
    const auto fraction = HealthFraction(side);
    if (soldier.IsAlive() && fraction && *fraction < kWoundedFraction) ++wounded;
    return wounded >= kWoundedForHealer;
  });
  return wounded >= kWoundedForHealer;
}

bool DefaultLevelManager::ClassIsFight(const char* className) const {
  bool fighting = false;
  // Each visit overwrites the flag, but the scan ends at the first true, so a later idle unit
  // cannot clear it.
  ForEachOfClass(entityManager_, className, [&fighting](Entity& unit, const FactionComponent& /*side*/) {
    fighting = unit.IsAlive() && !unit.IsBehindBase() && IsFighting(unit);
    return fighting;
  });
  return fighting;
}

bool DefaultLevelManager::SwordIsFight() const { return ClassIsFight("Sword"); }

bool DefaultLevelManager::SpearIsFight() const { return ClassIsFight("Spear"); }

bool DefaultLevelManager::ArcherIsFight() const { return ClassIsFight("Archer"); }

// Unlike ClassIsFight, a tower is not asked whether it is behind its base, only whether it is
// alive and fighting.
bool DefaultLevelManager::ArcherTowerIsFight() const {
  bool fighting = false;
  ForEachOfClass(entityManager_, "ArcherTower", [&fighting](Entity& tower, const FactionComponent& /*side*/) {
    fighting = tower.IsAlive() && IsFighting(tower);
    return fighting;
  });
  return fighting;
}

// Without a callback the field never counts as full, so no creation is refused for lack of room.
bool DefaultLevelManager::IsFullOfSoldier() const {
  return levelCallback_.IsFullOfSoldier && levelCallback_.IsFullOfSoldier();
}

bool DefaultLevelManager::CreateNewAlly(EntityType type) {
  return levelCallback_.CreateNewAlly && levelCallback_.CreateNewAlly(type);
}

// The view creates first and the opponent counts afterwards, so a refused creation leaves its
// count as it was.
bool DefaultLevelManager::CreateNewEnemy(EntityType type) {
  if (!levelCallback_.CreateNewEnemy || !levelCallback_.CreateNewEnemy(type)) return false;
  if (auto* opponent = Opponent()) opponent->AddSoldier(type);
  return true;
}

// The room check here holds for allies only, and only when limited is true; an enemy is not
// refused by this overload. Null means that there was no room, no callback or no unit from the
// view.
Entities::Entity* DefaultLevelManager::CreateInstantNewSoldier(EntityType type, FactionType faction,
                                                               const std::string& label,
                                                               std::optional<stage::Vector3> position, bool limited) {
  if (faction == FactionType::Ally && limited && IsFullOfSoldier()) return nullptr;
  Entity* created = levelCallback_.CreateInstantNewSoldier
                        ? levelCallback_.CreateInstantNewSoldier(type, faction, label, position)
                        : nullptr;
  // Only a unit that exists is counted: a count without a unit would hold one of the opponent's
  // slots for the rest of the battle.
  if (faction == FactionType::Enemy && created != nullptr) {
    if (auto* opponent = Opponent()) opponent->AddSoldier(type);
  }
  return created;
}

// Adds a room check that does not depend on the side, made when both enemyLimit and limited are
// true. The other overload then does the creating and the counting, so an enemy is counted once.
Entities::Entity* DefaultLevelManager::CreateInstantNewSoldier(EntityType type, FactionType faction,
                                                               const std::string& label, bool enemyLimit,
                                                               std::optional<stage::Vector3> position, bool limited) {
  if (enemyLimit && limited && IsFullOfSoldier()) return nullptr;
  return CreateInstantNewSoldier(type, faction, label, position, limited);
}

// The callback's outcome is not read, so the opponent counts the unit when the request is made and
// does not wait for delaySeconds.
void DefaultLevelManager::CreateEnemyDefenseMode(EntityType type, float delaySeconds) {
  if (levelCallback_.CreateEnemyDefenseMode) levelCallback_.CreateEnemyDefenseMode(type, delaySeconds);
  if (auto* opponent = Opponent()) opponent->AddSoldier(type);
}

void DefaultLevelManager::CreateReinforcement(EntityType type, float delaySeconds) {
  if (levelCallback_.CreateReinforcements) levelCallback_.CreateReinforcements(type, delaySeconds);
}

// Once a statue has fallen the counts are frozen, so units removed after that no longer lower
// them.
void DefaultLevelManager::RemoveAlly(EntityType type) {
  if (!statueFall_) Lower(allyTypeCount_, type);
}

// Lowers two separate records, the opponent's own count and this manager's count by kind. Both are
// left alone after a statue has fallen.
void DefaultLevelManager::RemoveEnemy(EntityType type) {
  if (statueFall_) return;
  if (auto* opponent = Opponent()) opponent->RemoveSoldier(type);
  Lower(enemyTypeCount_, type);
}

void DefaultLevelManager::ApplyEnemyAmbush() {
  if (levelCallback_.ApplyEnemyAmbush) levelCallback_.ApplyEnemyAmbush();
}

void DefaultLevelManager::ShowReinforcementsDialog() {
  if (levelCallback_.ShowReinforcementsDialog) levelCallback_.ShowReinforcementsDialog();
}

void DefaultLevelManager::EnemyRetreat() {
  if (levelCallback_.Retreat) levelCallback_.Retreat();
}

void DefaultLevelManager::EnemyDefense() {
  if (levelCallback_.Defense) levelCallback_.Defense();
}

void DefaultLevelManager::EnemyAttack() {
  if (levelCallback_.Attack) levelCallback_.Attack();
}

// The boss is not reported to the opponent's counter, unlike an enemy made by
// CreateInstantNewSoldier.
Entities::Entity* DefaultLevelManager::CreateBoss(FactionType faction, const std::string& label) {
  return levelCallback_.CreateBoss ? levelCallback_.CreateBoss(faction, label) : nullptr;
}

void DefaultLevelManager::GiveStatueHealth(FactionType faction, int amount) {
  if (levelCallback_.GiveStatueHealth) levelCallback_.GiveStatueHealth(faction, amount);
}

void DefaultLevelManager::LevelCompleted(bool win) {
  if (levelCallback_.LevelCompleted) levelCallback_.LevelCompleted(win);
}

void DefaultLevelManager::DisableButtons() {
  if (levelCallback_.DisableButtons) levelCallback_.DisableButtons();
}

void DefaultLevelManager::BlinkBlood() {
  if (levelCallback_.BlinkBlood) levelCallback_.BlinkBlood();
}

void DefaultLevelManager::StartToFail(FactionType faction) {
  if (levelCallback_.OnStartToFail) levelCallback_.OnStartToFail(faction);
}

void DefaultLevelManager::ShowWave(int wave, int total) {
  if (levelCallback_.ShowWave) levelCallback_.ShowWave(wave, total);
}

}  // namespace Engine::Manager
