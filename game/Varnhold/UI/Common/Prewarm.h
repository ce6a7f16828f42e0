// Starts its particle effect as if it had already been running, so a screen never opens on an
// empty effect.
#pragma once

#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/render/ParticleSystem.h"

namespace Varnhold::UI {

class Prewarm final : public stage::ComponentOf<Prewarm> {
 public:
  stage::Handle<stage::ParticleSystem> particle;

 protected:
  void OnStart() override;
};

}  // namespace Varnhold::UI
