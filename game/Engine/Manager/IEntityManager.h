// One battle's entity world: the locator of every per-battle manager of both sides, the registry
// of the battle's entities with cached lists by class, the deferred destruction of killed
// entities, and the fixed step. Everything in a battle reaches everything else through it.
#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <cstdint>
#include <optional>
#include <vector>

#include "Engine/Entities/Entity.h"
#include "Engine/Manager/CachedList.h"
#include "Engine/Manager/TowerCallback.h"
#include "Engine/Utils/TypeCache.h"
#include "stage/base/Liveness.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"

namespace Varnhold::Manager {
class IControlManager;
}
namespace Engine::Strategy::Skill {
class ISkillManager;
}
namespace Engine::Strategy::Booster {
class IBoosterManager;
}
namespace Engine::Activity {
class IActivity;
}
namespace Engine::Collision {
class ICollisionListener;
}
namespace Engine::Components {
class EntityComponent;
}

namespace Engine::Manager {

class IFactionManager;
class IFightManager;
class IGoldManager;
class ILevelManager;
class IMineManager;
class IPoolManager;
class IPositionManager;

class IEntityManager {
 public:
  virtual ~IEntityManager() = default;
  IEntityManager(const IEntityManager&) = delete;
  IEntityManager& operator=(const IEntityManager&) = delete;

  // Dies with the world: entities that outlive it see it gone.
  [[nodiscard]] virtual stage::Liveness Life() const = 0;

  [[nodiscard]] const TowerCallback& LevelCallback() const { return levelCallback_; }
  void SetLevelCallback(TowerCallback callback) { levelCallback_ = std::move(callback); }
  // The battlefield's centre line and the edges of both bases; null once their objects are gone.
  [[nodiscard]] stage::Transform* CenterPoint() const { return TransformOf(centerPoint_); }
  void SetCenterPoint(stage::Transform* point) { centerPoint_ = ObjectOf(point); }
  [[nodiscard]] stage::Transform* LeftBasePoint() const { return TransformOf(leftBasePoint_); }
  void SetLeftBasePoint(stage::Transform* point) { leftBasePoint_ = ObjectOf(point); }
  [[nodiscard]] stage::Transform* RightBasePoint() const { return TransformOf(rightBasePoint_); }
  void SetRightBasePoint(stage::Transform* point) { rightBasePoint_ = ObjectOf(point); }

  // The managers live as long as the world; the level view sets them when it builds the battle.
  [[nodiscard]] ILevelManager* LevelManager() const { return levelManager_.get(); }
  void SetLevelManager(std::shared_ptr<ILevelManager> manager) { levelManager_ = std::move(manager); }
  [[nodiscard]] Varnhold::Manager::IControlManager* ControlManager() const { return controlManager_.get(); }
  void SetControlManager(std::shared_ptr<Varnhold::Manager::IControlManager> manager) {
    controlManager_ = std::move(manager);
  }
  [[nodiscard]] Varnhold::Manager::IControlManager* EnemyControlManager() const { return enemyControlManager_.get(); }
  void SetEnemyControlManager(std::shared_ptr<Varnhold::Manager::IControlManager> manager) {
    enemyControlManager_ = std::move(manager);
  }
  [[nodiscard]] IPositionManager* PositionManager() const { return positionManager_.get(); }
  void SetPositionManager(std::shared_ptr<IPositionManager> manager) { positionManager_ = std::move(manager); }
  [[nodiscard]] IPositionManager* EnemyPositionManager() const { return enemyPositionManager_.get(); }
  void SetEnemyPositionManager(std::shared_ptr<IPositionManager> manager) {
    enemyPositionManager_ = std::move(manager);
  }
  [[nodiscard]] IPositionManager* TowerPositionManager() const { return towerPositionManager_.get(); }
  void SetTowerPositionManager(std::shared_ptr<IPositionManager> manager) {
    towerPositionManager_ = std::move(manager);
  }
  [[nodiscard]] IPositionManager* EnemyTowerPositionManager() const { return enemyTowerPositionManager_.get(); }
  void SetEnemyTowerPositionManager(std::shared_ptr<IPositionManager> manager) {
    enemyTowerPositionManager_ = std::move(manager);
  }
  [[nodiscard]] IMineManager* MineManager() const { return mineManager_.get(); }
  void SetMineManager(std::shared_ptr<IMineManager> manager) { mineManager_ = std::move(manager); }
  [[nodiscard]] IFactionManager* AllyManager() const { return allyManager_.get(); }
  void SetAllyManager(std::shared_ptr<IFactionManager> manager) { allyManager_ = std::move(manager); }
  [[nodiscard]] IFactionManager* EnemyManager() const { return enemyManager_.get(); }
  void SetEnemyManager(std::shared_ptr<IFactionManager> manager) { enemyManager_ = std::move(manager); }
  [[nodiscard]] IGoldManager* GoldManager() const { return goldManager_.get(); }
  void SetGoldManager(std::shared_ptr<IGoldManager> manager) { goldManager_ = std::move(manager); }
  [[nodiscard]] IFightManager* FightManager() const { return fightManager_.get(); }
  void SetFightManager(std::shared_ptr<IFightManager> manager) { fightManager_ = std::move(manager); }
  [[nodiscard]] IFightManager* PrepairManager() const { return prepairManager_.get(); }
  void SetPrepairManager(std::shared_ptr<IFightManager> manager) { prepairManager_ = std::move(manager); }
  [[nodiscard]] Strategy::Skill::ISkillManager* skillManager() const { return skillManager_.get(); }
  void SetskillManager(std::shared_ptr<Strategy::Skill::ISkillManager> manager) { skillManager_ = std::move(manager); }
  [[nodiscard]] Strategy::Booster::IBoosterManager* boosterManager() const { return boosterManager_.get(); }
  void SetboosterManager(std::shared_ptr<Strategy::Booster::IBoosterManager> manager) {
    boosterManager_ = std::move(manager);
  }

