/*
 * Makes entities from a template loaded by path, taking each one from the manager's pool and then
 * writing its side and receiver type.
 */
#include "Engine/Strategy/Provider/PoolableProvider.h"

#include "Engine/Entities/Entity.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/IPoolManager.h"
#include "Engine/Strategy/Provider/FactionSetup.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"

namespace Engine::Strategy::Provider {

// A path that loads nothing leaves prefab_ unset, so the failure appears later as a null from
// CreateInstance.
PoolableProvider::PoolableProvider(std::string_view path) {
  if (const stage::Object* prototype = stage::Templates::Load(path)) prefab_ = prototype->GetComponent<Entities::Entity>();
}

Entities::Entity* PoolableProvider::CreateInstance(Manager::IEntityManager* manager, Entities::FactionType factionType,
                                                   const IEntityCreator* entityCreator) {
  const Entities::Entity* prefab = prefab_.Get();
  if (manager == nullptr || prefab == nullptr) return nullptr;
  Entities::Entity& instance = manager->PoolManager().Instantiate(*prefab);
  SetDefaultConfig(factionType, instance, entityCreator);
  return &instance;
}

// The stat record is ignored, so passing null changes nothing here, and the entity becomes a
// NotReceiver whatever its template.
void PoolableProvider::SetDefaultConfig(Entities::FactionType factionType, Entities::Entity& entity,
                                        const IEntityCreator*) {
  SetUpFaction(entity, factionType, Components::ReceiverType::NotReceiver);
}

}  // namespace Engine::Strategy::Provider
