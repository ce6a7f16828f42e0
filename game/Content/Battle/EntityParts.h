// Pieces most battle templates share: the skeleton the entity plays, its physics body with the
// contact relay, and its health bar.
#pragma once

#include <string>

#include "stage/core/Vector.h"
#include "stage/physics/Body.h"

namespace stage {
class Object;
}
namespace Engine::UI {
class HealthBar;
}

namespace Content {

// The sprite size of a standard unit's health bar, in world units.
inline constexpr stage::Vector2 kUnitHealthBarSize{0.9F, 0.12F};

// A child "Body" playing the skeleton "Skeletons/<skeletonName>" and the entity's animation
// component on the root driving it; with `viking`, "Skeletons/<skeletonName>_viking" is the
// alternative data its viking skins switch to. Returns the body (movement flips it to face).
stage::Object& AddSkeleton(stage::Object& root, const std::string& skeletonName, bool viking = false);

// A body (kinematic unless told, without gravity until a flight asks for it) with a box collider
// of `size` whose bottom sits `bottomY` above the root, and the entity's contact relay.
void AddPhysicsBody(stage::Object& root, stage::Vector2 size, float bottomY = 0.0F, bool trigger = false,
                    stage::BodyType type = stage::BodyType::Kinematic);

// A child "HealthBar" `heightY` above the root: a dark frame and the side's fill inside it,
// hidden until the health shows it. The root's Health, when it has one, draws on it.
Engine::UI::HealthBar& AddHealthBar(stage::Object& root, float heightY, stage::Vector2 size = kUnitHealthBarSize);

}  // namespace Content
