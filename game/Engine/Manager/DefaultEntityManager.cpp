/*
 * Registers entities and files each one under its class names, and its components under their
 * kind, so that queries can read ready-made lists. Every listed item records its own position in
 * each list, which lets removal work without a search. AddEntity also points the entity's
 * collision detector at the listeners, and RemoveEntity undoes all of this. Entities due to die
 * are collected by MarkDestroy and stay registered until ProcessDestroy fires their kill triggers,
 * removes them and then pools or destroys them.
 */
#include "Engine/Manager/DefaultEntityManager.h"

#include <algorithm>
#include <array>

#include "Engine/Activity/IActivity.h"
#include "Engine/Collision/ICollisionListener.h"
#include "Engine/Components/CollisionDetector.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/HasBehavior.h"
#include "Engine/Components/KillTrigger.h"
#include "Engine/Components/PointComponent.h"
#include "Engine/Components/Poolable.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Components/Updater.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Manager/ILevelManager.h"
#include "Engine/Manager/IPositionManager.h"
#include "stage/base/FirstFault.h"
#include "stage/physics/PhysicsWorld2D.h"

namespace Engine::Manager {
namespace {

using Components::EntityComponent;

// The component kinds the world keeps lists of, in the order they are listed.
struct CachedKind {
  // Both pointers are built from one type, so the list stored under a name holds components of
  // that type.
  const std::string& (*name)();
  EntityComponent* (*find)(const stage::Object& object);
};

template <typename T>
constexpr CachedKind KindOf() {
  return {&Utils::TypeCache::GetName<T>,
          [](const stage::Object& object) -> EntityComponent* { return object.GetComponent<T>(); }};
}

constexpr std::array kCachedKinds{KindOf<Components::FactionComponent>(), KindOf<Components::Updater>(),
                                  KindOf<Components::HasBehavior>(), KindOf<Components::PointComponent>(),
                                  KindOf<Components::SkeletonAnimation>()};

// Removal swaps the last element into the freed place and corrects its recorded position.
template <typename Item>
void SwapRemove(std::vector<Item*>& list, Item& item, std::size_t slot) {
  // With five items, removing the one at position 1 moves the item from position 4 there, records
  // 1 as its new position and drops the last place. List order is therefore not kept.
  const int position = item.Index().Item(slot);
  item.Index().SetItem(slot, -1);
  // An item that is not in this list, or whose recorded position points at something else, leaves
  // the list untouched.
  if (position < 0 || static_cast<std::size_t>(position) >= list.size() || list[position] != &item) return;
  const auto place = static_cast<std::size_t>(position);
  // When the item is itself the last, this is skipped; otherwise its slot, just cleared to -1,
  // would get its old position back.
  if (place + 1 != list.size()) {
    list[place] = list.back();
    list[place]->Index().SetItem(slot, position);
  }
  list.pop_back();
}

template <typename Item>
void Append(std::vector<Item*>& list, Item& item, std::size_t slot) {
  item.Index().SetItem(slot, static_cast<int>(list.size()));
  list.push_back(&item);
}

// Soldiers of every class and miners hold places in their side's formation and level counts.
bool HoldsAPlace(const Entities::Entity& entity) {
  // Only the first name of the chain is compared, so a subclass counts through the base class that
  // heads its chain.
  const std::vector<std::string>& chain = entity.ClassChain();
  return !chain.empty() && (chain.front() == "Soldier" || chain.front() == "Miner");
}

}  // namespace

DefaultEntityManager::DefaultEntityManager(const EntityManagerDef& def)
    : physics_(def.physics), view_(def.view), cache_(def.cache) {
  SetLevelCallback(def.levelCallback);
  SetCenterPoint(def.centerPoint);
  SetLeftBasePoint(def.leftBasePoint);
  SetRightBasePoint(def.rightBasePoint);
}

// The life anchor is ended first, before entities are let go. The detector callbacks capture this
// world, so they must be cleared while it still exists.
DefaultEntityManager::~DefaultEntityManager() {
  life_.Kill();
  for (Entities::Entity* entity : entities_) {
    WireDetector(*entity, false);
    entity->SetEntityManager(nullptr);
  }
}

// Slot 0 of an entity's index is its position in entities_, and -1 means unregistered. An entity
// that already holds a position is refused, so it can't be listed twice.
bool DefaultEntityManager::AddEntity(Entities::Entity& entity) {
  if (entity.Index().Item(0) != -1) return false;
  entity.SetEntityManager(this);
  if (cache_) AddToCache(entity);
  WireDetector(entity, true);
  // Its components start while it is already in the cached lists but not yet in Entities.
  if (auto* updater = entity.GetObject().GetComponent<Components::Updater>()) updater->Begin();
  Append(entities_, entity, 0);
  return true;
}

bool DefaultEntityManager::RemoveEntity(Entities::Entity& entity) {
  const int position = entity.Index().Item(0);
  if (position < 0 || static_cast<std::size_t>(position) >= entities_.size() || entities_[position] != &entity) {
    return false;
  }
  // Leaves entities_ first, but End still runs with the manager set and the cached lists intact,
  // mirroring the state Begin saw in AddEntity.
  SwapRemove(entities_, entity, 0);
  if (auto* updater = entity.GetObject().GetComponent<Components::Updater>()) updater->End();
  WireDetector(entity, false);
  if (cache_) RemoveFromCache(entity);
  entity.SetEntityManager(nullptr);
  return true;
}

// The formation place and the level count are given up at once, while the entity itself lives on
// until the destruction pass. A mark made during a pass, for instance by a kill trigger, waits in
// pendingEntities_ for the next ProcessDestroy, so the list being walked never grows.
void DefaultEntityManager::MarkDestroy(Entities::Entity& entity) {
  const auto* faction = entity.GetObject().GetComponent<Components::FactionComponent>();
  if (faction != nullptr && HoldsAPlace(entity)) {
    if (faction->Faction() == Entities::FactionType::Enemy) {
      if (IPositionManager* formation = EnemyPositionManager()) formation->RemoveSoldier(entity);
      if (ILevelManager* level = LevelManager()) level->RemoveEnemy(entity.Type());
    } else if (faction->Faction() == Entities::FactionType::Ally) {
      if (IPositionManager* formation = PositionManager()) formation->RemoveSoldier(entity);
      if (ILevelManager* level = LevelManager()) level->RemoveAlly(entity.Type());
    }
  }
  (destroying_ ? pendingEntities_ : toBeDestroyEntities_).push_back(&entity);
}

void DefaultEntityManager::ProcessDestroy() {
  if (!pendingEntities_.empty()) {
    toBeDestroyEntities_.insert(toBeDestroyEntities_.end(), pendingEntities_.begin(), pendingEntities_.end());
    pendingEntities_.clear();
  }
  if (toBeDestroyEntities_.empty()) return;
  destroying_ = true;
  stage::FirstFault fault;
  for (std::size_t i = toBeDestroyEntities_.size(); i-- > 0;) {
    Entities::Entity* entity = toBeDestroyEntities_[i];
    if (entity == nullptr) continue;
    // Triggers fire before RemoveEntity, so they still find the entity registered and its manager
    // set. A trigger that throws does not stop the others.
    const std::vector<Components::KillTrigger*> triggers =
        entity->GetObject().GetComponents<Components::KillTrigger>();
    for (std::size_t t = triggers.size(); t-- > 0;) fault.Run([&] { triggers[t]->Trigger(); });
    RemoveEntity(*entity);
    // Poolable entities go back to the pool manager; the rest have their object destroyed.
    if (entity->GetObject().GetComponent<Components::Poolable>() == nullptr) {
      entity->GetObject().Destroy();
    } else {
      fault.Run([&] { poolManager_.Destroy(*entity); });
    }
  }
  // The list is cleared and the flag reset before the rethrow, so a fault in a trigger or in the
  // pool does not leave the pass half open.
  toBeDestroyEntities_.clear();
  destroying_ = false;
  fault.Rethrow();
}

void DefaultEntityManager::OnEntityDestroyed(Entities::Entity& entity) {
  RemoveEntity(entity);
  std::erase(pendingEntities_, &entity);
  // Entries are nulled rather than erased because ProcessDestroy may be walking this list by
  // index, and erasing would shift the entries under it.
  std::replace(toBeDestroyEntities_.begin(), toBeDestroyEntities_.end(), &entity,
               static_cast<Entities::Entity*>(nullptr));
}

void DefaultEntityManager::AddListener(std::unique_ptr<Collision::ICollisionListener> listener) {
  if (listener != nullptr) listeners_.push_back(std::move(listener));
}

void DefaultEntityManager::AddActivity(std::unique_ptr<Activity::IActivity> activity) {
  if (activity != nullptr) activities_.push_back(std::move(activity));
}

// Does not call ProcessDestroy itself, so entities marked during the step remain until that pass
// is run.
void DefaultEntityManager::Step(float deltaSeconds) {
  stage::FirstFault fault;
  if (ILevelManager* level = LevelManager()) fault.Run([&] { level->UpdateProcess(); });
  if (stage::PhysicsWorld2D* physics = physics_.Get()) fault.Run([&] { physics->Simulate(deltaSeconds); });
  // Walking down from the starting size means an activity added by another one first runs in the
  // next step.
  for (std::size_t i = activities_.size(); i-- > 0;) fault.Run([&] { activities_[i]->ProcessUpdate(deltaSeconds); });
  fault.Rethrow();
}

// Null means no entity of that class was ever cached; a list whose entities have all left is still
// returned, empty. Map growth does not move the stored vectors, so the pointer stays good while
// the world lives.
const std::vector<Entities::Entity*>* DefaultEntityManager::FindEntityList(const std::string& name) const {
  const auto it = entityLists_.find(name);
  return it != entityLists_.end() ? &it->second : nullptr;
}

const std::vector<EntityComponent*>* DefaultEntityManager::FindComponentList(const std::string& name) const {
  const auto it = componentLists_.find(name);
  return it != componentLists_.end() ? &it->second : nullptr;
}

// Without the cache there is no version to compare, so a caller such as
// DefaultFactionManager::Side rebuilds its view on every call.
std::optional<std::uint64_t> DefaultEntityManager::ListsVersion() const {
  return cache_ ? std::optional<std::uint64_t>(listsVersion_) : std::nullopt;
}

void DefaultEntityManager::AddToCache(Entities::Entity& entity) {
  ++listsVersion_;
  for (const CachedKind& kind : kCachedKinds) {
    if (EntityComponent* component = kind.find(entity.GetObject())) Append(componentLists_[kind.name()], *component, 0);
  }
  const std::vector<std::string>& chain = entity.ClassChain();
  // Slot 0 belongs to entities_, so class lists start at slot 1: a chain of two names uses slots 1
  // and 2. Components have an index of their own and use its slot 0.
  for (std::size_t i = 0; i < chain.size(); ++i) Append(entityLists_[chain[i]], entity, i + 1);
}

// Looks up the components and class chain afresh, so they must be the same as when the entity was
// added, or an entry would stay behind in its list.
void DefaultEntityManager::RemoveFromCache(Entities::Entity& entity) {
  ++listsVersion_;
  for (const CachedKind& kind : kCachedKinds) {
    if (EntityComponent* component = kind.find(entity.GetObject())) {
      SwapRemove(componentLists_[kind.name()], *component, 0);
    }
  }
  const std::vector<std::string>& chain = entity.ClassChain();
  for (std::size_t i = 0; i < chain.size(); ++i) SwapRemove(entityLists_[chain[i]], entity, i + 1);
}

// Unwiring passes empty callbacks, which replace those holding this world. Triggers and solid
// collisions share the same two handlers, so listeners aren't told which kind of contact it was.
void DefaultEntityManager::WireDetector(Entities::Entity& entity, bool wired) {
  auto* detector = entity.GetObject().GetComponent<Components::CollisionDetector>();
  if (detector == nullptr) return;
  Components::CollisionDetector::EnterCallback begin;
  Components::CollisionDetector::ExitCallback end;
  if (wired) {
    begin = [this](Entities::Entity& me, Entities::Entity& other, stage::Vector2 point) {
      DispatchBegin(me, other, point);
    };
    end = [this](Entities::Entity& me, Entities::Entity& other) { DispatchEnd(me, other); };
  }
  detector->SetTriggerEntered(begin).SetCollisionEntered(begin).SetTriggerExited(end).SetCollisionExited(end);
}

void DefaultEntityManager::DispatchBegin(Entities::Entity& entity, Entities::Entity& other, stage::Vector2 point) {
  // Every listener hears of the contact, the last registered first.
  for (std::size_t i = listeners_.size(); i-- > 0;) listeners_[i]->OnCollisionEntered(entity, other, point, *this);
}

void DefaultEntityManager::DispatchEnd(Entities::Entity& entity, Entities::Entity& other) {
  for (std::size_t i = listeners_.size(); i-- > 0;) listeners_[i]->OnCollisionExited(entity, other, *this);
}

}  // namespace Engine::Manager
