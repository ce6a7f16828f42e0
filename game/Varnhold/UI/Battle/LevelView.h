// The campaign battle view on a battlefield template's root: it builds the battle engine for a
// level (world, providers, managers, starting units, statues, empire talent) and then runs it:
// fixed steps from frame time, both armies' commands, paid orders through per-kind training
// objects, units placed and counted, delayed creations, the archer towers covering a retreat, and
// the level manager's notifications passed on to the scene. Derived views (tutorial, online)
// override its virtual operations; every callback it hands out calls them through the view.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Manager/DefaultEntityManager.h"
#include "Engine/Strategy/Empire/EmpireTalents.h"
#include "Engine/Strategy/Provider/CreatorConfig.h"
#include "Engine/Strategy/Provider/IProvider.h"
#include "Varnhold/Dialog/Upgrade/DataEmpire.h"
#include "Varnhold/UI/Battle/BaseLevelView.h"
#include "stage/base/Event.h"
#include "stage/core/Handle.h"

namespace Engine::Entities {
class ArcherTower;
class EnemyControl;
class Mine;
class Soldier;
class Statue;
}  // namespace Engine::Entities
namespace Engine::Components {
class Creating;
}
namespace Engine::Strategy::Level {
struct Starter;
}
namespace Varnhold::Manager {
class UpgradeManager;
}

namespace Varnhold::UI {

class AdSoldiers;
class ReforcementButton;

class LevelView : public stage::ComponentOf<LevelView, BaseLevelView> {
 public:
  static constexpr float TimeStep = 0.016666668F;
  static constexpr const char* kClassFtim = "class_ftim";
  static constexpr const char* kClassFailReward = "class_fail_reward";
  static constexpr const char* kClassBuyDone = "class_buy_done";
  static constexpr const char* kClassRecruited = "class_recruited";
  static constexpr const char* kClassReinforced = "class_reinforced";
  // Past this many allied units the ad-soldier offer hides.
  static constexpr int kAdSoldiersLimit = 30;
  static constexpr float kStaggerSeconds = 0.2F;

  LevelView() = default;
  // A copy is the template's: its anchors, statues, mines and creator template, no battle.
  LevelView(const LevelView& other);
  ~LevelView() override;

  stage::Event<> EventAttack;
  stage::Event<> EventDefense;
  stage::Event<> EventRetreat;
  stage::Event<Engine::Entities::Soldier&, bool> EventSoldierSpawned;
  stage::Event<EntityType, FactionType> EventWillTraining;

  // Template fields, set by the battlefield's author.
  stage::Handle<Engine::Entities::Statue> AllyStatue;
  stage::Handle<Engine::Entities::Statue> EnemyStatue;
  stage::Handle<stage::Object> centerPoint;
  stage::Handle<stage::Object> basePoint;
  stage::Handle<stage::Object> enemyBasePoint;
  stage::Handle<stage::Object> providerPosition;
  stage::Handle<stage::Object> enemyProviderPosition;
  stage::Handle<stage::Object> defensePosition;
  stage::Handle<stage::Object> enemyDefensePosition;
  stage::Handle<stage::Object> towerPosition;
  stage::Handle<stage::Object> enemyTowerPosition;
  stage::Handle<const stage::Object> creatorPrefab;
  std::vector<stage::Handle<Engine::Entities::Mine>> allyMines;
  std::vector<stage::Handle<Engine::Entities::Mine>> enemyMines;

