// The particle effect an entity shows while a booster works on it.
#pragma once

#include "Engine/Components/EntityComponent.h"
#include "stage/core/Handle.h"
#include "stage/render/ParticleSystem.h"

namespace Engine::Components {

class HasBoosterEffect final : public stage::ComponentOf<HasBoosterEffect, EntityComponent> {
 public:
  // Set on the template.
  void SetBoosterEffect(stage::ParticleSystem* effect) { boosterEffect_ = effect; }
  void ShowBoosterEffect() {
    if (stage::ParticleSystem* effect = boosterEffect_.Get()) effect->Play();
  }
  void StopBoosterEffect() {
    if (stage::ParticleSystem* effect = boosterEffect_.Get()) effect->Stop();
  }

 private:
  stage::Handle<stage::ParticleSystem> boosterEffect_;
};

}  // namespace Engine::Components
