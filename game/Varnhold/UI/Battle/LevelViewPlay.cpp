// The level view at play: fixed steps, army commands, paid orders, placing units, delayed
// creations, archer towers and the notifications passed on to the scene.
#include <algorithm>

#include "Engine/Components/CountDown.h"
#include "Engine/Components/Creating.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/Mining.h"
#include "Engine/Entities/ArcherTower.h"
#include "Engine/Entities/Creator.h"
#include "Engine/Entities/EnemyControl.h"
#include "Engine/Entities/Miner.h"
#include "Engine/Entities/Soldier.h"
#include "Engine/Entities/Statue.h"
#include "Engine/Entities/Wizard.h"
#include "Engine/Manager/IGoldManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "Engine/Manager/IPositionManager.h"
#include "Engine/Stats.h"
#include "Engine/Strategy/Booster/IBoosterManager.h"
#include "Engine/Strategy/IDBooster.h"
#include "Engine/Strategy/Level/EnemyStrategy.h"
#include "Engine/Strategy/Skill/IDSkill.h"
#include "Engine/Strategy/Skill/ISkillManager.h"
#include "Varnhold/Analytics/GameplayStatistical.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Battle/IControlManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Battle/AdSoldiers.h"
#include "Varnhold/UI/Battle/ICreateButton.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "Varnhold/UI/Battle/ReforcementButton.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"

