/*
 * Produces units by copying a template and then writing side and stats into whichever components
 * the copy has. CreateInstance checks the template, copies it, sets the kind and hands the copy to
 * SetDefaultConfig, which can also be called alone on an existing entity. The template is chosen
 * at construction, and CanCreate applies the same test as CreateInstance.
 */
#include "Engine/Strategy/Provider/EntityProvider.h"

#include <string>

#include "Engine/Components/DamageDealer.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Entities/Entity.h"
#include "Engine/Strategy/Provider/FactionSetup.h"
#include "Engine/Strategy/Provider/IEntityCreator.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"

namespace Engine::Strategy::Provider {

namespace {

using Components::ReceiverType;
using Entities::EntityType;

// Without a registered PrefabManager the template is null, so construction still goes through and
// the lack shows up later in CanCreate and CreateInstance.
const stage::Object* KindTemplate(EntityType type) {
  using Varnhold::Manager::PrefabManager;
  using Varnhold::Manager::ServiceLocator;
  return ServiceLocator::HasService<PrefabManager>() ? ServiceLocator::Resolve<PrefabManager>().GetEntity(type) : nullptr;
}

}  // namespace

EntityProvider::EntityProvider(EntityType entityType) : EntityProvider(entityType, KindTemplate(entityType)) {}

EntityProvider::EntityProvider(EntityType entityType, const stage::Object* prefab)
    : prefab_(prefab), entityType_(entityType) {}

// Kinds not listed, ArcherTower and Unknown among them, fall to NotReceiver; a new kind that
// should take blows needs its own case.
ReceiverType EntityProvider::ReceiverOf(EntityType type) {
  switch (type) {
    case EntityType::Miner:
      return ReceiverType::Other;
    case EntityType::Statue:
      return ReceiverType::Statue;
    case EntityType::Sword:
    case EntityType::Archer:
    case EntityType::Spear:
    case EntityType::Wizard:
    case EntityType::Giant:
    case EntityType::Minion:
    case EntityType::Boss:
    case EntityType::Healer:
    case EntityType::SpearLegend:
    case EntityType::Catapult:
      return ReceiverType::Soldier;
    default:
      return ReceiverType::NotReceiver;
  }
}

bool EntityProvider::CanCreate() const {
  const stage::Object* prefab = prefab_.Get();
  return prefab != nullptr && prefab->GetComponent<Entities::Entity>() != nullptr;
}

Entities::Entity* EntityProvider::CreateInstance(Manager::IEntityManager*, Entities::FactionType factionType,
                                                 const IEntityCreator* entityCreator) {
  const stage::Object* prefab = prefab_.Get();
  const std::string kind = Entities::EntityTypeNames().Name(entityType_);
  if (prefab == nullptr || prefab->GetComponent<Entities::Entity>() == nullptr) {
    stage::Log::Error("[EntityProvider] no unit template for " + kind);
    return nullptr;
  }
  // The copy's component is dereferenced unchecked, which relies on the template having been found
  // to carry an Entity just above.
  Entities::Entity& entity = *stage::Object::Instantiate(*prefab).GetComponent<Entities::Entity>();
  entity.SetType(entityType_);
  SetDefaultConfig(factionType, entity, entityCreator);
  return &entity;
}

void EntityProvider::SetDefaultConfig(Entities::FactionType factionType, Entities::Entity& entity,
                                      const IEntityCreator* entityCreator) {
  // The receiver comes from the provider's own kind, not the entity's, so an existing entity
  // belongs with a provider of its kind. The side is written before the null test, so a unit
  // without a record still gets one.
  SetUpFaction(entity, factionType, ReceiverOf(entityType_));
  if (entityCreator == nullptr) return;
  stage::Object& object = entity.GetObject();
  if (auto* move = object.GetComponent<Components::Move>()) move->SetSpeed(entityCreator->SpeedMove());
  if (auto* health = object.GetComponent<Components::Health>()) {
    health->SetMaxHealth(static_cast<float>(entityCreator->Health()));
  }
  if (auto* dealer = object.GetComponent<Components::DamageDealer>()) {
    dealer->SetRange(static_cast<float>(entityCreator->Range()));
  }
  if (auto* shootable = object.GetComponent<Components::Shootable>()) {
    shootable->Speed = entityCreator->SpeedAttack();
    // The range is copied element by element, so the unit's damage does not depend on the record
    // afterwards.
    shootable->Amount.assign(entityCreator->Damage().begin(), entityCreator->Damage().end());
    shootable->ChargeAmount = static_cast<float>(entityCreator->DamageCharge());
  }
}

}  // namespace Engine::Strategy::Provider
