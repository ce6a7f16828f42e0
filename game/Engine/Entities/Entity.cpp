#include "Engine/Entities/Entity.h"

#include "Engine/Components/Dropper.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/IOnlineBattle.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/tween/Tweens.h"

namespace Engine::Entities {

Entity::Entity(const Entity& other)
    : ComponentOf(other),
      onDie(other.onDie),
      type_(other.type_),
      isSpecial_(other.isSpecial_),
      isAtFront_(other.isAtFront_),
      isStrike_(other.isStrike_) {}

Entity::~Entity() = default;

Manager::IEntityManager* Entity::EntityManager() const { return worldLife_.Alive() ? entityManager_ : nullptr; }

void Entity::SetEntityManager(Manager::IEntityManager* manager) {
  entityManager_ = manager;
  worldLife_ = manager != nullptr ? manager->Life() : stage::Liveness();
}

bool Entity::KillMe() {
  if (!isAlive_) return false;
  isAlive_ = false;
  // Without a world there is nothing to destroy it later; its listeners still hear of the death.
  if (Manager::IEntityManager* world = EntityManager()) world->MarkDestroy(*this);
  if (!onDie.Empty()) onDie.Raise(type_);
  return true;
}

void Entity::ResetStriker() {
  if (!isStrike_) return;
  isStrike_ = false;
  // Linked to this use of the object: a destroyed or pooled entity is never written to.
  stage::DelayedCall(kStrikeResetSeconds, [this] { isStrike_ = true; }, true).SetLink(GetObject().UseLife());
}

void Entity::MoveToDefensePosition(stage::Vector3 /*position*/) {}

void Entity::StopForVictory() {
  auto* dropper = GetObject().GetComponent<Components::Dropper>();
  if (dropper == nullptr) return;
  dropper->SetVictory(true);
  KillMe();
}

bool Entity::Resurrect() {
  if (isAlive_) return false;
  isAlive_ = true;
  return true;
}

bool Entity::IsBehindBase() const {
  const Manager::IEntityManager* world = EntityManager();
  const auto* faction = GetObject().GetComponent<Components::FactionComponent>();
  if (world == nullptr || faction == nullptr) return false;
  const float x = GetTransform().LocalPosition().x;
  // The battle's "left" base is always the own side's; the second player of an online battle has
  // it on the right, and the field lies on each base's other side.
  const bool ally = faction->Faction() == FactionType::Ally;
  const stage::Transform* base = ally ? world->LeftBasePoint() : world->RightBasePoint();
  if (base == nullptr) return false;
  const bool homeOnTheLeft = ally == Manager::IOnlineBattle::OwnSideOnTheLeft();
  return homeOnTheLeft ? base->LocalPosition().x >= x + 1.0F : base->LocalPosition().x <= x - 1.0F;
}

const std::vector<std::string>& Entity::ClassChain() const { return Utils::TypeCache::GetEntityTree<Entity>(); }

void Entity::OnDestroy() {
  if (Manager::IEntityManager* world = EntityManager()) world->OnEntityDestroyed(*this);
}

}  // namespace Engine::Entities
