// Marks an entity whose strength counts in its side's match points; the level manager reads the
// side of every live one each step.
#pragma once

#include "Engine/Components/EntityComponent.h"
#include "Engine/Entities/FactionType.h"

namespace Engine::Components {

class FactionComponent;
class Health;
class Shootable;

class PointComponent final : public stage::ComponentOf<PointComponent, EntityComponent> {
 public:
  static constexpr const char* kTypeName = "PointComponent";

  PointComponent() = default;
  // A copy finds the components of its own object.
  PointComponent(const PointComponent& other) : ComponentOf(other) {}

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
  // The level manager asks every unit each step. Components are only ever added to an object,
  // so the first of a kind, once found, stays the one a lookup gives.
  mutable const Health* health_ = nullptr;
  mutable const Shootable* shootable_ = nullptr;
};

}  // namespace Engine::Components
