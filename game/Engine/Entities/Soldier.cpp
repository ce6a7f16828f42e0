#include "Engine/Entities/Soldier.h"

#include "Engine/Components/Shootable.h"
#include "Engine/Components/Updater.h"
#include "stage/core/Object.h"

namespace Engine::Entities {

void Soldier::OnCreate() {
  if (auto* updater = GetObject().GetComponent<Components::Updater>()) updater->OnBegin([this] { Init(); });
}

void Soldier::Init() {
  const auto* shootable = GetObject().GetComponent<Components::Shootable>();
  Strategy::Weapon::IWeapon* weapon = shootable != nullptr ? shootable->Weapon() : nullptr;
  if (weapon == nullptr) return;
  // A pooled soldier joins a world again with each use: one relay at a time.
  weaponShootBegan_ = weapon->EventShootBegan.Connect([this] { EventShootBegan.Raise(); }, Life());
}

}  // namespace Engine::Entities
