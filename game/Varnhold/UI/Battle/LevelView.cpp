/*
 * Turns a placed battlefield into a battle ready to run. Initialize builds an engine world owned
 * by the view, attaches the managers, and then fills it with mines, starting units and statues
 * before the empire's talents are laid over them. The level's plan, read through GetStarters,
 * decides how many mines stay open, how much gold each side has and which units stand at the
 * start, so the level manager has to be in place before those steps. The engine reports back
 * through callbacks that capture the view, which is why the world is dropped when the view is
 * destroyed. Optional services that are not registered cost the battle their part and do not stop
 * it.
 */
#include "Varnhold/UI/Battle/LevelView.h"

#include <algorithm>

#include "Engine/Activity/BehaviorActivity.h"
#include "Engine/Activity/DestructionActivity.h"
#include "Engine/Activity/FightingActivity.h"
#include "Engine/Activity/UpdateActivity.h"
#include "Engine/Collision/DamageListener.h"
#include "Engine/Collision/MiningListener.h"
#include "Engine/Collision/SoldierListener.h"
#include "Engine/Collision/TowerListener.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Entities/EnemyControl.h"
#include "Engine/Entities/Mine.h"
#include "Engine/Entities/Statue.h"
#include "Engine/Manager/DefaultFactionManager.h"
#include "Engine/Manager/DefaultFightManager.h"
#include "Engine/Manager/DefaultGoldManager.h"
#include "Engine/Manager/DefaultLevelManager.h"
#include "Engine/Manager/DefaultMineManager.h"
#include "Engine/Manager/DefaultPositionManager.h"
#include "Engine/Manager/LevelListTexts.h"
#include "Engine/Manager/TowerPositionManager.h"
#include "Engine/Stats.h"
#include "Engine/Strategy/BonusTroops.h"
#include "Engine/Strategy/Booster/BoosterConfig.h"
#include "Engine/Strategy/Booster/DefaultBoosterManager.h"
#include "Engine/Strategy/ConfigRecord.h"
#include "Engine/Strategy/DefeatBonus.h"
#include "Engine/Strategy/Empire/EmpireTalents.h"
#include "Engine/Strategy/Level/EnemyStrategy.h"
#include "Engine/Strategy/Provider/EntityProvider.h"
#include "Engine/Strategy/Skill/DefaultSkillManager.h"
#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Analytics/ConvertTotName.h"
#include "Varnhold/Manager/Battle/DefaultControlManager.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/PlayerData/BonusManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/Record.h"
#include "Varnhold/Manager/PlayerData/UpgradeManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Battle/ICreateButton.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/ui/Image.h"
#include "stage/ui/Text.h"
#include "stage/physics/PhysicsWorld2D.h"

