#include "Content/Battle/AmbushSpeakerTemplate.h"

#include "Engine/Components/AmbushAmbientSpeaker.h"
#include "stage/audio/AudioClip.h"
#include "stage/audio/AudioSource.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"

namespace Content {

void RegisterAmbushSpeakerTemplate() {
  stage::Templates::Register(Engine::Components::AmbushAmbientSpeaker::kTemplatePath, [](stage::Object& root) {
    // The source first: the speaker takes the source of its object when it is created.
    auto& source = root.AddComponent<stage::AudioSource>();
    source.SetClip(stage::AudioClip::Load(kBattleNoiseClip));
    source.SetLoop(true);
    source.SetSpatialBlend(1.0F);
    root.AddComponent<Engine::Components::AmbushAmbientSpeaker>();
  });
}

}  // namespace Content
