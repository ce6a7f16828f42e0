// The side and receiver a provider gives a new unit or effect, with its receiver and health.
#pragma once

#include "Engine/Components/ReceiverType.h"
#include "Engine/Entities/FactionType.h"

namespace Engine::Entities {
class Entity;
}

namespace Engine::Strategy::Provider {

void SetUpFaction(Entities::Entity& entity, Entities::FactionType factionType, Components::ReceiverType receiver);

}  // namespace Engine::Strategy::Provider
