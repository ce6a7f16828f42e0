// The numbers that float up over the battlefield: the damage a blow did (pooled by the scene's
// damage-text pool) and the gold a miner or statue brings in.
#pragma once

namespace Content {

inline constexpr const char* kDamageTextTemplate = "Prefabs/UI/DamageText";
inline constexpr const char* kGoldTextTemplate = "Prefabs/UI/GoldText";
// The battle scene's pool object, holding kDamageTextPoolAmount copies of the damage text.
inline constexpr const char* kDamageTextPoolTemplate = "Prefabs/UI/DamageTextPool";
inline constexpr int kDamageTextPoolAmount = 24;

// Registers the three templates above; calling it again replaces them.
void RegisterFloatingTextTemplates();

}  // namespace Content
