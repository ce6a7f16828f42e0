// One unit kind's stat record of the "entity_creator_v2" text.
#pragma once

#include "Engine/Strategy/Provider/IEntityCreator.h"

namespace Engine::Strategy::Provider {

// The record's values, named after their JSON keys.
struct EntityCreatorDef {
  Entities::EntityType type = Entities::EntityType::Unknown;
  std::int32_t health = 0;
  std::vector<std::int32_t> damage;
  std::int32_t damageCharge = 0;
  float speedMove = 0.0F;
  float speedAttack = 0.0F;
  std::int32_t range = 0;
  std::int32_t cost = 0;
  float time = 0.0F;
};

class EntityCreator final : public IEntityCreator {
 public:
  explicit EntityCreator(EntityCreatorDef def) : def_(std::move(def)) {}

  // The unit kind of create button 1 to 7 (Miner, Sword, Archer, Spear, Wizard, Giant, Catapult);
  // Unknown for any other number.
  [[nodiscard]] static Entities::EntityType ConvertToEntityType(std::int32_t button);

  [[nodiscard]] Entities::EntityType Type() const override { return def_.type; }
  [[nodiscard]] std::int32_t Health() const override { return def_.health; }
  [[nodiscard]] const std::vector<std::int32_t>& Damage() const override { return def_.damage; }
  [[nodiscard]] std::int32_t DamageCharge() const override { return def_.damageCharge; }
  [[nodiscard]] float SpeedMove() const override { return def_.speedMove; }
  [[nodiscard]] float SpeedAttack() const override { return def_.speedAttack; }
  [[nodiscard]] std::int32_t Range() const override { return def_.range; }
  [[nodiscard]] std::int32_t Cost() const override { return def_.cost; }
  [[nodiscard]] float Time() const override { return def_.time; }

 private:
  EntityCreatorDef def_;
};

}  // namespace Engine::Strategy::Provider
