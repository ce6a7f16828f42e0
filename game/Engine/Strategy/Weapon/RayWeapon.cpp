/*
 * Holds a beam on between BeginShoot and EndShoot, with no reload timer: the caster is started
 * once, updated on each tick and then ended. The looping sound runs alongside, and its index is
 * kept so that EndShoot can stop it.
 */
#include "Engine/Strategy/Weapon/RayWeapon.h"

#include "Engine/Components/Shootable.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/core/Object.h"

namespace Engine::Strategy::Weapon {

namespace {

using Varnhold::Manager::AudioManager;
using Varnhold::Manager::ServiceLocator;

// Null without a registered audio service; the beam then works without sound.
AudioManager* Audio() { return ServiceLocator::HasService<AudioManager>() ? &ServiceLocator::Resolve<AudioManager>() : nullptr; }

}  // namespace

RayWeapon::RayWeapon(WeaponType type, std::unique_ptr<Caster::ICaster> caster, Components::Shootable* shootable)
    : caster_(std::move(caster)), shootable_(shootable), type_(type) {}

bool RayWeapon::BeginShoot(Entities::Entity*) {
  Components::Shootable* shootable = shootable_.Get();
  if (shooting_ || shootable == nullptr) return false;
  if (AudioManager* audio = Audio()) {
    soundLoopIndex_ = audio->PlayLoopSound(Varnhold::Manager::Audio::Laser, &shootable->GetObject().GetTransform());
  }
  shooting_ = true;
  caster_->Begin(*shootable);
  // Updates the beam at once instead of waiting for the next tick, and before the listeners are
  // told.
  caster_->Update(*shootable);
  EventShootBegan.Raise();
  return true;
}

// Does not look up the owner, so the sound and the beam are ended even after the owner is gone.
bool RayWeapon::EndShoot() {
  if (!shooting_) return false;
  if (AudioManager* audio = Audio()) audio->StopLoopSound(soundLoopIndex_);
  shooting_ = false;
  caster_->End();
  return true;
}

void RayWeapon::Update(float) {
  Components::Shootable* shootable = shootable_.Get();
  if (shooting_ && shootable != nullptr) caster_->Update(*shootable);
}

}  // namespace Engine::Strategy::Weapon
