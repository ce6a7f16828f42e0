// A battle built in code for the level view's tests: an engine on a virtual clock, a physics
// world, the built-in configuration with a level list of the test's own, the bonus service, a
// template service with small test units, and the real battlefield templates.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Content/Battle/Battlefield.h"
#include "Engine/Components/CountDown.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/Mining.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/ArcherTower.h"
#include "Engine/Entities/Soldier.h"
#include "Varnhold/Manager/Config/ConfigDefaults.h"
#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "Varnhold/Manager/PlayerData/BonusManager.h"
#include "Varnhold/Manager/PlayerData/DefaultLevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/DefaultSkinManager.h"
#include "Varnhold/Manager/PlayerData/DefaultStoreManager.h"
#include "Varnhold/Manager/PlayerData/DefaultUpgradeManager.h"
#include "Varnhold/Manager/PlayerData/GameDifficultManager.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/DefaultDataManager.h"
#include "Varnhold/Manager/Storage/LocalDataStorage.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "game/Varnhold/EngineFixture.h"
#include "stage/core/Templates.h"
#include "stage/physics/PhysicsWorld2D.h"
#include "stage/tween/TweenManager.h"
#include "stage/ui/Canvas.h"

namespace Varnhold::UI::Testing {

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;

// A unit on the game's soldier base that stands still: enough to be placed, counted and killed.
class TestSoldier final : public Engine::Entities::EntityOf<TestSoldier, Engine::Entities::Soldier> {
 public:
  static constexpr const char* kTypeName = "TestSoldier";
};

// A stand-in for the scene's bonus-training widget: the view only asks whether there is one.
class TestBonusWidget final : public stage::ComponentOf<TestBonusWidget> {};

// Level 0 gives both factions a starter, the ally with 500 gold and the enemy with 300. Level 1
// has an ally starter only, with 120 gold, and no reinforcements. Level 2 is a defense level with
// two attack waves and an attack delay of 20. The fixture installs this text as the default of
// "pve_level_v2", so tests that expect gold or unit counts depend on these numbers.
inline constexpr const char* kTestLevels = R"({"levels":[
{"level":0,"mode":"dual","starters":[{"faction":"ally","gold":500,"mine":2,"soldiers":[2,1,0,0,0,0]},
 {"faction":"enemy","gold":300,"mine":3,"soldiers":[2,1,0,0,0,0]}],"soldiers":[2,3,0,0,0,0,0],
 "skills":[0,0,0,0,0,0,0],"reinforcements":[0,2,0,0,0,0,0],"attack_waves":[],"attack_delay":0.0},
{"level":1,"mode":"dual","starters":[{"faction":"ally","gold":120,"mine":4,"soldiers":[1,0,0,0,0,0]}],
 "soldiers":[2,3,0,0,0,0,0],"skills":[0,0,0,0,0,0,0],"reinforcements":[],"attack_waves":[],"attack_delay":0.0},
{"level":2,"mode":"defense","starters":[{"faction":"ally","gold":500,"mine":2,"soldiers":[2,1,0,0,0,0]}],
 "soldiers":[2,3,0,0,0,0,0],"skills":[0,0,0,0,0,0,0],"reinforcements":[],
 "attack_waves":[[0,1,0,0,0,0,0],[0,1,0,0,0,0,0]],"attack_delay":20.0}
]})";

// The constructor registers the services and templates. A test then calls UseUnits to start the
// template service, and Build to create the battle on a battlefield. The callbacks given to the
// battle write into the vectors and counters at the end of the class, which tests read back. The
// raw manager pointers are owned by the service locator and are valid only until the destructor
// resets it.
class BattleTest : public Varnhold::Testing::EngineTest {
 protected:
  // Both paths are template keys: registered in the constructor, loaded in UseUnits and
  // unregistered in the destructor.
  static constexpr const char* kUnitPath = "Test/Battle/Unit";
  static constexpr const char* kTowerPath = "Test/Battle/Tower";