namespace Varnhold::UI {

namespace {

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;
using Manager::ServiceLocator;

// The kinds each side has a provider for, in the order they are added. No Catapult: orders of a
// kind without a provider are refused before anything is charged.
constexpr std::array kProvidedTypes{
    EntityType::Miner, EntityType::Sword,  EntityType::Archer, EntityType::Spear,
    EntityType::Wizard, EntityType::Giant, EntityType::ArcherTower, EntityType::Minion,
    EntityType::Boss,  EntityType::Healer, EntityType::SpearLegend, EntityType::Statue,
};
// The order is also the column order of a starter's Soldiers list: CreateStarter turns column i
// into kCountedTypes[i]. A row of 2, 0, 3 therefore means two miners, no swords and three archers,
// and reordering this array would change which units a level starts with.
constexpr std::array kCountedTypes{EntityType::Miner,  EntityType::Sword,  EntityType::Archer,
                                   EntityType::Spear,  EntityType::Wizard, EntityType::Giant};

// Slots 0 to 5 map to the enum values 1 to 6, so this leans on the numbering of EntityType. Slot 6
// would give 7 by that rule and is named outright instead.
EntityType ButtonType(std::size_t index) {
  return index == 6 ? EntityType::Catapult : static_cast<EntityType>(static_cast<int>(index) + 1);
}

// Looks a service up without requiring it: the result is null when none is registered, and callers
// skip the part that needed it.
template <typename T>
T* Optional() {
  return ServiceLocator::HasService<T>() ? &ServiceLocator::Resolve<T>() : nullptr;
}

std::string KindName(EntityType type) { return std::string(Engine::Entities::EntityTypeNames().Name(type)); }

}  // namespace

// The copy is written out by hand because the battle state, with its owned world and providers,
// must not travel with it. Whatever is not listed starts at its default, event subscribers
// included, so a new template field has to be added here or copies will lack it.
LevelView::LevelView(const LevelView& other)
    : ComponentOf(other),
      AllyStatue(other.AllyStatue),
      EnemyStatue(other.EnemyStatue),
      centerPoint(other.centerPoint),
      basePoint(other.basePoint),
      enemyBasePoint(other.enemyBasePoint),
      providerPosition(other.providerPosition),
      enemyProviderPosition(other.enemyProviderPosition),
      defensePosition(other.defensePosition),
      enemyDefensePosition(other.enemyDefensePosition),
      towerPosition(other.towerPosition),
      enemyTowerPosition(other.enemyTowerPosition),
      creatorPrefab(other.creatorPrefab),
      allyMines(other.allyMines),
      enemyMines(other.enemyMines) {}

LevelView::~LevelView() = default;

void LevelView::OnDestroy() {
  // The world goes with the view: nothing it holds may call back into a view that is gone.
  initialized_ = false;
  // From here entityManager() returns null, and GetStarters answers with an empty list, which
  // makes the mine and gold queries return zeros.
  entityManager_.reset();
}

// The order of the steps matters, since each one reads what earlier ones set up. The callbacks are
// stored first because building the level manager and placing units use them.
void LevelView::Initialize(int level, Engine::Manager::LevelMode levelMode,
                           const std::vector<ICreateButton*>& createButtons,
                           const stage::Component* creatingBonus, const SceneCallback& sceneCallback,
                           const SoldierCountCallback& soldierCountCallback) {
  // The position in the list decides the kind, null slots are passed over, and anything after the
  // seventh is ignored. The button is kept as a raw pointer, so its liveness is stored beside it
  // and has to be asked before the pointer is used.
  for (std::size_t i = 0; i < createButtons.size() && i < 7; ++i) {
    if (createButtons[i] != nullptr) createButtons_[ButtonType(i)] = {createButtons[i], createButtons[i]->ButtonLife()};
  }
  // Only the presence of the component matters: it decides whether CreateSoldierStarters adds the
  // defeat bonus troops.
  hasCreatingBonus_ = creatingBonus != nullptr;
  sceneCallback_ = sceneCallback;
  soldierCountCallback_ = soldierCountCallback;
  // The count must be back at zero before the starters are made, because CreateStarter adds to it
  // one unit at a time.
  soldierCount_ = 0;
  RetreatSoldiers_[FactionType::Ally].clear();
  RetreatSoldiers_[FactionType::Enemy].clear();
  ArcherTowerList_[FactionType::Ally].clear();
  ArcherTowerList_[FactionType::Enemy].clear();

  BuildWorld();
  creatorConfig_ = Engine::Strategy::Provider::CreatorConfig::Read();
  PriceCreateButtons();
  BuildProviders();
  for (EntityType type : kCountedTypes) totalEntityInScene_[type] = 0;
  entityManager_->SetControlManager(std::make_shared<Manager::DefaultControlManager>());
  entityManager_->SetEnemyControlManager(std::make_shared<Manager::DefaultControlManager>());
  // Must precede PrepareMines, CreateSoldierStarters and the gold manager. Without a level manager
  // GetStarters is empty, so all listed mines would close, no planned units would appear and both
  // sides would start with no gold.
  BuildLevelManager(level);
  BuildFormations();
  entityManager_->SetAllyManager(std::make_shared<Engine::Manager::DefaultFactionManager>(*entityManager_, FactionType::Ally));
  entityManager_->SetEnemyManager(
      std::make_shared<Engine::Manager::DefaultFactionManager>(*entityManager_, FactionType::Enemy));
  entityManager_->SetPrepairManager(
      std::make_shared<Engine::Manager::DefaultFightManager>(Engine::Components::SoldierState::Prepair));
  entityManager_->SetFightManager(
      std::make_shared<Engine::Manager::DefaultFightManager>(Engine::Components::SoldierState::Fight));
  // Needed before the statues and the empire's talents: both steps look the skill manager up and
  // quietly leave skills out when it is null.
  entityManager_->SetskillManager(std::make_shared<Engine::Strategy::Skill::DefaultSkillManager>(*entityManager_));
  // Surplus mines are switched off before registration, which skips inactive objects. In the
  // reverse order the closed mines would already be part of the world.
  PrepareMines();
  RegisterTemplateEntities();
  // This is a virtual call and the gold, mine and booster managers are set only in the next step,
  // so an override must not count on them.
  CreateSoldierStarters(levelMode);
  BuildGoldMineAndBoosterManagers();
  // The starting gold enters the gold manager as a constructor argument and not as an added
  // amount, so the scene is told the allied total once here.
  if (sceneCallback_.GoldCallback) sceneCallback_.GoldCallback(entityManager_->GoldManager()->Golds()[0]);
  SetStatueDefaultConfig(level);
  ApplyEmpireTalent();
  // Set last, so that LevelScene::InitOffers, which checks Initialized, does not bind its offers
  // to a half-built battle.
  initialized_ = true;
}

void LevelView::BuildWorld() {
  Engine::Manager::EntityManagerDef def;
  def.view = &GetObject();
  def.physics = stage::PhysicsWorld2D::Of(GetObject());
  // Capturing the view is sound as long as the view owns the world and drops it in OnDestroy.
  def.levelCallback.DeactiveArcherTower = [this](FactionType faction) { DeactiveArcherTower(faction); };
  def.levelCallback.ByPassTheBaseWhenRetreat = [this](Engine::Entities::Entity& entity, FactionType faction) {
    ByPassTheBaseWhenRetreat(entity, faction);
  };
  // An anchor that is not set is passed on as null for all three points.
  def.centerPoint = centerPoint ? &centerPoint->GetTransform() : nullptr;
  def.leftBasePoint = basePoint ? &basePoint->GetTransform() : nullptr;
  def.rightBasePoint = enemyBasePoint ? &enemyBasePoint->GetTransform() : nullptr;
  def.cache = true;
  entityManager_ = std::make_unique<Engine::Manager::DefaultEntityManager>(def);
  // The world runs its activities from the last added to the first.
  entityManager_->AddActivity(std::make_unique<Engine::Activity::DestructionActivity>(*entityManager_));
  // Read from the bottom up, a step runs fighting, behavior, update and then destruction. An
  // activity inserted above the destruction line would run after it, on a world from which the
  // dead may already be gone.
  entityManager_->AddActivity(std::make_unique<Engine::Activity::UpdateActivity>(*entityManager_));
  // Behavior is given the fixed step of one sixtieth of a second, not the length of the frame.
  entityManager_->AddActivity(std::make_unique<Engine::Activity::BehaviorActivity>(*entityManager_, TimeStep));
  entityManager_->AddActivity(std::make_unique<Engine::Activity::FightingActivity>(*entityManager_));
  entityManager_->AddListener(std::make_unique<Engine::Collision::MiningListener>());
  entityManager_->AddListener(std::make_unique<Engine::Collision::SoldierListener>());
  entityManager_->AddListener(std::make_unique<Engine::Collision::DamageListener>());
  entityManager_->AddListener(std::make_unique<Engine::Collision::TowerListener>());
}

// Needs both the buttons and creatorConfig_, so it runs after the config is read.
void LevelView::PriceCreateButtons() {
  for (const auto& [type, button] : createButtons_) {
    const auto* record = creatorConfig_.GetEntityCreator(type);
    if (record == nullptr) {
      // A button without a record cannot sell anything; it keeps no price.
      stage::Log::Error("[LevelView] " + KindName(type) + " not found");
      continue;
    }
    stage::Log::Info(KindName(type) + ": " + std::to_string(record->Cost()));
    // The button belongs to the scene and may have gone since it was stored, so the raw pointer is
    // touched only while its liveness holds.
    if (button.second.Alive()) button.first->SetCost(record->Cost());
  }
}

// Each side gets its own provider per kind, so the two armies do not share one object.
void LevelView::BuildProviders() {
  using Engine::Strategy::Provider::EntityProvider;
  for (EntityType type : kProvidedTypes) {
    providers_[type] = std::make_unique<EntityProvider>(type);
    providersEnemy_[type] = std::make_unique<EntityProvider>(type);
    // A statue is exempt because it already stands on the battlefield and its provider is used to
    // configure it. Checking the allied provider is enough, since both sides' providers are built
    // from the kind alone.
    if (type != EntityType::Statue && !providers_[type]->CanCreate()) {
      stage::Log::Warning("[LevelView] no unit template for " + KindName(type) + ": its orders are refused");
    }
  }
}

void LevelView::BuildLevelManager(int level) {
  Engine::Manager::LevelCallback callback;
  // Going through the view keeps these calls virtual, so a derived view's own way of creating
  // units is used by the level manager too.
  callback.CreateNewAlly = [this](EntityType type) { return CreateNewAllyCreator(type); };
  callback.CreateNewEnemy = [this](EntityType type) { return CreateNewEnemyCreator(type); };
  // With no IsFull callback the army counts as not full.
  callback.IsFullOfSoldier = [this] { return soldierCountCallback_.IsFull && soldierCountCallback_.IsFull(); };
  callback.CreateInstantNewSoldier = [this](EntityType type, FactionType faction, const std::string& label,
                                            std::optional<stage::Vector3> position) {
    return CreateInstantNewEntity(type, faction, label, position);
  };
  callback.ApplyEnemyAmbush = [this] { ApplyEnemyAmbush(); };
  // This one is copied as it stands now, while its neighbors go through the view at call time.
  // Replacing sceneCallback_ later would not change it.
  callback.ShowReinforcementsDialog = sceneCallback_.ShowDialogReinforcements;
  callback.CreateReinforcements = [this](EntityType type, float delay) { CreateInstantNewEnemyWithDelay(type, delay); };
  // Defense units arrive the same way as reinforcements: one enemy of the kind after the given
  // delay.
  callback.CreateEnemyDefenseMode = [this](EntityType type, float delay) {
    CreateInstantNewEnemyWithDelay(type, delay);
  };
  callback.Retreat = [this] { EnemyRetreat(); };
  callback.Defense = [this] { EnemyDefense(); };
  callback.Attack = [this] { EnemyAttack(); };
  callback.CreateBoss = [this](FactionType faction, const std::string& label) { return CreateBoss(faction, label); };
  callback.LevelCompleted = [this](bool win) { LevelCompleted(win); };
  callback.DisableButtons = [this] { DisableButtons(); };
  callback.GiveStatueHealth = [this](FactionType faction, int amount) { GiveStatueHealth(faction, amount); };
  callback.BlinkBlood = [this] { BlinkBlood(); };
  callback.OnStartToFail = [this](FactionType faction) { OnStartToFail(faction); };
  callback.ShowWave = [this](int wave, int total) { ShowWave(wave, total); };

  Engine::Manager::DefaultLevelManagerDef def;
  def.EntityManager = entityManager_.get();
  def.Callback = std::move(callback);
  def.Level = level;
  def.MaxSoldier = MaxSoldier();
  // The config service is required here, unlike the level store below, whose absence merely means
  // that the test level list is not asked for.
  auto& config = ServiceLocator::Resolve<Manager::ConfigManager>();
  const auto* levels = Optional<Manager::LevelStoreManager>();
  const auto texts = Engine::Manager::LevelListTexts::Read(config, levels != nullptr && levels->LevelJsonTest());
  def.LevelListText = texts.Current;
  def.BuiltInLevelListText = texts.BuiltIn;
  entityManager_->SetLevelManager(std::make_shared<Engine::Manager::DefaultLevelManager>(std::move(def)));
}

void LevelView::BuildFormations() {
  using Engine::Manager::DefaultPositionManager;
  using Engine::Manager::DefaultPositionManagerDef;
  // Positions are local to the anchor's parent, and a missing anchor puts the formation at the
  // local origin.
  entityManager_->SetPositionManager(std::make_shared<DefaultPositionManager>(
      DefaultPositionManagerDef{FactionType::Ally, LocalPositionOf(defensePosition)}));
  entityManager_->SetEnemyPositionManager(std::make_shared<DefaultPositionManager>(
      DefaultPositionManagerDef{FactionType::Enemy, LocalPositionOf(enemyDefensePosition)}));
  entityManager_->SetTowerPositionManager(
      std::make_shared<Engine::Manager::TowerPositionManager>(LocalPositionOf(towerPosition)));
  entityManager_->SetEnemyTowerPositionManager(
      std::make_shared<Engine::Manager::TowerPositionManager>(LocalPositionOf(enemyTowerPosition)));
}

// Returns a copy, empty when the world, the level manager or the level's strategy is missing, so
// callers can loop without checks. The level is the one the manager reports as current, not the
// number given to Initialize.
std::vector<Engine::Strategy::Level::Starter> LevelView::GetStarters() const {
  const auto* levelManager = entityManager_ ? entityManager_->LevelManager() : nullptr;
  if (levelManager == nullptr) return {};
  const auto* strategy = levelManager->GetEnemyStrategy(levelManager->CurrentLevel());
  return strategy != nullptr ? strategy->Starters : std::vector<Engine::Strategy::Level::Starter>{};
}

// Slot 0 is the ally and slot 1 the enemy. A side without a starter keeps 0, and if a side has
// several, the last one wins: starters of ally 2 and enemy 3 give {2, 3}.
std::array<int, 2> LevelView::GetMinesNum() const {
  std::array<int, 2> mines{0, 0};
  for (const auto& starter : GetStarters()) {
    // Other factions have to be filtered out first, because SideIndex sends everything but the
    // enemy to slot 0 and would overwrite the ally's number.
    if (starter.FactionType == FactionType::Ally || starter.FactionType == FactionType::Enemy) {
      mines[SideIndex(starter.FactionType)] = starter.Mine;
    }
  }
  return mines;
}

// Follows the slot and last-one-wins rules of GetMinesNum; the result seeds the gold manager.
std::array<int, 2> LevelView::GetStartGolds() const {
  std::array<int, 2> golds{0, 0};
  for (const auto& starter : GetStarters()) {
    if (starter.FactionType == FactionType::Ally || starter.FactionType == FactionType::Enemy) {
      golds[SideIndex(starter.FactionType)] = starter.Gold;
    }
  }
  return golds;
}

void LevelView::PrepareMines() {
  const std::array<int, 2> counts = GetMinesNum();
  const auto close = [](const std::vector<stage::Handle<Engine::Entities::Mine>>& mines, int open) {
    for (std::size_t i = 0; i < mines.size(); ++i) {
      // With four mines and two to be open, indexes 0 and 1 are left alone and 2 and 3 are
      // switched off. A count beyond the list closes nothing, and a mine the template already has
      // inactive is not opened.
      if (static_cast<int>(i) >= open && mines[i]) mines[i]->GetObject().SetActive(false);
    }
  };
  close(allyMines, counts[0]);
  close(enemyMines, counts[1]);
}

void LevelView::RegisterTemplateEntities() {
  const auto& mineRecord = creatorConfig_.Mine();
  for (auto* entity : GetObject().GetComponentsInChildren<Engine::Entities::Entity>()) {
    // Leaves out the mines closed by PrepareMines, along with anything hidden by a parent or not
    // alive.
    if (!entity->GetObject().ActiveInHierarchy() || !entity->IsAlive()) continue;
    entityManager_->AddEntity(*entity);
    if (auto* mine = dynamic_cast<Engine::Entities::Mine*>(entity)) {
      // The limits from the creator config replace whatever the template's mine carried.
      mine->SetMaxGold(mineRecord.MaxGold);
      mine->SetMaxMiner(mineRecord.MaxMiner);
    }
  }
}

void LevelView::CreateSoldierStarters(Engine::Manager::LevelMode levelMode) {
  for (const auto& starter : GetStarters()) CreateStarter(starter, levelMode);
  // Bonus troops follow the level's own starters.
  if (hasCreatingBonus_) CreateDefeatBonusTroops();
}

void LevelView::CreateStarter(const Engine::Strategy::Level::Starter& starter, Engine::Manager::LevelMode levelMode) {
  Engine::Entities::EnemyControl* opponent = nullptr;
  // The first computer opponent found is taken before any unit of this starter is made. It may be
  // null, in which case enemy units are made but not reported to it.
  const auto controls = entityManager_->FindEntities<Engine::Entities::EnemyControl>();
  for (auto* control : controls) {
    opponent = control;
    break;
  }
  // Both bounds are needed: a short row leaves the later kinds out, and columns past the counted
  // kinds are ignored.
  for (std::size_t i = 0; i < starter.Soldiers.size() && i < kCountedTypes.size(); ++i) {
    // Column 0 holds the miners, so in defense mode the enemy starts without them while its other
    // units still come.
    if (levelMode == Engine::Manager::LevelMode::Defense && starter.FactionType == FactionType::Enemy && i == 0) {
      continue;
    }
    const EntityType type = kCountedTypes[i];
    for (int n = 0; n < starter.Soldiers[i]; ++n) {
      // A null result means failure only when units are made at once. It then ends this kind,
      // since further tries would ask for the same thing, and the next kind still gets its turn.
      // When units come later, null is expected and the unit is counted.
      if (CreateNewEntity(type, starter.FactionType, kClassFtim, std::nullopt, false) == nullptr && !MakesUnitsLater()) {
        break;
      }
      // An allied row of 2 miners and 1 sword, all made, raises the population by 3.
      if (starter.FactionType == FactionType::Ally) UpdateSoldierCount(1);
      if (starter.FactionType == FactionType::Enemy && opponent != nullptr) opponent->AddSoldier(type);
    }
  }
}

void LevelView::CreateDefeatBonusTroops() {
  auto* bonus = Optional<Manager::BonusManager>();
  if (bonus == nullptr) return;
  const Engine::Strategy::BonusTroops troops(*bonus, [this](EntityType type, bool special) {
    // The population counts a unit that is really there.
    if (CreateNewEntity(type, FactionType::Ally, kClassFailReward, std::nullopt, special) != nullptr) {
      UpdateSoldierCount(1);
    }
  });
  troops.CreateStartingTroops();
}

void LevelView::BuildGoldMineAndBoosterManagers() {
  // The amount is a change, not a total. The gold manager is looked up at call time because this
  // callback is handed to that very manager before it has been set on the world.
  auto gold = [this](FactionType faction, int amount) {
    auto& golds = entityManager_->GoldManager()->Golds();
    if (faction == FactionType::Ally) {
      // With 100 gold and an amount of 25 the scene is told 125. The enemy's total changes without
      // notice to the scene, and any faction other than the ally is booked there.
      golds[0] += amount;
      if (sceneCallback_.GoldCallback) sceneCallback_.GoldCallback(golds[0]);
    } else {
      golds[1] += amount;
    }
  };
  entityManager_->SetGoldManager(std::make_shared<Engine::Manager::DefaultGoldManager>(gold, GetStartGolds()));
  entityManager_->SetMineManager(std::make_shared<Engine::Manager::DefaultMineManager>(*entityManager_));
  // The booster manager hands effects back to the view, where BoosterProcess takes them.
  entityManager_->SetboosterManager(std::make_shared<Engine::Strategy::Booster::DefaultBoosterManager>(
      Engine::Strategy::Booster::BoosterConfig::Read(), *entityManager_,
      [this](Engine::Strategy::BoosterType type, float value) { BoosterProcess(type, value); }));
}

void LevelView::SetStatueDefaultConfig(int level) {
  // The allied provider configures both statues; the faction argument tells them apart.
  auto* provider = ProviderFor(EntityType::Statue, FactionType::Ally);
  const auto* record = creatorConfig_.GetEntityCreator(EntityType::Statue);
  auto* skills = entityManager_->skillManager();
  if (Engine::Entities::Statue* ally = AllyStatue.Get()) {
    // The defaults go on before the skills, so the skills act on a statue that is already
    // configured.
    if (provider != nullptr) provider->SetDefaultConfig(FactionType::Ally, *ally, record);
    ally->SetType(EntityType::Statue);
    if (skills != nullptr) skills->ApplyAllySkill(*ally);
    auto* upgrades = Optional<Manager::UpgradeManager>();
    auto* faction = ally->GetObject().GetComponent<Engine::Components::FactionComponent>();
    // The allied statue's look follows the player's total statue skill, whereas the enemy's below
    // follows the level number.
    if (upgrades != nullptr && faction != nullptr) faction->SetSkinWithSkill(upgrades->GetTotalSkill(EntityType::Statue));
  }
  if (Engine::Entities::Statue* enemy = EnemyStatue.Get()) {
    if (provider != nullptr) provider->SetDefaultConfig(FactionType::Enemy, *enemy, record);
    enemy->SetType(EntityType::Statue);
    if (skills != nullptr) skills->ApplyEnemySkill(*enemy);
    if (auto* faction = enemy->GetObject().GetComponent<Engine::Components::FactionComponent>()) {
      faction->SetStatueSkinWithLevel(level);
    }
  }
  if (const Engine::Entities::Statue* ally = AllyStatue.Get()) ally->ShowSunBeam();
}

void LevelView::ApplyEmpireTalent() {
  std::string text;
  if (auto* config = Optional<Manager::ConfigManager>()) text = config->GetString("empire");
  m_Empire = Dialog::ParseEmpires(text);
  if (m_Empire.empty()) {
    // A spoilt remote text must not take the battle's talents away: the shipped list stands in.
    try {
      // If the shipped list cannot be used either, the error is logged and the battle goes on
      // without talents.
      m_Empire = Dialog::ParseEmpires(Engine::Strategy::BuiltInDefaultText("empire"));
    } catch (const std::exception& error) {
      stage::Log::Error(std::string("The empire list is not usable: ") + error.what());
    }
  }
  const auto found = m_Empire.find(Manager::Record::SelectedEmpire());
  // A selection that is not in the list leaves the battle as it is.
  if (found == m_Empire.end()) return;
  std::vector<Engine::Strategy::Empire::EmpireTalent> talents;
  for (const auto& talent : found->second.Talents) talents.push_back({talent.Id, talent.Value});
  empireTalents_ = Engine::Strategy::Empire::EmpireTalents(std::move(talents));
  // The skill manager takes the talents first, then the units already in the world are gone
  // through one by one.
  if (auto* skills = entityManager_->skillManager()) empireTalents_.ApplyEmpireTalent(*skills);
  // The starting and bonus troops came before the talents were known; later units take them as made.
  for (auto* entity : entityManager_->Entities()) {
    // Enemy units are passed through as well, marked as not allied; an entity without a faction is
    // treated the same way.
    const auto* faction = entity->GetObject().GetComponent<Engine::Components::FactionComponent>();
    const bool ally = faction != nullptr && faction->Faction() == FactionType::Ally;
    empireTalents_.ApplyTalentEmpire(*entity, ally, TotalEntityInScene(EntityType::Spear));
  }
}

// The length is the world x of the enemy's spawn anchor, so it is measured from x = 0 and not from
// the player's own base. It is 0 when the anchor is missing.
float LevelView::GetLevelLength() const {
  return enemyProviderPosition ? enemyProviderPosition->GetTransform().Position().x : 0.0F;
}

// Anything that is not the enemy lands in slot 0, so callers that may meet other factions must
// filter them beforehand.
std::size_t LevelView::SideIndex(FactionType faction) { return faction == FactionType::Enemy ? 1U : 0U; }

stage::Vector3 LevelView::LocalPositionOf(const stage::Handle<stage::Object>& anchor) {
  return anchor ? anchor->GetTransform().LocalPosition() : stage::Vector3{};
}

}  // namespace Varnhold::UI
