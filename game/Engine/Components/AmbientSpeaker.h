// The battle noise: a looping clip that sounds while more than a few allied soldiers have begun a
// shot lately, placed halfway between the outermost of them and heard over their spread. Runs in
// engine time, and follows the game's sound-effects switch.
#pragma once

#include <vector>

#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"

namespace stage {
class AudioSource;
}
namespace Engine::Entities {
class Soldier;
}

namespace Engine::Components {

class AmbientSpeaker : public stage::ComponentOf<AmbientSpeaker> {
 public:
  static constexpr const char* kTypeName = "AmbientSpeaker";

  struct SoldierInfo {
    stage::Handle<Entities::Soldier> Soldier;
    float Timelife = 0.0F;
  };

  AmbientSpeaker() = default;
  // A copy keeps the settings, follows no soldier and finds the source of its own object.
  AmbientSpeaker(const AmbientSpeaker& other)
      : ComponentOf(other),
        m_Timelife(other.m_Timelife),
        m_Trigger(other.m_Trigger),
        m_Distance(other.m_Distance) {}

  // Seconds a soldier counts as engaged after it began a shot.
  float m_Timelife = 2.0F;
  // Sounds while more than this many soldiers are engaged.
  int m_Trigger = 4;
  // Heard this far beyond half the group's width.
  int m_Distance = 6;

  // The game's sound-effects switch; on without the game's audio player (tests, tools).
  [[nodiscard]] static bool SoundEffectsOn();

  [[nodiscard]] bool Active() const;
  // On only while sound effects are on.
  void SetActive(bool active);
  [[nodiscard]] virtual bool Triggered() const;
  [[nodiscard]] const std::vector<SoldierInfo>& SoldierInfos() const { return m_SoldierInfos; }

  // Follows an allied soldier's shots and death; others are ignored.
  virtual void AddSoldier(Entities::Soldier& soldier, bool ally);
  virtual void UpdateInfo(float deltaSeconds);
  // One engine frame of `deltaSeconds`.
  void Tick(float deltaSeconds);

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  virtual void onSoldierAttacked(Entities::Soldier& soldier);
  virtual void onSoldierDied(Entities::Soldier& soldier);
  // The soldier's entry: its engaged time starts again, or it is appended.
  void Engage(Entities::Soldier& soldier);

  std::vector<SoldierInfo> m_SoldierInfos;

 private:
  void FollowGroup();

  stage::Handle<stage::AudioSource> m_Audio;
  stage::ScopedConnection sfxChanged_;
};

}  // namespace Engine::Components
