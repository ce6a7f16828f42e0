// The noise of one ambush: engaged from the moment its soldiers arrive, gone with the last of them.
#pragma once

#include <vector>

#include "Engine/Components/AmbientSpeaker.h"

namespace Engine::Components {

class AmbushAmbientSpeaker final : public stage::ComponentOf<AmbushAmbientSpeaker, AmbientSpeaker> {
 public:
  static constexpr const char* kTypeName = "AmbushAmbientSpeaker";
  static constexpr const char* kTemplatePath = "Prefabs/Other/AmbushAmbientSpeaker";

  AmbushAmbientSpeaker() = default;
  // A copy follows none of the original's soldiers.
  AmbushAmbientSpeaker(const AmbushAmbientSpeaker& other) : ComponentOf(other) {}

  // A speaker from its template; null (logged) when the template is unknown.
  static AmbushAmbientSpeaker* Create();

  void AddSoldier(Entities::Soldier& soldier, bool ally) override;

 protected:
  void onSoldierDied(Entities::Soldier& soldier) override;

 private:
  std::vector<stage::Handle<Entities::Soldier>> m_Soldiers;
};

}  // namespace Engine::Components