  [[nodiscard]] virtual IPoolManager& PoolManager() = 0;
  // The level view's object; projectiles are parented to it. Null once it is gone.
  [[nodiscard]] virtual stage::Object* View() const = 0;

  // The registered entities; each one's place is its index slot 0.
  [[nodiscard]] virtual const std::vector<Entities::Entity*>& Entities() const = 0;
  // False when the entity is registered already (here or in another world).
  virtual bool AddEntity(Entities::Entity& entity) = 0;
  // False when the entity is not registered here.
  virtual bool RemoveEntity(Entities::Entity& entity) = 0;
  // Queues a killed entity for the next destruction pass.
  virtual void MarkDestroy(Entities::Entity& entity) = 0;
  virtual void ProcessDestroy() = 0;
  // An entity object destroyed from outside (a scene unload): the world forgets it at once.
  virtual void OnEntityDestroyed(Entities::Entity& entity) = 0;

  // The world's live list of the entities of class T (listed under every class of their chain),
  // or an empty list. Not to be kept across steps.
  template <typename T>
  [[nodiscard]] CachedList<T, Entities::Entity> FindEntities() const {
    if (!Caching()) return CachedList<T, Entities::Entity>(Collect<T, Entities::Entity>());
    return CachedList<T, Entities::Entity>(FindEntityList(Utils::TypeCache::GetName<T>()));
  }
  // The same for the cached component kinds (FactionComponent, Updater, HasBehavior,
  // PointComponent, SkeletonAnimation); any other kind gives an empty list.
  template <typename T>
  [[nodiscard]] CachedList<T, Components::EntityComponent> FindComponents() const {
    if (!Caching()) return CachedList<T, Components::EntityComponent>(Collect<T, Components::EntityComponent>());
    return CachedList<T, Components::EntityComponent>(FindComponentList(Utils::TypeCache::GetName<T>()));
  }

  // Changes whenever an entity joins or leaves the cached lists; none without the cache, where
  // every list is gathered afresh.
  [[nodiscard]] virtual std::optional<std::uint64_t> ListsVersion() const = 0;

  virtual void AddListener(std::unique_ptr<Collision::ICollisionListener> listener) = 0;
  virtual void AddActivity(std::unique_ptr<Activity::IActivity> activity) = 0;
  // One fixed step of the battle.
  virtual void Step(float deltaSeconds) = 0;

 protected:
  IEntityManager() = default;

  [[nodiscard]] virtual bool Caching() const = 0;
  [[nodiscard]] virtual const std::vector<Entities::Entity*>* FindEntityList(const std::string& name) const = 0;
  [[nodiscard]] virtual const std::vector<Components::EntityComponent*>* FindComponentList(
      const std::string& name) const = 0;

 private:
  [[nodiscard]] static stage::Transform* TransformOf(const stage::Handle<stage::Object>& object) {
    return object ? &object->GetTransform() : nullptr;
  }
  [[nodiscard]] static stage::Object* ObjectOf(stage::Transform* transform) {
    return transform != nullptr ? &transform->GetObject() : nullptr;
  }
  // Without the cache: every T on a registered entity's object, in registration order.
  template <typename T, typename Stored>
  [[nodiscard]] std::vector<Stored*> Collect() const {
    std::vector<Stored*> found;
    for (const Entities::Entity* entity : Entities()) {
      if (T* match = entity->GetObject().template GetComponent<T>()) found.push_back(match);
    }
    return found;
  }

  TowerCallback levelCallback_;
  stage::Handle<stage::Object> centerPoint_;
  stage::Handle<stage::Object> leftBasePoint_;
  stage::Handle<stage::Object> rightBasePoint_;
  std::shared_ptr<ILevelManager> levelManager_;
  std::shared_ptr<Varnhold::Manager::IControlManager> controlManager_;
  std::shared_ptr<Varnhold::Manager::IControlManager> enemyControlManager_;
  std::shared_ptr<IPositionManager> positionManager_;
  std::shared_ptr<IPositionManager> enemyPositionManager_;
  std::shared_ptr<IPositionManager> towerPositionManager_;
  std::shared_ptr<IPositionManager> enemyTowerPositionManager_;
  std::shared_ptr<IMineManager> mineManager_;
  std::shared_ptr<IFactionManager> allyManager_;
  std::shared_ptr<IFactionManager> enemyManager_;
  std::shared_ptr<IGoldManager> goldManager_;
  std::shared_ptr<IFightManager> fightManager_;
  std::shared_ptr<IFightManager> prepairManager_;
  std::shared_ptr<Strategy::Skill::ISkillManager> skillManager_;
  std::shared_ptr<Strategy::Booster::IBoosterManager> boosterManager_;
};

}  // namespace Engine::Manager
