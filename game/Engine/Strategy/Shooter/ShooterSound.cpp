/*
 * Checks for the audio service before resolving it, so without one a shot is merely silent; the
 * sound is chosen by the shooter's kind and tied to the given transform.
 */
#include "Engine/Strategy/Shooter/ShooterSound.h"

#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"

namespace Engine::Strategy::Shooter {

void PlayShotSound(Entities::EntityType shooterType, const stage::Transform& at) {
  using Varnhold::Manager::AudioManager;
  using Varnhold::Manager::ServiceLocator;
  if (!ServiceLocator::HasService<AudioManager>()) return;
  ServiceLocator::Resolve<AudioManager>().PlaySound(Varnhold::Manager::Audio::Attack, shooterType, &at);
}

}  // namespace Engine::Strategy::Shooter
