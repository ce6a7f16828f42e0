// What the wizard's blast and the healer's heal share: a pooled effect placed in the battle view
// at a point, and a blow 0.2 s later that plays the effect's animation once and sends the effect
// back when it ends. The blow holds the effect by its use, so an effect the pool took back (or a
// battle that ended) deals nothing.
#pragma once

#include <functional>
#include <memory>

#include "Engine/Components/ActionAnimation.h"
#include "Engine/Strategy/Provider/IProvider.h"
#include "stage/core/Vector.h"

namespace Engine::Components {
class DamageDealer;
class Shootable;
}  // namespace Engine::Components

namespace Engine::Strategy::Shooter {

inline constexpr double kEffectBlowSeconds = 0.2;

// Null when the provider gives nothing. `blow` gets the effect's dealer, when it has one.
Entities::Entity* PlaceEffect(Provider::IProvider& provider, Components::Shootable& shooter, stage::Vector3 at,
                              Components::ActionAnimation animation,
                              std::function<void(Components::DamageDealer&)> blow);

}  // namespace Engine::Strategy::Shooter
