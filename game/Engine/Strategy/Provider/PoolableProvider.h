// Takes projectiles and effects from the battle world's pool: arrows, heals, blasts and the laser.
#pragma once

#include <string_view>

#include "Engine/Strategy/Provider/IProvider.h"
#include "stage/core/Handle.h"

namespace Engine::Strategy::Provider {

class PoolableProvider final : public IProvider {
 public:
  // Loads the template at the resource path once.
  explicit PoolableProvider(std::string_view path);

  // Null without a world or a template. The stat record is not used.
  Entities::Entity* CreateInstance(Manager::IEntityManager* manager, Entities::FactionType factionType,
                                   const IEntityCreator* entityCreator) override;
  // Projectiles take no blows.
  void SetDefaultConfig(Entities::FactionType factionType, Entities::Entity& entity,
                        const IEntityCreator* entityCreator) override;

 private:
  stage::Handle<const Entities::Entity> prefab_;
};

}  // namespace Engine::Strategy::Provider
