// The statue's gold income: a spawner weapon on the battle's fixed step pays Speed x (Amount +
// SkillAmount) every Speed seconds, shown where the position callback says.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "Engine/Components/EntityComponent.h"
#include "Engine/Strategy/Weapon/IWeapon.h"
#include "stage/core/Vector.h"

namespace Engine::Components {

class GoldSpawnable final : public stage::ComponentOf<GoldSpawnable, EntityComponent> {
 public:
  using SpawnPositionCallback = std::function<stage::Vector3()>;

  static constexpr float kDefaultSpeed = 20.0F;

  GoldSpawnable() = default;
  // A copy keeps the template's income; its statue installs a spawner and position of its own.
  GoldSpawnable(const GoldSpawnable& other)
      : ComponentOf(other), speed_(other.speed_), amount_(other.amount_), skillAmount_(other.skillAmount_) {}

  GoldSpawnable& SetSpawner(std::unique_ptr<Strategy::Weapon::IWeapon> spawner);
  GoldSpawnable& SetSpawnPosition(SpawnPositionCallback callback);
  [[nodiscard]] Strategy::Weapon::IWeapon* Spawner() const { return spawner_.get(); }

  // Seconds between payments, and the multiplier of each payment.
  [[nodiscard]] float Speed() const { return speed_; }
  void SetSpeed(float seconds) { speed_ = seconds; }
  // Gold per second: the statue's own, and the extra from upgrades.
  [[nodiscard]] std::int32_t Amount() const { return amount_; }
  void SetAmount(std::int32_t amount) { amount_ = amount; }
  [[nodiscard]] std::int32_t SkillAmount() const { return skillAmount_; }
  void SetSkillAmount(std::int32_t amount) { skillAmount_ = amount; }

  // The gold of one payment.
  [[nodiscard]] std::int32_t GetGoldsSpawn() const;
  // Where a payment's floating text shows; the zero vector without a callback.
  [[nodiscard]] stage::Vector3 SpawnPositions() const;

 protected:
  void OnCreate() override;

 private:
  SpawnPositionCallback spawnPositionCallback_;
  std::unique_ptr<Strategy::Weapon::IWeapon> spawner_;
  float speed_ = kDefaultSpeed;
  std::int32_t amount_ = 0;
  std::int32_t skillAmount_ = 0;
};

}  // namespace Engine::Components
