// Makes units of one kind: a copy of the kind's template with its side and stat record written
// into its components.
#pragma once

#include "Engine/Components/ReceiverType.h"
#include "Engine/Entities/EntityType.h"
#include "Engine/Strategy/Provider/IProvider.h"
#include "stage/core/Handle.h"

namespace stage {
class Object;
}

namespace Engine::Strategy::Provider {

class EntityProvider final : public IProvider {
 public:
  // The kind's template comes from the registered template service.
  explicit EntityProvider(Entities::EntityType entityType);
  EntityProvider(Entities::EntityType entityType, const stage::Object* prefab);

  // How units of the kind take blows.
  [[nodiscard]] static Components::ReceiverType ReceiverOf(Entities::EntityType type);

  // The unit is of the provider's kind whatever the record's "type" says. Null, with a log line,
  // without a template.
  [[nodiscard]] bool CanCreate() const override;
  Entities::Entity* CreateInstance(Manager::IEntityManager* manager, Entities::FactionType factionType,
                                   const IEntityCreator* entityCreator) override;
  void SetDefaultConfig(Entities::FactionType factionType, Entities::Entity& entity,
                        const IEntityCreator* entityCreator) override;

 private:
  stage::Handle<const stage::Object> prefab_;
  Entities::EntityType entityType_;
};

}  // namespace Engine::Strategy::Provider
