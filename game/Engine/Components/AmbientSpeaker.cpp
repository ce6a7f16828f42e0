/*
 * Keeps a list of engaged soldiers, each with its seconds left, and sounds the object's audio
 * source while the list is longer than m_Trigger. A shot by a followed ally adds or renews its
 * entry and a death removes it. Each Tick ages the list, moves the speaker to the middle of the
 * group and then starts or stops the clip. The subscriptions are tied to Life(), so the lambdas
 * that capture this end with the speaker.
 */
#include "Engine/Components/AmbientSpeaker.h"

#include <algorithm>
#include <cmath>

#include "Engine/Entities/Soldier.h"
#include "Engine/Utils/TimeUtils.h"
#include "Varnhold/Manager/Audio/AudioManager.h"
#include "Varnhold/Manager/Audio/AudioPlayer.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/audio/AudioSource.h"
#include "stage/core/Object.h"

namespace Engine::Components {
bool AmbientSpeaker::SoundEffectsOn() {
  const Varnhold::Manager::AudioPlayer* player = Varnhold::Manager::AudioPlayer::Instance();
  return player == nullptr || player->SoundEnabled();
}

void AmbientSpeaker::OnCreate() {
  m_Audio = GetObject().GetComponent<stage::AudioSource>();
  using Varnhold::Manager::AudioManager;
  using Varnhold::Manager::ServiceLocator;
  if (ServiceLocator::HasService<AudioManager>()) {
    // Owned by this speaker: the switch never calls into a destroyed one.
    sfxChanged_ = ServiceLocator::Resolve<AudioManager>().EventSFXChanged().Connect(
        [this](bool on) {
          // A disabled source fails the IsActiveAndEnabled test in SetActive, so Tick can't start
          // the clip until the switch enables it again.
          if (stage::AudioSource* audio = m_Audio.Get()) audio->SetEnabled(on);
        },
        Life());
  }
}

bool AmbientSpeaker::Active() const {
  const stage::AudioSource* audio = m_Audio.Get();
  return audio != nullptr && audio->IsPlaying();
}

void AmbientSpeaker::SetActive(bool active) {
  stage::AudioSource* audio = m_Audio.Get();
  if (audio == nullptr) return;
  if (!active) {
    audio->Stop();
  } else if (SoundEffectsOn() && audio->IsActiveAndEnabled() && !audio->IsPlaying()) {
    audio->Play();
  }
}

// Strictly more: with m_Trigger at 4 the fifth entry starts the sound. The cast keeps the
// comparison signed, so a negative trigger holds even for an empty list.
bool AmbientSpeaker::Triggered() const { return static_cast<int>(m_SoldierInfos.size()) > m_Trigger; }

void AmbientSpeaker::AddSoldier(Entities::Soldier& soldier, bool ally) {
  if (!ally) return;
  // The callbacks hold a handle, not the reference, and do nothing once it no longer resolves.
  stage::Handle<Entities::Soldier> handle(&soldier);
  soldier.EventShootBegan.Connect(
      [this, handle] {
        if (Entities::Soldier* live = handle.Get()) onSoldierAttacked(*live);
      },
      Life());
  soldier.onDie.Connect(
      [this, handle](Entities::EntityType) {
        if (Entities::Soldier* live = handle.Get()) onSoldierDied(*live);
      },
      Life());
}

void AmbientSpeaker::Engage(Entities::Soldier& soldier) {
  // One entry per soldier: a second shot renews the time instead of counting the same soldier
  // twice.
  for (SoldierInfo& info : m_SoldierInfos) {
    if (info.Soldier.Get() == &soldier) {
      info.Timelife = m_Timelife;
      return;
    }
  }
  m_SoldierInfos.push_back({&soldier, m_Timelife});
}

void AmbientSpeaker::onSoldierAttacked(Entities::Soldier& soldier) { Engage(soldier); }

void AmbientSpeaker::onSoldierDied(Entities::Soldier& soldier) {
  std::erase_if(m_SoldierInfos, [&](const SoldierInfo& info) { return info.Soldier.Get() == &soldier; });
}

void AmbientSpeaker::UpdateInfo(float deltaSeconds) {
  for (SoldierInfo& info : m_SoldierInfos) info.Timelife -= deltaSeconds;
  std::erase_if(m_SoldierInfos, [](const SoldierInfo& info) { return info.Timelife <= 0.0F; });
}

void AmbientSpeaker::OnUpdate() { Tick(Utils::TimeUtils::GetDelta()); }

void AmbientSpeaker::Tick(float deltaSeconds) {
  // Ageing comes first, so expired entries neither count towards the trigger nor pull the
  // speaker's position.
  UpdateInfo(deltaSeconds);
  if (Triggered()) FollowGroup();
  SetActive(Triggered());
}

void AmbientSpeaker::FollowGroup() {
  const Entities::Soldier* left = nullptr;
  const Entities::Soldier* right = nullptr;
  for (const SoldierInfo& info : m_SoldierInfos) {
    const Entities::Soldier* soldier = info.Soldier.Get();
    // An entry whose soldier is gone still counts in Triggered until its time runs out, but has no
    // position to give.
    if (soldier == nullptr) continue;
    const float x = soldier->GetTransform().Position().x;
    if (left == nullptr || x < left->GetTransform().Position().x) left = soldier;
    if (right == nullptr || x > right->GetTransform().Position().x) right = soldier;
  }
  // Both ends are set by the first live soldier, so this one test covers right as well.
  if (left == nullptr) return;
  const stage::Vector3 a = left->GetTransform().Position();
  const stage::Vector3 b = right->GetTransform().Position();
  // Ends at x = 2 and x = 10 put the speaker at 6, with a range of 4 + 6 = 10 for the default
  // m_Distance.
  GetTransform().SetPosition({(a.x + b.x) * 0.5F, (a.y + b.y) * 0.5F, (a.z + b.z) * 0.5F});
  if (stage::AudioSource* audio = m_Audio.Get()) {
    audio->SetMaxDistance(std::fabs(b.x - a.x) * 0.5F + static_cast<float>(m_Distance));
  }
}

}  // namespace Engine::Components
