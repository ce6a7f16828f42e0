/*
 * Decides what the enemy trains and when it should attack, defend or retreat. The behaviour tree
 * calls CheckToCreateEnemy for one creation cycle, which picks a fighting unit by chance, falls
 * back to a miner and, on low levels, may go on to extra units above the caps. The readiness flag
 * paces these cycles: it drops when a fighting unit is ordered and returns when a unit is added or
 * a step gives up. The judging methods compare the level's points, populations and statue health
 * with the settings, while Tick runs the waiting times.
 */
#include "Engine/Entities/EnemyControlDual.h"

#include <limits>

#include "Engine/Manager/ILevelManager.h"
#include "Engine/Strategy/Level/EnemyStrategy.h"
#include "stage/base/Random.h"
#include "stage/behavior/TreeTaskRegistry.h"

namespace Engine::Entities {
namespace {

using Manager::ControlCommand;

// The extra caps grow factorially; they saturate rather than overflow.
std::int32_t SaturatingProduct(std::int32_t value, std::int32_t factor) {
  // Multiplied in 64 bits so that the check sees the true product: 2,000,000,000 times 2 gives
  // 2,147,483,647.
  const std::int64_t product = static_cast<std::int64_t>(value) * factor;
  return product > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                             : static_cast<std::int32_t>(product);
}

// The list must not be empty. A slot that is listed several times is drawn more often, which
// HighLevelCreation uses as a weight.
int Pick(const std::vector<int>& candidates) {
  return candidates[static_cast<std::size_t>(stage::Random::Shared().Range(0, static_cast<int>(candidates.size())))];
}

}  // namespace

void EnemyControlDual::Initialize() {
  EnemyControl::Initialize();
  // The extra last entry stays 0, and since no count is below 0, ExtraSoldierStep never picks it.
  const std::size_t entries = MaxSoldiers().size() + 1;
  tutorialSoldier_.assign(entries, 0);
  maxExtraSoldiers_.assign(entries, 0);
  for (std::size_t slot = 1; slot < MaxSoldiers().size(); ++slot) maxExtraSoldiers_[slot] = MaxSoldiers()[slot];
  // On a new object this first raise multiplies by 1, so the extra caps start equal to the normal
  // ones.
  RaiseExtraCaps();
  isHadReinforcement_ = false;
  const Manager::ILevelManager* level = LevelManager();
  const Strategy::Level::EnemyStrategy* record = level != nullptr ? level->GetEnemyStrategy(-1) : nullptr;
  reinforcements_ = record != nullptr ? record->Reinforcements : std::vector<std::int32_t>{};
  SetIsReadyToCreateNewEntity(true);
  lotery_.clear();
}

void EnemyControlDual::Tick(float deltaSeconds) {
  if (counterWaitToStartAttack_ < kWaitToAttackSeconds) counterWaitToStartAttack_ += deltaSeconds;
  if (PlayerCommand() == ControlCommand::Retreat && EnemyCommand() == ControlCommand::Attack) {
    if (counterWaitToAmBush_ < kWaitToAmBushSeconds) counterWaitToAmBush_ += deltaSeconds;
  } else {
    // A step in which either side has another command clears the count, so only an unbroken
    // pursuit leads to an ambush.
    counterWaitToAmBush_ = 0.0F;
  }
}

void EnemyControlDual::CheckToCreateEnemy() {
  const Manager::ILevelManager* level = LevelManager();
  if (level == nullptr) return;
  // Miners are added to the level's enemy count: with a limit of 40, 3 miners and a count of 37
  // stop all creation. IsStrongerForAttack takes the same full army as reason enough to attack.
  if (At(CurrentSoldier(), 0) + level->GetPopulationCount().EnemyCount >= level->MaxSoldier()) return;
  if (level->CurrentLevel() > Settings().lowLevel) {
    HighLevelCreation();
  } else {
    LowLevelCreation();
  }
}

bool EnemyControlDual::Order(int slot) {
  Manager::ILevelManager* level = LevelManager();
  const std::optional<EntityType> type = ConvertToEntityType(slot);
  return level != nullptr && type && level->CreateNewEnemy(*type);
}

void EnemyControlDual::LowLevelCreation() {
  if (!IsReadyToCreateNewEntity()) return;
  // The tutorial counts units ordered, not units alive. Deaths never lower tutorialSoldier_, so a
  // fallen unit is not replaced there.
  const std::vector<std::int32_t>& counts = Settings().isTutorial ? tutorialSoldier_ : CurrentSoldier();
  std::vector<int> candidates;
  for (std::size_t slot = 1; slot < MaxSoldiers().size(); ++slot) {
    if (At(counts, slot) < MaxSoldiers()[slot]) candidates.push_back(static_cast<int>(slot));
  }
  noMoreSoldierToCreate_ = candidates.empty();
  if (!candidates.empty()) {
    const int slot = Pick(candidates);
    // Dropped before the order, so that an AddSoldier arriving during the order can raise it
    // again. Dropping it afterwards would undo that and stall creation.
    SetIsReadyToCreateNewEntity(false);
    if (Order(slot)) {
      ++tutorialSoldier_[static_cast<std::size_t>(slot)];
      return;
    }
  }
  MinerStep();
}

void EnemyControlDual::HighLevelCreation() {
  if (!IsReadyToCreateNewEntity()) return;
  lotery_.clear();
  for (std::size_t slot = 1; slot < MaxSoldiers().size(); ++slot) {
    const std::int32_t cap = MaxSoldiers()[slot];
    // A slot takes part only below half its cap: with a cap of 10, 4 units qualify and 5 do not.
    // Each slot is entered as often as its cap, so caps of 10 and 30 hold 10 and 30 of 40 entries.
    if (cap > 0 && 2 * static_cast<std::int64_t>(At(CurrentSoldier(), slot)) < cap) {
      lotery_.insert(lotery_.end(), static_cast<std::size_t>(cap), static_cast<int>(slot));
    }
  }
  noMoreSoldierToCreate_ = lotery_.empty();
  // Past this point noMoreSoldierToCreate_ is false, so MinerStep never goes on to extra units
  // from here. Miners are ordered on these levels only when the drawn unit is refused.
  if (lotery_.empty()) return;
  SetIsReadyToCreateNewEntity(false);
  if (Order(Pick(lotery_))) return;
  MinerStep();
}

void EnemyControlDual::MinerStep() {
  const std::int32_t miners = Settings().isTutorial ? tutorialSoldier_[0] : At(CurrentSoldier(), 0);
  if (miners < At(MaxSoldiers(), 0)) {
    if (Order(0)) {
      ++tutorialSoldier_[0];
    } else {
      // Nothing was ordered, so no new unit will bring readiness back; without this the next cycle
      // would return at once.
      SetIsReadyToCreateNewEntity(true);
    }
  } else if (noMoreSoldierToCreate_) {
    ExtraSoldierStep();
  } else {
    SetIsReadyToCreateNewEntity(true);
  }
}

void EnemyControlDual::ExtraSoldierStep() {
  // Extra units are trained only while both armies defend.
  if (!Settings().createExtraSoldier || Level() <= 1 || PlayerCommand() != ControlCommand::Defense ||
      EnemyCommand() != ControlCommand::Defense) {
    SetIsReadyToCreateNewEntity(true);
    return;
  }
  std::vector<int> candidates;
  for (std::size_t slot = 1; slot < maxExtraSoldiers_.size(); ++slot) {
    if (At(CurrentSoldier(), slot) < maxExtraSoldiers_[slot]) candidates.push_back(static_cast<int>(slot));
  }
  if (candidates.empty()) {
    // Every extra cap is reached, so they grow now and the next cycle can order against the new
    // ones.
    RaiseExtraCaps();
    SetIsReadyToCreateNewEntity(true);
    return;
  }
  SetIsReadyToCreateNewEntity(false);
  if (!Order(Pick(candidates))) SetIsReadyToCreateNewEntity(true);
}

void EnemyControlDual::RaiseExtraCaps() {
  // The factor grows by one with each raise: a cap of 4 goes to 4, 8, 24 and then 96. A cap of 0
  // stays 0.
  ++increase_;
  for (std::size_t slot = 1; slot < maxExtraSoldiers_.size(); ++slot) {
    maxExtraSoldiers_[slot] = SaturatingProduct(maxExtraSoldiers_[slot], increase_);
  }
}

bool EnemyControlDual::CanAttack() const {
  return Level() > 1 && counterWaitToStartAttack_ > kWaitToAttackSeconds;
}

bool EnemyControlDual::IsStrongerForAttack() const {
  const Manager::ILevelManager* level = LevelManager();
  if (level == nullptr || level->CurrentLevel() < 2) return false;
  if (At(CurrentSoldier(), 0) + level->GetPopulationCount().EnemyCount >= level->MaxSoldier()) return true;
  const Manager::MatchPoint points = level->GetMatchPoint();
  // With strongerForAttack at 0.3 and 100 ally points, the enemy needs more than 130.
  return points.EnemyPoints > points.AllyPoints + points.AllyPoints * Settings().strongerForAttack;
}

bool EnemyControlDual::IsWeakerForRetreat() const {
  const Manager::ILevelManager* level = LevelManager();
  if (level == nullptr || Settings().isTutorial) return false;
  // The ambush level also splits this rule, so changing it moves both. Up to level 9 the retreat
  // comes once the unit count is at most half the population figure: for 10, at 5 units or fewer.
  if (level->CurrentLevel() > kAmbushAboveLevel) {
    const Manager::MatchPoint points = level->GetMatchPoint();
    return points.EnemyPoints < points.AllyPoints;
  }
  return level->GetEnemyCurrentPopulation() / 2 >= level->GetPopulationCount().EnemyCount;
}

bool EnemyControlDual::IsWeekerForDefense() const {
  const Manager::ILevelManager* level = LevelManager();
  if (level == nullptr) return false;
  const Manager::MatchPoint points = level->GetMatchPoint();
  return points.EnemyPoints < points.AllyPoints * Settings().weakerForDefense;
}

float EnemyControlDual::StatueThreshold() const {
  // After one or two losses the threshold is 0.5 on every level; from three on, the configured
  // value applies. Without a loss it depends on the level: 0.75 from 20, 0.5 from 10, the
  // configured value below that.
  const std::int32_t loseChain = Settings().LoseChain();
  if (loseChain >= 3) return Settings().statueWeakerForDefense;
  if (loseChain == 1 || loseChain == 2) return 0.5F;
  if (loseChain == 0) {
    const int level = Level();
    if (level >= 20) return 0.75F;
    if (level >= 10) return 0.5F;
    return Settings().statueWeakerForDefense;
  }
  return 0.3F;
}

bool EnemyControlDual::IsStatueWeekerForDefense() const {
  const Manager::ILevelManager* level = LevelManager();
  return level != nullptr && level->GetStatuePercentHealth(FactionType::Enemy) < StatueThreshold();
}

bool EnemyControlDual::CreateReinforcements() {
  // Also covers a null level, which makes the check false, so level can be used below without
  // another test.
  if (!IsStatueWeekerForDefense()) return false;
  // Set even when the level has no reinforcements. It is not tested here, so a caller has to ask
  // IsHadReinforcement first to avoid sending them twice.
  isHadReinforcement_ = true;
  Manager::ILevelManager* level = LevelManager();
  const Strategy::Level::EnemyStrategy* record = level->GetEnemyStrategy(-1);
  if (record == nullptr || !record->IsHadReinforcement()) return false;
  level->SetStatueImmortal(FactionType::Enemy);
  level->ShowReinforcementsDialog();
  const bool staggered = level->CurrentLevel() < kStaggeredReinforcementsBelowLevel;
  for (std::size_t slot = 0; slot < reinforcements_.size(); ++slot) {
    const std::optional<EntityType> type = ConvertToEntityType(static_cast<int>(slot));
    if (!type) continue;
    float delaySeconds = 0.0F;
    for (std::int32_t unit = 0; unit < reinforcements_[slot]; ++unit) {
      level->CreateReinforcement(*type, delaySeconds);
      // Counted like every other enemy unit, since its death is.
      AddSoldier(*type);
      // Below level 20, three units of a slot come at 0, 0.2 and 0.4 seconds; from level 20 on
      // they come together.
      if (staggered) delaySeconds += kReinforcementStaggerSeconds;
    }
  }
  return true;
}

bool EnemyControlDual::CallAmbush() {
  if (Level() <= kAmbushAboveLevel || counterWaitToAmBush_ <= kWaitToAmBushSeconds) return false;
  counterWaitToAmBush_ = 0.0F;
  if (Manager::ILevelManager* level = LevelManager()) level->ApplyEnemyAmbush();
  return true;
}

void EnemyControlDual::RegisterTasks(stage::TreeTaskRegistry& registry) {
  // The base tasks are added as well. The callbacks hold this object's address, so they must not
  // run after it is destroyed.
  EnemyControl::RegisterTasks(registry);
  registry.Add("CheckToCreateEnemy", [this] { CheckToCreateEnemy(); });
  registry.Add("IsHadReinforcement", [this] { return IsHadReinforcement(); });
  registry.Add("CreateReinforcements", [this] { return CreateReinforcements(); });
  registry.Add("CanAttack", [this] { return CanAttack(); });
  registry.Add("IsStrongerForAttack", [this] { return IsStrongerForAttack(); });
  registry.Add("IsWeakerForRetreat", [this] { return IsWeakerForRetreat(); });
  registry.Add("CallAmbush", [this] { return CallAmbush(); });
  registry.Add("IsWeekerForDefense", [this] { return IsWeekerForDefense(); });
  registry.Add("IsStatueWeekerForDefense", [this] { return IsStatueWeekerForDefense(); });
}

}  // namespace Engine::Entities
