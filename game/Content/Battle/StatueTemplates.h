// The statue every battlefield stands at each end: its health, gold income, laser, skeleton,
// health bar and the death trigger that decides the battle.
#pragma once

namespace stage {
class Object;
class ParticleSystem;
}

namespace Content {

inline constexpr const char* kStatueTemplate = "Prefabs/Entities/Statue";
// The Enemy statue of a boss level: its fall brings the boss instead of ending the battle.
inline constexpr const char* kBossLevelStatueTemplate = "Prefabs/Entities/StatueBossLevel";
// Seconds between two gold payments, and the income each second counts before skills.
inline constexpr float kStatueGoldPeriodSeconds = 10.0F;
inline constexpr int kStatueGoldPerSecond = 1;

// The sun beam over a statue's crown, waiting to be played.
stage::ParticleSystem& AddSunBeam(stage::Object& statue);
// Registers both statue templates; calling it again replaces them.
void RegisterStatueTemplates();

}  // namespace Content
