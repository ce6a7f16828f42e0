/*
 * Fades one audio source between silence and the volume it had at creation. Orders set a target
 * volume and a rate, and Tick moves the volume towards the target and stops the source at zero.
 */
#include "Engine/Components/ChargeSpeaker.h"

#include <cmath>

#include "Engine/Components/AmbientSpeaker.h"
#include "Engine/Utils/TimeUtils.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/audio/AudioSource.h"
#include "stage/core/Object.h"

namespace Engine::Components {

void ChargeSpeaker::OnCreate() {
  m_Audio = GetObject().GetComponent<stage::AudioSource>();
  if (const stage::AudioSource* audio = m_Audio.Get()) m_Volume = audio->Volume();
  using Varnhold::Manager::AudioManager;
  using Varnhold::Manager::ServiceLocator;
  if (ServiceLocator::HasService<AudioManager>()) {
    // Music already playing stops when sound effects go off, as the ambience does.
    sfxChanged_ = ServiceLocator::Resolve<AudioManager>().EventSFXChanged().Connect(
        [this](bool on) {
          stage::AudioSource* audio = m_Audio.Get();
          // Only switching off acts here; after switching on, the music waits for the next attack
          // order.
          if (audio != nullptr && !on) audio->Stop();
        },
        Life());
  }
}

void ChargeSpeaker::OnAttack() {
  stage::AudioSource* audio = m_Audio.Get();
  if (audio == nullptr) return;
  if (audio->IsPlaying()) {
    // An attack during a fade-out raises the volume again from where it is, without restarting the
    // clip.
    SetVolumeTowards(m_Volume);
  } else if (AmbientSpeaker::SoundEffectsOn()) {
    // The target must match the starting volume, or Tick would fade the new music out at the rate
    // left from the last retreat.
    m_VolumeTowards = m_Volume;
    audio->SetVolume(m_Volume);
    audio->Play();
  }
}

void ChargeSpeaker::SetVolumeTowards(float volume) {
  stage::AudioSource* audio = m_Audio.Get();
  m_VolumeTowards = volume;
  m_Damping = 0.0F;
  if (audio == nullptr) return;
  if (m_Delay > 0.0F) {
    // Volume per second: from 0.8 to 0 over 2 seconds is 0.4, so a Tick of 0.5 seconds moves it by
    // 0.2.
    m_Damping = std::fabs(volume - audio->Volume()) / m_Delay;
  } else {
    // A fade of no length is a jump.
    audio->SetVolume(volume);
  }
}

void ChargeSpeaker::OnUpdate() { Tick(Utils::TimeUtils::GetDelta()); }

void ChargeSpeaker::Tick(float deltaSeconds) {
  stage::AudioSource* audio = m_Audio.Get();
  if (audio == nullptr) return;
  const float step = m_Damping * deltaSeconds;
  const float volume = audio->Volume();
  // The last step lands exactly on the target instead of passing it and swinging back.
  if (std::fabs(m_VolumeTowards - volume) <= step) {
    audio->SetVolume(m_VolumeTowards);
  } else {
    audio->SetVolume(volume + (m_VolumeTowards > volume ? step : -step));
  }
  if (!audio->IsPlaying() || audio->Volume() <= 0.0F) audio->Stop();
}

}  // namespace Engine::Components
