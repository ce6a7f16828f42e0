/*
 * Gates a repeating reload timer with a flag that BeginSpawn and EndSpawn flip, and calls the
 * owner on each reload.
 */
#include "Engine/Strategy/Weapon/GoldSpawner.h"

namespace Engine::Strategy::Weapon {

GoldSpawner::GoldSpawner(WeaponType type, std::unique_ptr<Reloader::IReloader> reloader)
    : reloader_(std::move(reloader)), type_(type) {}

bool GoldSpawner::BeginSpawn() {
  if (spawning_) return false;
  spawning_ = true;
  EventShootBegan.Raise();
  return true;
}

bool GoldSpawner::EndSpawn() {
  if (!spawning_) return false;
  spawning_ = false;
  return true;
}

void GoldSpawner::Update(float deltaSeconds) {
  // Runs outside spawning too, so the timer keeps its progress between runs.
  reloader_->Update(deltaSeconds);
  if (spawning_ && reloader_->IsReady()) {
    reloader_->Reload();
    if (spawnCallback_) spawnCallback_();
  }
}

}  // namespace Engine::Strategy::Weapon
