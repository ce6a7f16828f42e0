/*
 * Counts every added soldier as engaged at once, whatever the ally flag, and destroys its own
 * object when a reported death leaves no listed soldier.
 */
#include "Engine/Components/AmbushAmbientSpeaker.h"

#include "Engine/Entities/Soldier.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"

namespace Engine::Components {

AmbushAmbientSpeaker* AmbushAmbientSpeaker::Create() {
  stage::Handle<stage::Object> object = stage::Templates::Instantiate(kTemplatePath);
  return object ? object->GetComponent<AmbushAmbientSpeaker>() : nullptr;
}

void AmbushAmbientSpeaker::AddSoldier(Entities::Soldier& soldier, bool ally) {
  Engage(soldier);
  m_Soldiers.emplace_back(&soldier);
  AmbientSpeaker::AddSoldier(soldier, ally);
}

void AmbushAmbientSpeaker::onSoldierDied(Entities::Soldier& soldier) {
  AmbientSpeaker::onSoldierDied(soldier);
  // Handles that no longer resolve go too, so a soldier that vanished without a reported death
  // doesn't keep the speaker.
  std::erase_if(m_Soldiers, [&](const stage::Handle<Entities::Soldier>& listed) {
    return !listed || listed.Get() == &soldier;
  });
  if (m_Soldiers.empty()) GetObject().Destroy();
}

}  // namespace Engine::Components
