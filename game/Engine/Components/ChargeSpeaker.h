// The charge music: it starts with an order to attack and fades out over m_Delay with an order to
// defend or retreat. Runs in engine time and stops when sound effects are switched off.
#pragma once

#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"

namespace stage {
class AudioSource;
}

namespace Engine::Components {

class ChargeSpeaker final : public stage::ComponentOf<ChargeSpeaker> {
 public:
  static constexpr const char* kTypeName = "ChargeSpeaker";

  ChargeSpeaker() = default;
  // A copy keeps the fade's length and finds the source of its own object.
  ChargeSpeaker(const ChargeSpeaker& other) : ComponentOf(other), m_Delay(other.m_Delay) {}

  // Seconds of a fade.
  float m_Delay = 2.0F;

  // The army's orders, as the level view raises them.
  void OnAttack();
  void OnDefense() { SetVolumeTowards(0.0F); }
  void OnRetreat() { SetVolumeTowards(0.0F); }

  // Fades to the volume over m_Delay.
  void SetVolumeTowards(float volume);
  [[nodiscard]] float VolumeTowards() const { return m_VolumeTowards; }
  [[nodiscard]] float FullVolume() const { return m_Volume; }
  // One engine frame of `deltaSeconds`.
  void Tick(float deltaSeconds);

 protected:
  void OnCreate() override;
  void OnUpdate() override;

 private:
  stage::Handle<stage::AudioSource> m_Audio;
  float m_Volume = 1.0F;
  float m_VolumeTowards = 0.0F;
  float m_Damping = 0.0F;
  stage::ScopedConnection sfxChanged_;
};

}  // namespace Engine::Components
