// The template of one create button: a framed tile with the unit's figure, its gold cost, the
// badge of units on the field, the training ring with the waiting count, the cancel control and
// the locked overlay.
#pragma once

#include "Content/LaunchArt.h"
#include "Engine/Entities/EntityType.h"
#include "Varnhold/UI/Battle/CreateButton.h"
#include "stage/core/Object.h"

namespace Content::Battle {

inline constexpr stage::Vector2 kCreateButtonSize{112.0F, 132.0F};

Varnhold::UI::CreateButton& BuildCreateButton(stage::Object& parent, Engine::Entities::EntityType kind,
                                              const Art::Place& place);

}  // namespace Content::Battle
