// One row of the upgrade screen: portrait and skin name, title, one skill button per skill the
// kind has, the skins button and the lock cover.
#pragma once

#include <array>

#include "Engine/Entities/EntityType.h"
#include "Varnhold/UI/Upgrade/EntityUpgrade.h"
#include "stage/core/Object.h"

namespace Content::Upgrade {

// The rows in screen order: the statue, then Miner to Giant.
[[nodiscard]] const std::array<Engine::Entities::EntityType, 7>& RowKinds();
// The number of skill buttons of a row.
[[nodiscard]] int SkillCount(Engine::Entities::EntityType kind);

Varnhold::UI::EntityUpgrade& BuildRow(stage::Object& parent, Engine::Entities::EntityType kind, float y);

}  // namespace Content::Upgrade
