// The attack sound of a unit kind at a projectile or effect, through the game's audio service
// when one is registered.
#pragma once

#include "Engine/Entities/EntityType.h"

namespace stage {
class Transform;
}

namespace Engine::Strategy::Shooter {

void PlayShotSound(Entities::EntityType shooterType, const stage::Transform& at);

}  // namespace Engine::Strategy::Shooter