  // --- building the battle
  [[nodiscard]] int MaxSoldier() const override { return maxSoldier; }
  void Initialize(int level, Engine::Manager::LevelMode levelMode, const std::vector<ICreateButton*>& createButtons,
                  const stage::Component* creatingBonus, const SceneCallback& sceneCallback,
                  const SoldierCountCallback& soldierCountCallback) override;
  [[nodiscard]] float GetLevelLength() const override;
  virtual void CreateSoldierStarters(Engine::Manager::LevelMode levelMode);
  virtual void SetStatueDefaultConfig(int level);
  [[nodiscard]] std::array<int, 2> GetMinesNum() const;
  [[nodiscard]] std::array<int, 2> GetStartGolds() const;
  [[nodiscard]] std::vector<Engine::Strategy::Level::Starter> GetStarters() const;
  [[nodiscard]] Engine::Manager::IEntityManager* entityManager() const { return entityManager_.get(); }
  [[nodiscard]] bool Initialized() const { return initialized_; }
  [[nodiscard]] int SoldierCount() const { return soldierCount_; }
  [[nodiscard]] bool HasBoss() const { return hasBoss_; }
  [[nodiscard]] const Engine::Strategy::Provider::CreatorConfig& creatorConfig() const { return creatorConfig_; }
  // The training object of the kind on the side; null when none.
  [[nodiscard]] Engine::Components::Creating* Creator(FactionType faction, EntityType type) const;
  [[nodiscard]] const std::vector<EntityType>& CreateQueue(FactionType faction) const;
  [[nodiscard]] int TotalEntityInScene(EntityType type) const;
  [[nodiscard]] const std::vector<stage::Handle<Engine::Entities::ArcherTower>>& ArcherTowerList(
      FactionType faction) const;
  [[nodiscard]] std::size_t RetreatSoldierCount(FactionType faction) const;

  // --- at play
  void Step(float deltaSeconds) override;
  void Retreat() override;
  void Defense() override;
  void Attack() override;
  void EnemyRetreat() override;
  void EnemyDefense() override;
  void EnemyAttack() override;
  [[nodiscard]] bool IsAttacked() const;
  void EnableEnemyAttack();
  void DisableEnemyAttack();
  // The lock of a scripted lesson: it holds until EnableEnemyAttack, however long that takes.
  void HoldEnemyAttack();
  // The computer opponent of the battle; null before the world has one.
  [[nodiscard]] Engine::Entities::EnemyControl* Opponent() const;

  bool CreateNewCreator(EntityType entityType, FactionType factionType, const std::string& classResult,
                        bool isAuto) override;
  bool CreateNewAllyCreator(EntityType entityType) override;
  bool CreateNewEnemyCreator(EntityType entityType) override;
  void CancelCreateNewCreator(EntityType entityType) override;
  // The training time of one unit and the booster's share cut from it, taken once per object.
  [[nodiscard]] std::pair<float, std::optional<float>> GetTrainingTime(EntityType entityType, bool isAlly) const;

  Engine::Entities::Entity* CreateNewEntity(EntityType entityType, FactionType factionType,
                                            const std::string& classResult, std::optional<stage::Vector3> position,
                                            bool isSpecial) override;
  virtual Engine::Entities::Entity* CreateInstantNewEntity(EntityType entityType, FactionType factionType,
                                                           const std::string& classResult,
                                                           std::optional<stage::Vector3> position);
  virtual void ApplySkill(Engine::Entities::Entity& entity, bool isAlly, FactionType factionType);
  Engine::Entities::Entity* CreateNewEnemyEntity(EntityType entityType, std::optional<stage::Vector3> position);
  void CreateInstantNewEnemyWithDelay(EntityType entityType, float delaySeconds);
  Engine::Entities::Entity* CreateBoss(FactionType factionType, const std::string& classResult);
  void CreateNewSoldierWithDelay(EntityType entityType, FactionType factionType, const std::string& classResult,
                                 float delaySeconds);
  void OnCreateAdSoldiers(EntityType entityType, int amount);
  // Creates the level plan's reinforcements for the player.
  void CallReinforcements();
  // The scene's offers, once the battle is built: the ad-soldier widget follows the allied
  // population from here; the reinforcement call watches the allied statue when the level's
  // plan has reinforcements.
  void InitAdsSoldierButton(AdSoldiers& widget);
  void InitReforcementButton(ReforcementButton& button, AdSoldiers* widget);
  void UpdateSoldierCount(int delta);
  void AddTotalEntityOnScene(EntityType entityType, int count);

  // True when CreateNewEntity only asks for the unit, which comes later (online): callers then
  // count the unit as made.
  [[nodiscard]] virtual bool MakesUnitsLater() const { return false; }

  void ByPassTheBaseWhenRetreat(Engine::Entities::Entity& entity, FactionType faction);
  virtual void FillArcherTower(FactionType faction);
  void ActiveArcherTower(FactionType faction);
  void DeactiveArcherTower(FactionType faction);
  virtual Engine::Entities::ArcherTower* CreateNewArcherTower(FactionType faction);

