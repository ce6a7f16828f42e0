// The base of every battle object: its kind, its registration in the battle world, its life, the
// battle flags that the formation, command and strike rules read, and the one way it dies.
// Concrete classes derive through EntityOf, which names their class chain for the world's lists.
#pragma once

#include <string>
#include <vector>

#include "Engine/Entities/EntityType.h"
#include "Engine/Entities/IndexTree.h"
#include "Engine/Utils/TypeCache.h"
#include "stage/base/Event.h"
#include "stage/base/Liveness.h"
#include "stage/core/Component.h"
#include "stage/core/Vector.h"

namespace Engine::Manager {
class IEntityManager;
}

namespace Engine::Entities {

class Entity : public stage::ComponentOf<Entity> {
 public:
  static constexpr const char* kTypeName = "Entity";
  // Real seconds without a strike after one (the delay ignores the engine's time scale).
  static constexpr double kStrikeResetSeconds = 35.0;

  Entity() = default;
  // A copy is a new entity of the same kind and flags: alive, in no world, listened to by nobody.
  Entity(const Entity& other);
  Entity& operator=(const Entity&) = delete;
  ~Entity() override;

  // Death listeners, told once per life with the entity's kind; they may remove themselves.
  stage::Event<EntityType> onDie;

  [[nodiscard]] EntityType Type() const { return type_; }
  void SetType(EntityType type) { type_ = type; }
  [[nodiscard]] IndexTree& Index() { return index_; }
  [[nodiscard]] const IndexTree& Index() const { return index_; }
  // The battle world while registered (and while that world exists); null otherwise.
  [[nodiscard]] Manager::IEntityManager* EntityManager() const;
  // Set by the world that registers the entity; null when it lets go.
  void SetEntityManager(Manager::IEntityManager* manager);

  [[nodiscard]] bool IsAlive() const { return isAlive_; }
  [[nodiscard]] bool IsSpecial() const { return isSpecial_; }
  void SetIsSpecial(bool special) { isSpecial_ = special; }
  [[nodiscard]] bool IsAtFront() const { return isAtFront_; }
  void SetIsAtFront(bool atFront) { isAtFront_ = atFront; }
  [[nodiscard]] bool IsStrike() const { return isStrike_; }
  void SetIsStrike(bool strike) { isStrike_ = strike; }

  // Once per life: true when it was alive. The world destroys it at its next destruction pass;
  // until then it stays registered and readers of the world's lists skip it.
  virtual bool KillMe();
  // Developer command, with no caller in the game: dies at once.
  void ForceDie() { (void)KillMe(); }
  // Ends the strike; it comes back kStrikeResetSeconds later (for this use of the object only).
  virtual void ResetStriker();
  virtual void MoveToDefensePosition(stage::Vector3 position);

  // With a Dropper: killed so that its ghost poses for the victory; without one, left alone.
  void StopForVictory();
  // Alive again (a pooled copy handed out anew); false when it was alive already.
  bool Resurrect();
  // Stands one unit or more past its own base line, away from the battlefield.
  [[nodiscard]] bool IsBehindBase() const;

  // The classes of its chain below the entity base, base first; empty for the base itself.
  [[nodiscard]] virtual const std::vector<std::string>& ClassChain() const;

 protected:
  // Destroyed while the world still lists it (a scene unload): the world lets it go first.
  void OnDestroy() override;

 private:
  EntityType type_ = EntityType::Unknown;
  IndexTree index_;
  Manager::IEntityManager* entityManager_ = nullptr;
  stage::Liveness worldLife_;
  bool isAlive_ = true;
  bool isSpecial_ = false;
  bool isAtFront_ = false;
  bool isStrike_ = false;
};

// The copying base of entity classes: `class Sword final : public EntityOf<Sword, Soldier>`, with
// `static constexpr const char* kTypeName = "Sword";`.
template <typename Derived, typename Base = Entity>
class EntityOf : public stage::ComponentOf<Derived, Base> {
 public:
  using ParentEntity = Base;

  [[nodiscard]] const std::vector<std::string>& ClassChain() const override {
    static_assert(Utils::TypeCache::Depth<Derived>() <= static_cast<int>(IndexTree::kCount) - 1,
                  "an entity's class chain below the entity base is at most three classes deep");
    return Utils::TypeCache::GetEntityTree<Derived>();
  }

 protected:
  EntityOf() = default;
  EntityOf(const EntityOf&) = default;
};

}  // namespace Engine::Entities
