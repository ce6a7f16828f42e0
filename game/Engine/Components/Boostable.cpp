/*
 * Passes each step of the object's Updater on to the booster timers; without an Updater nothing
 * here advances them.
 */
#include "Engine/Components/Boostable.h"

#include "Engine/Components/Updater.h"
#include "stage/core/Object.h"

namespace Engine::Components {

void Boostable::OnCreate() {
  if (Updater* updater = GetObject().GetComponent<Updater>()) {
    updater->OnUpdate([this](float deltaSeconds) { boosters_.Update(deltaSeconds); });
  }
}

}  // namespace Engine::Components