  void GiveStatueHealth(FactionType faction, int amount);
  void BlinkBlood();
  void LevelCompleted(bool win);
  void DisableButtons();
  void OnStartToFail(FactionType faction);
  void ShowWave(int wave, int total);
  void BoosterProcess(Engine::Strategy::BoosterType type, float value);
  void ApplyBooster(Engine::Strategy::BoosterType type) override;
  void ApplyEnemyAmbush() override;
  void VictoryAllEntities(FactionType fallen);
  void KillAllEntities(FactionType fallen);

 protected:
  void OnDestroy() override;
  [[nodiscard]] const SceneCallback& sceneCallback() const { return sceneCallback_; }
  void CreateStarter(const Engine::Strategy::Level::Starter& starter, Engine::Manager::LevelMode levelMode);
  // Lists a tower made by a derived view's CreateNewArcherTower among the side's towers.
  void KeepArcherTower(FactionType faction, Engine::Entities::ArcherTower& tower);

 private:
  using Providers = std::map<EntityType, std::unique_ptr<Engine::Strategy::Provider::IProvider>>;
  using CreatorMap = std::map<EntityType, stage::Handle<Engine::Components::Creating>>;

  [[nodiscard]] static std::size_t SideIndex(FactionType faction);
  [[nodiscard]] static stage::Vector3 LocalPositionOf(const stage::Handle<stage::Object>& anchor);
  void BuildWorld();
  void BuildProviders();
  void BuildLevelManager(int level);
  void BuildFormations();
  void PriceCreateButtons();
  void PrepareMines();
  void RegisterTemplateEntities();
  void CreateDefeatBonusTroops();
  void BuildGoldMineAndBoosterManagers();
  void ApplyEmpireTalent();
  [[nodiscard]] Engine::Strategy::Provider::IProvider* ProviderFor(EntityType type, FactionType faction) const;
  // A unit of the kind can be made for the side: a record, a provider and its template.
  [[nodiscard]] bool CanMake(EntityType type, FactionType faction) const;
  void WireAllyUnit(Engine::Entities::Entity& unit, EntityType type, bool isSpecial);
  void JoinFormation(Engine::Entities::Entity& unit, FactionType faction);
  void CreateDoneCallback(FactionType faction, EntityType type, const std::string& classResult, bool destroyCreator,
                          bool cancel);
  void DestroyCreator(FactionType faction, EntityType type);
  void ResumeHead(FactionType faction);
  void ReportMusic() const;
  // Miners while the army has none, any offer below the population limit, none at the limit;
  // never while the reinforcement call is up.
  void ShowAdSoldiers() const;
  void SetArmyCommand(bool ally, Engine::Manager::ControlCommand command);
  // Runs `action` after delaySeconds of engine time unless the view is gone by then.
  void AfterDelay(float delaySeconds, std::function<void()> action);
  [[nodiscard]] ICreateButton* CreateButtonFor(EntityType type) const;
  [[nodiscard]] Engine::Entities::Statue* StatueOf(FactionType faction) const;

  std::unique_ptr<Engine::Manager::DefaultEntityManager> entityManager_;
  Providers providers_;
  Providers providersEnemy_;
  std::map<EntityType, std::pair<ICreateButton*, stage::Liveness>> createButtons_;
  std::array<CreatorMap, 2> Creators_;
  std::array<std::vector<EntityType>, 2> CreateQueue_;
  std::map<FactionType, std::vector<stage::Handle<Engine::Entities::Entity>>> RetreatSoldiers_;
  std::map<FactionType, std::vector<stage::Handle<Engine::Entities::ArcherTower>>> ArcherTowerList_;
  std::map<EntityType, int> totalEntityInScene_;
  Engine::Strategy::Provider::CreatorConfig creatorConfig_;
  Dialog::EmpireMap m_Empire;
  // The selected empire's talents, as they act on this battle and on each allied unit made.
  Engine::Strategy::Empire::EmpireTalents empireTalents_;
  SceneCallback sceneCallback_;
  SoldierCountCallback soldierCountCallback_;
  stage::Handle<AdSoldiers> adSoldiersButton_;
  stage::Handle<ReforcementButton> reforcementButton_;
  bool hasCreatingBonus_ = false;
  float accumulatedTime_ = 0.0F;
  int soldierCount_ = 0;
  bool hasBoss_ = false;
  bool bloodBlinkAble_ = true;
  bool initialized_ = false;
};

}  // namespace Varnhold::UI
