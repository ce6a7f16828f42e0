/*
 * Switches prewarming on and runs it at start, skipping an empty particle handle.
 */
#include "Varnhold/UI/Common/Prewarm.h"

namespace Varnhold::UI {

void Prewarm::OnStart() {
  stage::ParticleSystem* system = particle.Get();
  if (system == nullptr) return;
  system->prewarm = true;
  system->Prewarm();
}

}  // namespace Varnhold::UI
