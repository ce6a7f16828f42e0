// The shot a weapon hands its owner to fire at the attack's hit moment. It holds the owner by
// handle, so a shot fired after the owner is gone does nothing.
#pragma once

#include <functional>
#include <memory>

#include "Engine/Components/Shootable.h"
#include "Engine/Strategy/Shooter/IShooter.h"
#include "stage/core/Handle.h"

namespace Engine::Strategy::Weapon {

[[nodiscard]] inline std::function<void()> ShotAction(std::shared_ptr<Shooter::IShooter> shooter,
                                                      stage::Handle<Components::Shootable> owner, bool isFake) {
  return [shooter = std::move(shooter), owner = std::move(owner), isFake] {
    if (Components::Shootable* live = owner.Get(); live != nullptr && shooter != nullptr) shooter->Shoot(*live, isFake);
  };
}

}  // namespace Engine::Strategy::Weapon