namespace Varnhold::UI {

namespace {

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;
using Engine::Manager::ControlCommand;
using Manager::Audio;
using Manager::AudioManager;
using Manager::ServiceLocator;

// Plays through the audio service where one is registered and does nothing otherwise, so callers
// need no check of their own. Without a transform, a null position is handed to the manager.
void PlaySound(Audio audio, const stage::Transform* where = nullptr) {
  if (ServiceLocator::HasService<AudioManager>()) ServiceLocator::Resolve<AudioManager>().PlaySound(audio, where);
}

// Decides which ally kinds WireAllyUnit marks as strike units. Kinds outside this list, a miner
// for one, keep whatever strike flag they were built with.
bool IsStrikeKind(EntityType type) {
  return type == EntityType::Sword || type == EntityType::Archer || type == EntityType::Spear ||
         type == EntityType::Wizard || type == EntityType::Giant;
}

// A range test on the enum's numeric values, so it depends on the declaration order of EntityType:
// any kind placed between Miner and Giant is counted on its button, and moving either end changes
// the set.
bool IsCountedKind(EntityType type) {
  return static_cast<int>(type) >= static_cast<int>(EntityType::Miner) &&
         static_cast<int>(type) <= static_cast<int>(EntityType::Giant);
}

// Soldiers, miners and archer towers: the units a statue's fall stops or wipes.
bool IsFieldUnit(const Engine::Entities::Entity& entity) {
  return dynamic_cast<const Engine::Entities::Soldier*>(&entity) != nullptr ||
         dynamic_cast<const Engine::Entities::ArcherTower*>(&entity) != nullptr ||
         dynamic_cast<const Engine::Entities::Miner*>(&entity) != nullptr;
}

}  // namespace

// Turns uneven frame times into equal simulation steps. The remainder stays in accumulatedTime_
// for the next frame: with a TimeStep of 0.02 and a frame of 0.05, two steps run and 0.01 is
// carried over. A short frame may run no step at all.
void LevelView::Step(float deltaSeconds) {
  if (!initialized_) return;
  accumulatedTime_ += deltaSeconds;
  // The flag is tested again before each step, so if a step clears it, the rest of the accumulated
  // time is not simulated.
  while (accumulatedTime_ >= TimeStep && initialized_) {
    accumulatedTime_ -= TimeStep;
    entityManager_->Step(TimeStep);
  }
}

// --- commands

void LevelView::ReportMusic() const {
  // Music depends on both armies' commands and on the boss flag, so nothing is reported until both
  // control managers exist. SetArmyCommand and CreateBoss call this after changing one of those
  // inputs.
  if (!sceneCallback_.ChangeMusic || !entityManager_) return;
  const auto* ally = entityManager_->ControlManager();
  const auto* enemy = entityManager_->EnemyControlManager();
  if (ally == nullptr || enemy == nullptr) return;
  sceneCallback_.ChangeMusic(ally->Command(), enemy->Command(), hasBoss_);
}

// The shared path for both sides' commands. The music report comes after the command is stored,
// because ReportMusic reads the commands back from the managers.
void LevelView::SetArmyCommand(bool ally, ControlCommand command) {
  if (!entityManager_) return;
  auto* control = ally ? entityManager_->ControlManager() : entityManager_->EnemyControlManager();
  if (control != nullptr) control->SetCommand(command);
  ReportMusic();
}

// The event is raised before the command changes, so a listener run by Raise still finds the
// previous command in the control manager.
void LevelView::Retreat() {
  EventRetreat.Raise();
  // Re-arms BlinkBlood, which fires once and then stays silent until the army has left defense by
  // a retreat or an attack.
  bloodBlinkAble_ = true;
  SetArmyCommand(true, ControlCommand::Retreat);
  if (auto* level = entityManager_ ? entityManager_->LevelManager() : nullptr) level->SetAttackState(false);
}

// Leaves bloodBlinkAble_ alone, unlike Retreat and Attack: repeating the defense order must not
// allow a second blink within the same defense.
void LevelView::Defense() {
  EventDefense.Raise();
  SetArmyCommand(true, ControlCommand::Defense);
  if (auto* level = entityManager_ ? entityManager_->LevelManager() : nullptr) level->SetAttackState(false);
}

void LevelView::Attack() {
  stage::Log::Info("***");
  EventAttack.Raise();
  bloodBlinkAble_ = true;
  SetArmyCommand(true, ControlCommand::Attack);
  if (auto* level = entityManager_ ? entityManager_->LevelManager() : nullptr) {
    level->SetEnemyPopulation();
    level->SetAttackState(true);
  }
}

// The three enemy orders change the command and report the music, but raise no event and leave the
// level's attack state and the blink flag as they are.
void LevelView::EnemyRetreat() { SetArmyCommand(false, ControlCommand::Retreat); }
void LevelView::EnemyDefense() { SetArmyCommand(false, ControlCommand::Defense); }
void LevelView::EnemyAttack() { SetArmyCommand(false, ControlCommand::Attack); }

// Asks about the enemy army, not the player's: true while its command is Attack, false also when
// there is no enemy control manager.
bool LevelView::IsAttacked() const {
  const auto* enemy = entityManager_ ? entityManager_->EnemyControlManager() : nullptr;
  return enemy != nullptr && enemy->Command() == ControlCommand::Attack;
}

void LevelView::EnableEnemyAttack() {
  if (auto* opponent = Opponent()) opponent->SetCanAttack(true);
}

void LevelView::HoldEnemyAttack() {
  if (auto* opponent = Opponent()) opponent->HoldAttackLock();
}

void LevelView::DisableEnemyAttack() {
  if (auto* opponent = Opponent()) opponent->SetCanAttack(false);
}

// Searches the entity manager on each call instead of keeping a pointer, and returns the first
// EnemyControl found. Null is a normal result, which the attack lock methods above turn into doing
// nothing.
Engine::Entities::EnemyControl* LevelView::Opponent() const {
  if (!entityManager_) return nullptr;
  for (auto* control : entityManager_->FindEntities<Engine::Entities::EnemyControl>()) return control;
  return nullptr;
}

// --- paid orders

Engine::Components::Creating* LevelView::Creator(FactionType faction, EntityType type) const {
  // Each side has at most one Creating per kind. The result is null both when the kind has no
  // entry and when the stored handle yields no object, so callers treat the two alike.
  const auto& creators = Creators_[SideIndex(faction)];
  const auto found = creators.find(type);
  return found != creators.end() ? found->second.Get() : nullptr;
}

// Holds one entry for each ordered unit, in order of payment, with repeats of a kind kept. The
// front entry is the one in training.
const std::vector<EntityType>& LevelView::CreateQueue(FactionType faction) const {
  return CreateQueue_[SideIndex(faction)];
}

// True when the side has a provider for the kind and that provider says it can create.
// CreateNewCreator relies on this before it touches gold or population.
bool LevelView::CanMake(EntityType type, FactionType faction) const {
  auto* provider = ProviderFor(type, faction);
  return provider != nullptr && provider->CanCreate();
}

// Takes a paid order: checks first, then charges, then either adds to the kind's running Creating
// or builds one, and last joins the queue. A false result leaves gold and population as they were,
// either because nothing was taken yet or because it was given back.
bool LevelView::CreateNewCreator(EntityType entityType, FactionType factionType, const std::string& classResult,
                                 bool isAuto) {
  if (!initialized_) return false;
  const bool ally = factionType == FactionType::Ally;
  const std::size_t index = SideIndex(factionType);
  const auto* record = creatorConfig_.GetEntityCreator(entityType);
  if (record == nullptr) {
    stage::Log::Error("[LevelView] " + std::string(Engine::Entities::EntityTypeNames().Name(entityType)) + " not found");
    return false;
  }
  // A kind nobody can make would take the gold and a population place for nothing (the build
  // logged each such kind once).
  if (!CanMake(entityType, factionType)) return false;
  // A reference into the gold manager's own store, so the subtraction and the refund below change
  // the real balance.
  auto& golds = entityManager_->GoldManager()->Golds();
  // An exact amount is enough: with 100 gold a cost of 100 passes and leaves 0, while a cost of
  // 101 is refused.
  if (golds[index] < record->Cost()) {
    // The refusal sound and message are for an order the player gave by hand. Automatic ally
    // orders and enemy orders fail silently.
    if (ally && !isAuto) {
      PlaySound(Audio::BuyWrong);
      if (sceneCallback_.GoldNotEnoughCallback) sceneCallback_.GoldNotEnoughCallback();
    }
    return false;
  }
  EventWillTraining.Raise(entityType, factionType);
  if (ally) {
    PlaySound(Audio::Tap);
    // The population place is taken when the order is paid, not when the unit appears, so waiting
    // units count toward the limit. A cancel or a failed creation has to give it back.
    UpdateSoldierCount(1);
  }
  golds[index] -= record->Cost();
  if (ally && sceneCallback_.GoldCallback) sceneCallback_.GoldCallback(golds[0]);

  // Further orders of a kind share its Creating: three Sword orders make one object with three
  // waits, but three queue entries. The done callback and its label were fixed by the order that
  // built the object, so a label passed with a joining order is not used.
  if (Engine::Components::Creating* existing = Creator(factionType, entityType)) {
    existing->AddWaitMore(1);
  } else {
    Engine::Components::Creating* creating = nullptr;
    if (const stage::Object* prefab = creatorPrefab.Get()) {
      creating = stage::Object::Instantiate(*prefab, &GetObject()).GetComponent<Engine::Components::Creating>();
    }
    if (creating == nullptr) {
      // Without a training template nothing could ever finish: give everything back.
      stage::Log::Error("[LevelView] the battlefield has no training template");
      golds[index] += record->Cost();
      if (ally) {
        UpdateSoldierCount(-1);
        if (sceneCallback_.GoldCallback) sceneCallback_.GoldCallback(golds[0]);
      }
      return false;
    }
    // Stored before training starts, so that the done callback can find the object through Creator
    // and DestroyCreator.
    Creators_[index][entityType] = creating;
    if (auto* marker = creating->GetObject().GetComponent<Engine::Entities::Creator>()) entityManager_->AddEntity(*marker);
    ICreateButton* button = ally ? CreateButtonFor(entityType) : nullptr;
    // Enemy orders have no button, so they pass a null view. The label is copied into the callback
    // because the caller's string need not outlive this call.
    creating->Initalize(factionType, entityType, button != nullptr ? button->View() : nullptr,
                        [this, classResult](FactionType faction, EntityType type, const std::string& /*origin*/,
                                            bool destroyCreator, bool cancel) {
                          CreateDoneCallback(faction, type, classResult, destroyCreator, cancel);
                        });
    // Time and reduction are read once, when the Creating is built. Orders that join it later do
    // not read them again.
    const auto [seconds, reduce] = GetTrainingTime(entityType, ally);
    creating->IsAlly = ally;
    creating->Reduce = reduce;
    creating->StartCreate(seconds, 1);
  }
  auto& queue = CreateQueue_[index];
  queue.push_back(entityType);
  // A size of one means the queue was empty and this order is the head, so it must be resumed
  // here. Otherwise it waits until CreateDoneCallback brings it to the front.
  if (queue.size() == 1) ResumeHead(factionType);
  return true;
}

// Adds the population limit that CreateNewCreator does not check: at 50 units of 50 the order is
// refused. Without a SoldierCount callback no limit applies here. The automatic flag keeps a lack
// of gold silent.
bool LevelView::CreateNewAllyCreator(EntityType entityType) {
  if (sceneCallback_.SoldierCount && sceneCallback_.SoldierCount() >= MaxSoldier()) return false;
  return CreateNewCreator(entityType, FactionType::Ally, "", true);
}

bool LevelView::CreateNewEnemyCreator(EntityType entityType) {
  return CreateNewCreator(entityType, FactionType::Enemy, "", false);
}

// Undoes one paid ally order: queue entry, gold and population place go together, and the Creating
// is told last.
void LevelView::CancelCreateNewCreator(EntityType entityType) {
  if (!initialized_) return;
  auto& queue = CreateQueue_[0];
  // Searched from the back, so the newest order of the kind goes and older ones keep their turn:
  // Sword, Archer, Sword becomes Sword, Archer.
  const auto entry = std::find(queue.rbegin(), queue.rend(), entityType);
  Engine::Components::Creating* creating = Creator(FactionType::Ally, entityType);
  // Only a unit that really waits is refunded: a stray or repeated cancel gives nothing back.
  if (entry == queue.rend() || creating == nullptr || creating->Total() <= 0) return;
  const auto* record = creatorConfig_.GetEntityCreator(entityType);
  // A reverse iterator's base() points one element past the one it names, so it is advanced first:
  // for an entry at index 2, base() gives 3 and next(entry).base() gives 2. The entry must be
  // erased here because the done callback leaves the queue alone on a cancel.
  queue.erase(std::next(entry).base());
  if (record != nullptr) entityManager_->GoldManager()->Golds()[0] += record->Cost();
  UpdateSoldierCount(-1);
  if (sceneCallback_.GoldCallback) sceneCallback_.GoldCallback(entityManager_->GoldManager()->Golds()[0]);
  // The last waiting unit going reports a cancel, which removes the object and runs the next head.
  creating->RemoveWait(1);
}

// Returns the seconds to train and, apart from them, an optional share to reduce by. The share is
// not worked into the seconds; CreateNewCreator hands it to the Creating. An empty optional means
// that no booster is on.
std::pair<float, std::optional<float>> LevelView::GetTrainingTime(EntityType entityType, bool isAlly) const {
  const auto* record = creatorConfig_.GetEntityCreator(entityType);
  float seconds = record != nullptr ? record->Time() : 0.0F;
  std::optional<float> reduce;
  auto* skills = entityManager_ ? entityManager_->skillManager() : nullptr;
  if (skills != nullptr) {
    // The stat is added as seconds, not as a factor, and applies to both sides. The skill list and
    // the booster below are for allies alone.
    seconds += (isAlly ? skills->AllyStats() : skills->EnemyStats()).GetValue(Engine::StatId::TrainingTime);
    if (isAlly) {
      const auto& lists = skills->AllySkillList();
      const auto list = lists.find(entityType);
      if (list != lists.end()) {
        for (const auto& element : list->second) {
          // In float: an amount under 1000 must not truncate the skill away.
          if (element.Id == Engine::Strategy::Skill::IDSkill::SpeedBuy) {
            // Amount is in thousandths and scales Value: an Amount of 500 with a Value of -4 adds
            // -2 seconds. Several matching skills add up.
            seconds += static_cast<float>(element.Amount) / 1000.0F * static_cast<float>(element.Value);
          }
        }
      }
    }
  }
  const auto* control = entityManager_ ? entityManager_->ControlManager() : nullptr;
  // The training booster is looked up under Miner whatever kind is being trained, so one booster
  // serves all ally kinds.
  if (isAlly && control != nullptr &&
      control->IsBoosterEnable(EntityType::Miner, Engine::Strategy::IDBooster::SpeedTraining)) {
    // A percentage becomes a share: an amount of 25 gives 0.25. The cast comes before the
    // division, which keeps the fraction.
    reduce = static_cast<float>(control->GetBoosterAmount(EntityType::Miner, Engine::Strategy::IDBooster::SpeedTraining)) /
             100.0F;
  }
  return {seconds, reduce};
}

// Runs when a Creating finishes a unit or is cancelled, and passes the turn on. With Sword,
// Archer, Sword queued, a finished Sword leaves Archer, Sword: the Sword object is paused and the
// Archer one resumed.
void LevelView::CreateDoneCallback(FactionType faction, EntityType type, const std::string& classResult,
                                   bool destroyCreator, bool cancel) {
  const std::size_t index = SideIndex(faction);
  auto& queue = CreateQueue_[index];
  if (!cancel) {
    // The finished unit is the one at the head, so the front entry goes. On a cancel this is
    // skipped, since CancelCreateNewCreator has already erased its own entry and the front belongs
    // to another order.
    if (!queue.empty()) queue.erase(queue.begin());
    if (faction == FactionType::Ally) {
      if (ServiceLocator::HasService<AudioManager>()) {
        ServiceLocator::Resolve<AudioManager>().PlaySound(Audio::Buy, type, &GetTransform());
      }
    }
    const std::string label = classResult.empty() ? Engine::Components::Creating::kBuyDone : classResult;
    // A null result counts as a failure only for allies, who hold a population place, and only
    // while MakesUnitsLater() is false. When it is true, null is expected and the place stays
    // taken.
    if (CreateNewEntity(type, faction, label, std::nullopt, false) == nullptr && faction == FactionType::Ally &&
        !MakesUnitsLater()) {
      // Paid for, but nothing came: the place in the population goes back.
      UpdateSoldierCount(-1);
    }
  }
  if (destroyCreator) {
    DestroyCreator(faction, type);
  } else if (Engine::Components::Creating* creating = Creator(faction, type)) {
    // The object still has units waiting, but the next turn may belong to another kind. If its own
    // kind is next, ResumeHead starts it again right away.
    creating->Pause();
  }
  if (!queue.empty()) ResumeHead(faction);
}

// The marker leaves the entity manager before its object is destroyed, so the manager is not left
// with a destroyed entity. The map entry goes even when the handle is already empty, and the next
// order of the kind then builds a fresh object.
void LevelView::DestroyCreator(FactionType faction, EntityType type) {
  auto& creators = Creators_[SideIndex(faction)];
  const auto found = creators.find(type);
  if (found == creators.end()) return;
  if (Engine::Components::Creating* creating = found->second.Get()) {
    if (auto* marker = creating->GetObject().GetComponent<Engine::Entities::Creator>()) {
      entityManager_->RemoveEntity(*marker);
    }
    creating->GetObject().Destroy();
  }
  creators.erase(found);
}

// Training is one unit at a time for each side: only the object of the front kind is resumed. An
// empty queue or a missing object is no error.
void LevelView::ResumeHead(FactionType faction) {
  const auto& queue = CreateQueue_[SideIndex(faction)];
  if (queue.empty()) return;
  if (Engine::Components::Creating* head = Creator(faction, queue.front())) head->Resume();
}

// --- placing a unit

Engine::Strategy::Provider::IProvider* LevelView::ProviderFor(EntityType type, FactionType faction) const {
  // Each side has its own provider map, so a kind that one side can make may be missing on the
  // other. Null means the kind has no provider there.
  const Providers& map = faction == FactionType::Enemy ? providersEnemy_ : providers_;
  const auto found = map.find(type);
  return found != map.end() ? found->second.get() : nullptr;
}

// The map keeps a plain pointer together with a liveness mark. The mark is checked first, because
// the pointer says nothing about whether the button still exists.
ICreateButton* LevelView::CreateButtonFor(EntityType type) const {
  const auto found = createButtons_.find(type);
  if (found == createButtons_.end() || !found->second.second.Alive()) return nullptr;
  return found->second.first;
}

// The common path for placing a unit: build, position, wire and count, set base values, join the
// formation, register, then apply skills and talents. It takes no gold and no population place;
// callers handle those. Null means that nothing was placed.
Engine::Entities::Entity* LevelView::CreateNewEntity(EntityType entityType, FactionType factionType,
                                                     const std::string& classResult,
                                                     std::optional<stage::Vector3> position, bool isSpecial) {
  // The ally map stands for all providers here: while it is empty, enemy units are not made
  // either.
  if (!entityManager_ || providers_.empty()) return nullptr;
  const bool ally = factionType == FactionType::Ally;
  auto* provider = ProviderFor(entityType, factionType);
  if (provider == nullptr) return nullptr;
  Engine::Entities::Entity* unit =
      provider->CreateInstance(entityManager_.get(), factionType, creatorConfig_.GetEntityCreator(entityType));
  if (unit == nullptr) return nullptr;
  if (ally) Analytics::GameplayStatistical::OnSpawn(entityType, classResult);

  stage::Transform& transform = unit->GetTransform();
  // The parent comes before the position, since a local position is measured from the parent.
  // Without a given position, the unit starts at its side's provider point.
  transform.SetParent(&GetTransform(), false);
  transform.SetLocalPosition(position.value_or(LocalPositionOf(ally ? providerPosition : enemyProviderPosition)));

  auto* level = entityManager_->LevelManager();
  if (ally) {
    WireAllyUnit(*unit, entityType, isSpecial);
    if (level != nullptr) level->UpdateAllyTypeCount(entityType);
  } else if (level != nullptr) {
    level->UpdateEnemyTypeCount(entityType);
  }
  // A miner digs by the mine record; its upgrades then add to the bag.
  if (auto* mining = unit->GetObject().GetComponent<Engine::Components::Mining>()) {
    const Engine::Strategy::Provider::MineCreator& record = creatorConfig_.Mine();
    mining->SetBagGolds(record.BagGold);
    mining->SetGoldsEachDig(record.GoldEachDig);
    mining->SetTimeForEachDig(record.TimeForEachDig);
  }
  // A wizard summons by the minion record; its skills then raise the cap.
  if (auto* wizard = dynamic_cast<Engine::Entities::Wizard*>(unit)) {
    const Engine::Strategy::Provider::MagicMinion& record = creatorConfig_.Minion();
    wizard->SetMaxMinion(record.Minion);
    wizard->DelayForMininon = record.Delay;
  }
  JoinFormation(*unit, factionType);
  entityManager_->AddEntity(*unit);
  // Skills run after the mining and minion values are set. In the other order, those setters would
  // overwrite what a skill had raised.
  ApplySkill(*unit, ally, factionType);
  // The Spear count is read at this moment. A new ally Spear was already added by WireAllyUnit, so
  // with two on the field the third is passed a count of 3.
  empireTalents_.ApplyTalentEmpire(*unit, ally, TotalEntityInScene(EntityType::Spear));
  return unit;
}

// Connects an ally unit to the view's counters. The callbacks may be called after the view has
// gone, so each carries a liveness mark and tests it before touching the view.
void LevelView::WireAllyUnit(Engine::Entities::Entity& unit, EntityType type, bool isSpecial) {
  unit.SetIsSpecial(isSpecial);
  if (IsStrikeKind(type)) unit.SetIsStrike(true);
  const stage::Liveness life = Life();
  // A unit with a CountDown changes the population through this callback. That number is separate
  // from the per-kind count on the field, which follows onDie below.
  if (auto* countDown = unit.GetObject().GetComponent<Engine::Components::CountDown>()) {
    countDown->SetSoldierCountCallback([this, life](int delta) {
      if (life.Alive()) UpdateSoldierCount(delta);
    });
  }
  unit.onDie.Connect(
      [this, life](EntityType died) {
        // Uses the kind reported by the dying unit, not the one it was created as.
        if (life.Alive()) AddTotalEntityOnScene(died, -1);
      },
      life);
  // The matching half of the -1 in onDie. Done after connecting, so a counted unit already has its
  // way to be taken off again.
  AddTotalEntityOnScene(type, 1);
}

// Soldiers and miners take a place in their side's formation, but only soldiers raise the spawn
// event. Other units, such as a boss that is not a Soldier, pass through unchanged. A missing
// position manager skips the place, not the event.
void LevelView::JoinFormation(Engine::Entities::Entity& unit, FactionType faction) {
  const bool ally = faction == FactionType::Ally;
  auto* formation = ally ? entityManager_->PositionManager() : entityManager_->EnemyPositionManager();
  if (auto* soldier = dynamic_cast<Engine::Entities::Soldier*>(&unit)) {
    if (formation != nullptr) formation->AddNewSoldier(unit);
    EventSoldierSpawned.Raise(*soldier, ally);
  } else if (dynamic_cast<Engine::Entities::Miner*>(&unit) != nullptr) {
    if (formation != nullptr) formation->AddNewSoldier(unit);
  }
}

void LevelView::ApplySkill(Engine::Entities::Entity& entity, bool isAlly, FactionType factionType) {
  auto* skills = entityManager_ ? entityManager_->skillManager() : nullptr;
  if (skills == nullptr) return;
  if (isAlly) {
    skills->ApplyAllySkill(entity);
  } else {
    skills->ApplyEnemySkill(entity);
  }
  auto* faction = entity.GetObject().GetComponent<Engine::Components::FactionComponent>();
  // Minions receive their skills above but keep their skin, so this exit must stay below the skill
  // calls.
  if (faction == nullptr || entity.Type() == EntityType::Minion) return;
  if (entity.Type() == EntityType::SpearLegend) {
    faction->SetSkin("Legend");
  } else {
    // The skin follows the kind's total skill on its own side, so it shows the upgrades in force
    // when the unit was created.
    faction->SetSkinWithSkill(skills->GetTotalSkill(entity.Type(), factionType));
  }
}

// Keeps the per-kind number shown on the create buttons. Once a statue has fallen the numbers
// freeze, so the mass deaths that follow do not count down on the buttons.
void LevelView::AddTotalEntityOnScene(EntityType entityType, int count) {
  const auto* level = entityManager_ ? entityManager_->LevelManager() : nullptr;
  if ((level != nullptr && level->StatueFall()) || !IsCountedKind(entityType)) return;
  int& total = totalEntityInScene_[entityType];
  // Held at zero: a total of 0 with a count of -1 stays 0, so an unmatched death cannot show a
  // negative number.
  total = std::max(0, total + count);
  if (ICreateButton* button = CreateButtonFor(entityType)) button->UpdateCurrentEntityOnScene(total);
}

// Looks up without inserting, so asking about a kind that was never counted gives 0 and leaves the
// map unchanged.
int LevelView::TotalEntityInScene(EntityType type) const {
  const auto found = totalEntityInScene_.find(type);
  return found != totalEntityInScene_.end() ? found->second : 0;
}

// Changes the ally population, which includes paid units still in training. It freezes after a
// statue falls. The ad offer is judged again after each change because it depends on this number.
void LevelView::UpdateSoldierCount(int delta) {
  const auto* level = entityManager_ ? entityManager_->LevelManager() : nullptr;
  if (level != nullptr && level->StatueFall()) return;
  soldierCount_ += delta;
  if (soldierCountCallback_.SetCount) soldierCountCallback_.SetCount(soldierCount_);
  ShowAdSoldiers();
}

// Picks the ad offer by need: no miner comes first, then a small army, otherwise it is hidden.
// While the reinforcement button shows, a new offer is not opened, though hiding still works.
void LevelView::ShowAdSoldiers() const {
  AdSoldiers* widget = adSoldiersButton_.Get();
  const auto* level = entityManager_ ? entityManager_->LevelManager() : nullptr;
  if (widget == nullptr || level == nullptr) return;
  const ReforcementButton* call = reforcementButton_.Get();
  const bool callUp = call != nullptr && call->IsShowing();
  if (level->GetAllyTypeCount(EntityType::Miner) == 0) {
    if (!callUp) widget->ShowMiner();
  } else if (soldierCount_ < kAdSoldiersLimit) {
    if (!callUp) widget->Show();
  } else {
    widget->Hide();
  }
}

// --- other creations

Engine::Entities::Entity* LevelView::CreateInstantNewEntity(EntityType entityType, FactionType factionType,
                                                            const std::string& classResult,
                                                            std::optional<stage::Vector3> position) {
  // Takes the population place before the unit exists and gives it back on failure. No gold is
  // taken, and enemy units do not touch the population.
  const bool ally = factionType == FactionType::Ally;
  if (ally) UpdateSoldierCount(1);
  Engine::Entities::Entity* unit = CreateNewEntity(entityType, factionType, classResult, position, false);
  // A kind without a factory makes nothing; its place in the population goes back.
  if (unit == nullptr && ally) UpdateSoldierCount(-1);
  return unit;
}

Engine::Entities::Entity* LevelView::CreateNewEnemyEntity(EntityType entityType, std::optional<stage::Vector3> position) {
  return CreateNewEntity(entityType, FactionType::Enemy, "", position, false);
}

// With no delay the action runs at once, before this returns, so callers must be ready for its
// effects immediately.
void LevelView::AfterDelay(float delaySeconds, std::function<void()> action) {
  // A call of the view's own: it stops with the view, so a left battle creates nothing.
  if (delaySeconds <= 0.0F) {
    action();
    return;
  }
  CallLater(delaySeconds, std::move(action));
}

void LevelView::CreateInstantNewEnemyWithDelay(EntityType entityType, float delaySeconds) {
  AfterDelay(delaySeconds, [this, entityType] { CreateNewEnemyEntity(entityType, std::nullopt); });
}

Engine::Entities::Entity* LevelView::CreateBoss(FactionType factionType, const std::string& classResult) {
  Engine::Entities::Entity* boss = CreateNewEntity(EntityType::Boss, factionType, classResult, std::nullopt, false);
  // Set before the report, since ReportMusic passes this flag to the scene.
  hasBoss_ = true;
  ReportMusic();
  return boss;
}

// The arguments are copied into the action, and the level manager is looked up when the delay
// ends, not now. If it is gone by then, nothing is created.
void LevelView::CreateNewSoldierWithDelay(EntityType entityType, FactionType factionType,
                                          const std::string& classResult, float delaySeconds) {
  AfterDelay(delaySeconds, [this, entityType, factionType, classResult] {
    if (auto* level = entityManager_ ? entityManager_->LevelManager() : nullptr) {
      level->CreateInstantNewSoldier(entityType, factionType, classResult, std::nullopt, false);
    }
  });
}

// Allies arrive one stagger apart, starting at once, and the enemy gets half as many in the same
// rhythm. An amount of 5 gives five allies at 0 to 4 staggers and two enemies at 0 and 1.
void LevelView::OnCreateAdSoldiers(EntityType entityType, int amount) {
  if (amount <= 0) return;
  for (int i = 0; i < amount; ++i) {
    CreateNewSoldierWithDelay(entityType, FactionType::Ally, kClassRecruited, static_cast<float>(i) * kStaggerSeconds);
  }
  if (amount < 2) return;
  // Whole-number division rounds the enemy's share down: 3 gives one enemy soldier, and 1 gives
  // none.
  for (int i = 0; i < amount / 2; ++i) {
    CreateNewSoldierWithDelay(entityType, FactionType::Enemy, kClassRecruited, static_cast<float>(i) * kStaggerSeconds);
  }
}

// Makes the ally statue immortal, then sends the units listed in the current level's plan. The
// statue is covered even when the level has no plan.
void LevelView::CallReinforcements() {
  auto* level = entityManager_ ? entityManager_->LevelManager() : nullptr;
  if (level == nullptr) return;
  level->SetStatueImmortal(FactionType::Ally);
  if (const auto* plan = level->GetEnemyStrategy(level->CurrentLevel())) {
    // One delay runs across all slots, so units of different kinds do not arrive together: counts
    // of 2, 0 and 1 arrive at 0, 1 and 2 staggers.
    float delay = 0.0F;
    for (std::size_t slot = 0; slot < plan->Reinforcements.size(); ++slot) {
      const auto type = Engine::Entities::EnemyControl::ConvertToEntityType(static_cast<int>(slot));
      // The slot number decides the kind. A slot that maps to no kind is passed over and uses up
      // no time.
      if (!type) continue;
      for (int n = 0; n < plan->Reinforcements[slot]; ++n) {
        CreateNewSoldierWithDelay(*type, FactionType::Ally, kClassReinforced, delay);
        delay += kStaggerSeconds;
      }
    }
  }
  // Only a retreating army is moved to defense, and through the scene's callback instead of
  // Defense() directly. An army that attacks or defends keeps its order.
  const auto* control = entityManager_->ControlManager();
  if (control != nullptr && control->Command() == ControlCommand::Retreat && sceneCallback_.DoDefense) {
    sceneCallback_.DoDefense();
  }
}

void LevelView::InitAdsSoldierButton(AdSoldiers& widget) {
  // Kept so that ShowAdSoldiers can show or hide the widget later, as the population changes.
  adSoldiersButton_ = &widget;
  if (auto* level = entityManager_ ? entityManager_->LevelManager() : nullptr) {
    // The callback holds a handle instead of a plain this, so a choice made after the view has
    // gone does nothing.
    widget.Show(*level, [view = stage::Handle<LevelView>(this)](EntityType type, std::int32_t amount) {
      if (view) view->OnCreateAdSoldiers(type, amount);
    });
  }
}

void LevelView::InitReforcementButton(ReforcementButton& button, AdSoldiers* widget) {
  reforcementButton_ = &button;
  const auto* level = entityManager_ ? entityManager_->LevelManager() : nullptr;
  const auto* plan = level != nullptr ? level->GetEnemyStrategy(level->CurrentLevel()) : nullptr;
  Engine::Entities::Statue* statue = AllyStatue.Get();
  auto* health = statue != nullptr ? statue->GetObject().GetComponent<Engine::Components::Health>() : nullptr;
  // The button is armed only if the plan holds reinforcements and the ally statue has health to
  // watch. Otherwise it stays remembered but is not initialized.
  if (plan == nullptr || !plan->IsHadReinforcement() || health == nullptr) return;
  const stage::Handle<AdSoldiers> offer(widget);
  // The first callback calls the reinforcements, the second hides the ad offer. Both go through
  // handles, and the offer's may be empty from the start because the widget is optional.
  button.InitReforcement(*health, {[view = stage::Handle<LevelView>(this)](const std::vector<ReforcementInfo>&) {
                                     if (view) view->CallReinforcements();
                                   },
                                   [offer] {
                                     if (offer) offer->Hide();
                                   }});
}

// --- archer towers

void LevelView::ByPassTheBaseWhenRetreat(Engine::Entities::Entity& entity, FactionType faction) {
  auto& retreated = RetreatSoldiers_[faction];
  // Compared by identity, so a unit passing the base twice in one retreat counts once and does not
  // bring towers early.
  const bool listed = std::any_of(retreated.begin(), retreated.end(),
                                  [&](const stage::Handle<Engine::Entities::Entity>& known) { return known.Get() == &entity; });
  if (!listed) retreated.emplace_back(&entity);
  // Towers are filled up before they are activated, because ActiveArcherTower wakes only those
  // already in the list.
  FillArcherTower(faction);
  ActiveArcherTower(faction);
}

namespace {
// One tower for every three retreated units, up to five, given as the last index: 1 to 3 units
// give 0, 4 to 6 give 1, and 13 or more give 4. Seven units give (7 - 1) / 3 = 2.
int WantedTowerIndex(std::size_t retreated) {
  if (retreated == 0) return 0;
  return std::min((static_cast<int>(retreated) - 1) / 3, 4);
}
}  // namespace

void LevelView::FillArcherTower(FactionType faction) {
  // Turns the last index into a count: seven units give index 2, so three towers. Towers from an
  // earlier retreat are already in the list and are counted.
  const int wanted = WantedTowerIndex(RetreatSoldiers_[faction].size()) + 1;
  auto& towers = ArcherTowerList_[faction];
  while (static_cast<int>(towers.size()) < wanted) {
    // A failed creation adds nothing to the list, so without this exit the loop would not end.
    if (CreateNewArcherTower(faction) == nullptr) break;
  }
}

void LevelView::ActiveArcherTower(FactionType faction) {
  const int last = WantedTowerIndex(RetreatSoldiers_[faction].size());
  auto& towers = ArcherTowerList_[faction];
  // Bounded by the list as well, since it is shorter than wanted when a tower could not be made.
  for (int i = 0; i <= last && i < static_cast<int>(towers.size()); ++i) {
    if (auto* tower = towers[static_cast<std::size_t>(i)].Get()) tower->SetIsWait(false);
  }
}

// The towers are set to wait and stay in the list, so the next retreat wakes them instead of
// building new ones. Clearing the retreated units makes the count begin again at the first tower.
void LevelView::DeactiveArcherTower(FactionType faction) {
  RetreatSoldiers_[faction].clear();
  for (auto& tower : ArcherTowerList_[faction]) {
    if (tower) tower->SetIsWait(true);
  }
}

Engine::Entities::ArcherTower* LevelView::CreateNewArcherTower(FactionType faction) {
  if (!entityManager_) return nullptr;
  // Both sides take the tower from the ally providers; the real faction is passed to
  // CreateInstance and decides the position and garrison below.
  auto* provider = ProviderFor(EntityType::ArcherTower, FactionType::Ally);
  if (provider == nullptr) return nullptr;
  Engine::Entities::Entity* made = provider->CreateInstance(entityManager_.get(), faction,
                                                            creatorConfig_.GetEntityCreator(EntityType::ArcherTower));
  auto* tower = dynamic_cast<Engine::Entities::ArcherTower*>(made);
  if (tower == nullptr) {
    // A unit of another type has not been registered anywhere yet, so destroying its object is all
    // the clean-up it needs.
    if (made != nullptr) made->GetObject().Destroy();
    return nullptr;
  }
  const bool ally = faction == FactionType::Ally;
  tower->GetTransform().SetParent(&GetTransform(), false);
  tower->GetTransform().SetLocalPosition(LocalPositionOf(ally ? providerPosition : enemyProviderPosition));
  // Towers are placed by a position manager of their own, apart from the army's formation used in
  // JoinFormation.
  auto* garrison = ally ? entityManager_->TowerPositionManager() : entityManager_->EnemyTowerPositionManager();
  if (garrison != nullptr) garrison->AddNewSoldier(*tower);
  entityManager_->AddEntity(*tower);
  if (auto* skills = entityManager_->skillManager()) skills->ApplyAllySkill(*tower);
  KeepArcherTower(faction, *tower);
  return tower;
}

void LevelView::KeepArcherTower(FactionType faction, Engine::Entities::ArcherTower& tower) {
  ArcherTowerList_[faction].emplace_back(&tower);
}

const std::vector<stage::Handle<Engine::Entities::ArcherTower>>& LevelView::ArcherTowerList(FactionType faction) const {
  // The method returns a reference, so a side without towers needs an empty list that outlives the
  // call.
  static const std::vector<stage::Handle<Engine::Entities::ArcherTower>> kNone;
  const auto found = ArcherTowerList_.find(faction);
  return found != ArcherTowerList_.end() ? found->second : kNone;
}

// Counts distinct units since the last DeactiveArcherTower. A unit that has died since is still
// included, because entries leave the list only when it is cleared.
std::size_t LevelView::RetreatSoldierCount(FactionType faction) const {
  const auto found = RetreatSoldiers_.find(faction);
  return found != RetreatSoldiers_.end() ? found->second.size() : 0U;
}

// --- notifications and effects

Engine::Entities::Statue* LevelView::StatueOf(FactionType faction) const {
  return faction == FactionType::Ally ? AllyStatue.Get() : EnemyStatue.Get();
}

// The amount is a percentage of the statue's full health, not points: 25 on a maximum of 2000
// gives 500. Without a statue or a health component nothing happens.
void LevelView::GiveStatueHealth(FactionType faction, int amount) {
  Engine::Entities::Statue* statue = StatueOf(faction);
  auto* health = statue != nullptr ? statue->GetObject().GetComponent<Engine::Components::Health>() : nullptr;
  if (health != nullptr) health->GiveHealth(static_cast<float>(amount) / 100.0F * health->MaxHealth());
}

// Warns at most once per defense: it needs the Defense command and the flag that Retreat and
// Attack set again.
void LevelView::BlinkBlood() {
  const auto* control = entityManager_ ? entityManager_->ControlManager() : nullptr;
  if (control == nullptr || control->Command() != ControlCommand::Defense || !bloodBlinkAble_) return;
  bloodBlinkAble_ = false;
  if (sceneCallback_.BlinkBlood) sceneCallback_.BlinkBlood();
}

void LevelView::LevelCompleted(bool win) {
  if (sceneCallback_.OnLevelCompleted) sceneCallback_.OnLevelCompleted(win);
}

void LevelView::DisableButtons() {
  if (sceneCallback_.OnDisableButtons) sceneCallback_.OnDisableButtons();
}

void LevelView::OnStartToFail(FactionType faction) {
  if (sceneCallback_.OnStartToFail) sceneCallback_.OnStartToFail(faction);
}

void LevelView::ShowWave(int wave, int total) {
  if (sceneCallback_.ShowWave) sceneCallback_.ShowWave(wave, total);
}

void LevelView::BoosterProcess(Engine::Strategy::BoosterType type, float value) {
  if (sceneCallback_.BoosterProcess) sceneCallback_.BoosterProcess(type, value);
}

void LevelView::ApplyBooster(Engine::Strategy::BoosterType type) {
  if (auto* boosters = entityManager_ ? entityManager_->boosterManager() : nullptr) boosters->ApplyBooster(type);
}

void LevelView::ApplyEnemyAmbush() {
  if (auto* boosters = entityManager_ ? entityManager_->boosterManager() : nullptr) boosters->ApplyEnemyAmbush();
}

// Every living field unit that is not of the fallen side is stopped. The field unit test keeps
// statues and other entities with a faction out.
void LevelView::VictoryAllEntities(FactionType fallen) {
  if (!entityManager_) return;
  std::vector<Engine::Entities::Entity*> winners;
  for (auto* faction : entityManager_->FindComponents<Engine::Components::FactionComponent>()) {
    Engine::Entities::Entity* entity = faction->Entity();
    if (faction->IsAlive() && faction->Faction() != fallen && entity != nullptr && IsFieldUnit(*entity)) {
      winners.push_back(entity);
    }
  }
  // Collected first: a victory pose may change the world's lists.
  for (auto* entity : winners) entity->StopForVictory();
}

// The counterpart for the losing side, matching the fallen faction instead of excluding it.
void LevelView::KillAllEntities(FactionType fallen) {
  if (!entityManager_) return;
  std::vector<Engine::Entities::Entity*> losers;
  for (auto* faction : entityManager_->FindComponents<Engine::Components::FactionComponent>()) {
    Engine::Entities::Entity* entity = faction->Entity();
    if (faction->IsAlive() && faction->Faction() == fallen && entity != nullptr && IsFieldUnit(*entity)) {
      losers.push_back(entity);
    }
  }
  // Killed in a second pass, since a death may change the lists that the search above walks
  // through.
  for (auto* entity : losers) entity->KillMe();
}

}  // namespace Varnhold::UI