  // The order follows the dependencies: preferences, configuration and data come first, then the
  // managers that take them by reference. The locator and the main tween manager are shared
  // between tests, so both are emptied before anything new is added.
  BattleTest() {
    Manager::ServiceLocator::Reset();
    stage::TweenManager::Main().KillAll();
    stage::TweenManager::Main().AttachTo(*engine_);
    Manager::PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
    auto config = std::make_unique<Manager::NullConfigManager>();
    Manager::ConfigDefaults::Register(*config);
    // The level list is set after the built-in defaults, so it is the last value given for this
    // key.
    config->SetDefaultString("pve_level_v2", kTestLevels);
    config_ = config.get();
    // The type is spelled out so that the service is found as ConfigManager and not under the type
    // of the null implementation.
    Manager::ServiceLocator::Register<Manager::ConfigManager>(std::move(config));
    // The fixture owns the data manager itself, because the managers below hold on to it by
    // reference. As a member it is destroyed after the destructor's body, when the locator has
    // already let go of those managers.
    data_ = std::make_unique<Manager::DefaultDataManager>(std::make_unique<Manager::LocalDataStorage>());
    auto bonus = std::make_unique<Manager::BonusManager>(*data_);
    bonus_ = bonus.get();
    Manager::ServiceLocator::Register(std::move(bonus));
    Manager::ServiceLocator::Register(std::make_unique<Manager::DefaultUpgradeManager>(*data_));
    // The store has to exist before the skin manager, which takes it by reference.
    auto store = std::make_unique<Manager::DefaultStoreManager>(*data_, *config_);
    store_ = store.get();
    Manager::ServiceLocator::Register(std::move(store));
    Manager::ServiceLocator::Register(std::make_unique<Manager::DefaultSkinManager>(*data_, *store_));
    auto levels = std::make_unique<Manager::DefaultLevelStoreManager>(*data_, *config_);
    levels_ = levels.get();
    Manager::ServiceLocator::Register(std::move(levels));
    Manager::ServiceLocator::Register(std::make_unique<Manager::GameDifficultManager>());

    // The soldier is added last, so the components it works with are already on the object.
    stage::Templates::Register(kUnitPath, [](stage::Object& root) {
      root.AddComponent<Engine::Components::Updater>();
      root.AddComponent<Engine::Components::FactionComponent>();
      root.AddComponent<Engine::Components::Health>();
      root.AddComponent<Engine::Components::DamageReceiver>();
      root.AddComponent<Engine::Components::CountDown>();
      root.AddComponent<Engine::Components::Mining>();
      root.AddComponent<TestSoldier>();
    });
    stage::Templates::Register(kTowerPath, [](stage::Object& root) {
      root.AddComponent<Engine::Components::Updater>();
      root.AddComponent<Engine::Components::FactionComponent>();
      root.AddComponent<Engine::Entities::ArcherTower>();
    });
    // Battlefield() loads its template by path, so the templates must be registered before a test
    // calls it.
    Content::RegisterBattlefieldTemplates();
    physics_ = &stage::Object::Create("Physics").AddComponent<stage::PhysicsWorld2D>();
  }
  // Tweens go first, so none is left to act on objects that disappear with the engine. The engine
  // goes next, while the templates and services are still registered, and the shared registries
  // are cleared last.
  ~BattleTest() override {
    stage::TweenManager::Main().KillAll();
    engine_.reset();
    stage::Templates::Unregister(kUnitPath);
    stage::Templates::Unregister(kTowerPath);
    Manager::ServiceLocator::Reset();
    Manager::PlayerPrefs::Use(nullptr);
  }

  // The template service with the test unit for each kind given, the dialogs given and the
  // templates of `own` for their kinds (and the tower), started.
  void UseUnits(const std::vector<EntityType>& kinds, const std::vector<Manager::TemplateHandle>& dialogs = {},
                const std::vector<std::pair<EntityType, const char*>>& own = {}) {
    // The lists are filled before the frame runs, so the new PrefabManager sees them complete on
    // its first frame. Initialization is completed only after that frame.
    stage::Object& managers = stage::Object::Create("Managers");
    auto& prefabs = managers.AddComponent<Manager::PrefabManager>();
    prefabs.inputDialog = dialogs;
    // Every kind in this list shares the one test template, so the units differ only in the kind
    // they are registered under.
    for (EntityType kind : kinds) prefabs.inputEntity.push_back({stage::Templates::Load(kUnitPath), kind});
    for (const auto& [kind, path] : own) prefabs.inputEntity.push_back({stage::Templates::Load(path), kind});
    prefabs.inputEntity.push_back({stage::Templates::Load(kTowerPath), EntityType::ArcherTower});
    Frame();
    Manager::ServiceLocator::CompleteInitialization();
  }

