/*
 * Drives the spawner from the object's updater and works out what a payment is worth and where it
 * shows.
 */
#include "Engine/Components/GoldSpawnable.h"

#include <utility>

#include "Engine/Components/Updater.h"
#include "stage/core/Object.h"

namespace Engine::Components {

void GoldSpawnable::OnCreate() {
  // On the battle's step: income follows the speed factor and stops while paused.
  if (auto* updater = GetObject().GetComponent<Updater>()) {
    updater->OnUpdate([this](float deltaSeconds) {
      // Tested on each step, so the spawner may be installed after OnCreate or be missing.
      if (spawner_ != nullptr) spawner_->Update(deltaSeconds);
    });
  }
}

GoldSpawnable& GoldSpawnable::SetSpawner(std::unique_ptr<Strategy::Weapon::IWeapon> spawner) {
  spawner_ = std::move(spawner);
  return *this;
}

GoldSpawnable& GoldSpawnable::SetSpawnPosition(SpawnPositionCallback callback) {
  spawnPositionCallback_ = std::move(callback);
  return *this;
}

// Speed is cut to whole seconds before multiplying: 20 with amounts 3 and 2 pays 100, and a speed
// of 2.5 multiplies by 2.
std::int32_t GoldSpawnable::GetGoldsSpawn() const { return static_cast<std::int32_t>(speed_) * (amount_ + skillAmount_); }

stage::Vector3 GoldSpawnable::SpawnPositions() const {
  return spawnPositionCallback_ ? spawnPositionCallback_() : stage::Vector3{};
}

}  // namespace Engine::Components
