// Marks an entity whose strength counts in its side's match points; the level manager reads the
// side of every live one each step.
#pragma once

#include "Engine/Components/EntityComponent.h"
#include "Engine/Entities/FactionType.h"

namespace Engine::Components {

class FactionComponent;

class PointComponent final : public stage::ComponentOf<PointComponent, EntityComponent> {
 public:
  static constexpr const char* kTypeName = "PointComponent";

  // Unknown without a FactionComponent on the object.
  [[nodiscard]] Entities::FactionType GetFactionType() const;
  // The entity's strength: its current health plus its strongest blow with upgrades and
  // boosters, each truncated; a part whose component is missing counts 0.
  [[nodiscard]] int GetPoint() const;

 protected:
  void OnCreate() override;

 private:
  // On the same object, so it lives as long as this component.
  FactionComponent* faction_ = nullptr;
};

}  // namespace Engine::Components
