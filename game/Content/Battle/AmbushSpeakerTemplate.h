// The speaker an ambush carries: the battle-noise loop over the ambush's soldiers.
#pragma once

namespace Content {

inline constexpr const char* kBattleNoiseClip = "Audio/sfx_battle_ambient";

// Registers "Prefabs/Other/AmbushAmbientSpeaker"; calling it again replaces it.
void RegisterAmbushSpeakerTemplate();

}  // namespace Content