  // The canvas a battle scene opens its dialogs on, as the scene's template hands it over.
  static stage::Object& DialogCanvas() {
    stage::Object& canvas = stage::Object::Create("CanvasDialog");
    canvas.AddComponent<stage::Canvas>();
    return canvas;
  }

  // A battlefield of the mode's template, not yet built.
  LevelView& Battlefield(const char* path = Content::kLevelNormalTemplate) {
    // The new view replaces the one in view_, and Build then works on it. A test that needs
    // another mode's template calls this before Build.
    stage::Object& field = stage::Object::Instantiate(*stage::Templates::Load(path));
    view_ = field.GetComponent<LevelView>();
    return *view_;
  }

  // Builds the battle on the battlefield with recording callbacks.
  void Build(int level, Engine::Manager::LevelMode mode = Engine::Manager::LevelMode::Dual, bool withBonus = false) {
    // Without an earlier call to Battlefield, the normal template is used.
    if (view_ == nullptr) Battlefield();
    SceneCallback scene;
    scene.GoldCallback = [this](int gold) { golds_.push_back(gold); };
    scene.GoldNotEnoughCallback = [this] { ++goldShakes_; };
    scene.OnLevelCompleted = [this](bool win) { results_.push_back(win); };
    scene.ChangeMusic = [](auto, auto, bool) {};
    // The battle reads and writes the same population_ through these callbacks. If it sets the
    // count to 5 and MaxSoldier() is 5, IsFull answers true. The lambdas read the fixture when
    // they are called, so it must outlive the battle.
    scene.SoldierCount = [this] { return population_; };
    SoldierCountCallback counter;
    counter.IsFull = [this] { return population_ >= view_->MaxSoldier(); };
    counter.SetCount = [this](int count) { population_ = count; };
    // The view gets a null pointer unless the test asks for the bonus widget.
    const stage::Component* bonus = withBonus ? &bonusWidget_->AddComponent<TestBonusWidget>() : nullptr;
    view_->Initialize(level, mode, {}, bonus, scene, counter);
  }

  // Valid only once view_ points to a battle that has its entity manager; there is no null check.
  [[nodiscard]] Engine::Manager::IEntityManager& World() const { return *view_->entityManager(); }
  // Registers an entity whose updater counts the world's steps into steps_.
  void CountSteps() {
    // The step length is ignored, so steps_ holds the number of updates and not the time passed.
    stage::Object& object = stage::Object::Create("StepCounter");
    auto& updater = object.AddComponent<Engine::Components::Updater>();
    World().AddEntity(object.AddComponent<TestSoldier>());
    updater.OnUpdate([this](float) { ++steps_; });
  }
  // Counts living soldiers of one kind on one side. A soldier without a faction component is
  // skipped, and a dead one that is still registered does not count.
  [[nodiscard]] int Count(FactionType side, EntityType kind) const {
    int count = 0;
    for (auto* soldier : World().FindEntities<Engine::Entities::Soldier>()) {
      const auto* faction = soldier->GetObject().GetComponent<Engine::Components::FactionComponent>();
      if (soldier->Type() == kind && faction != nullptr && faction->Faction() == side && soldier->IsAlive()) ++count;
    }
    return count;
  }

  std::unique_ptr<Manager::DefaultDataManager> data_;
  Manager::NullConfigManager* config_ = nullptr;
  Manager::BonusManager* bonus_ = nullptr;
  Manager::DefaultStoreManager* store_ = nullptr;
  Manager::DefaultLevelStoreManager* levels_ = nullptr;
  stage::PhysicsWorld2D* physics_ = nullptr;
  // Created while the members are initialized, after the base fixture's constructor and before
  // this class's own constructor body.
  stage::Object* bonusWidget_ = &stage::Object::Create("CreatingBonus");
  // Null until a battlefield is made, which is how Build knows that it has to make one.
  LevelView* view_ = nullptr;
  std::vector<int> golds_;
  std::vector<bool> results_;
  int goldShakes_ = 0;
  int population_ = 0;
  int steps_ = 0;
};

}  // namespace Varnhold::UI::Testing
