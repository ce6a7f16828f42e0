// The pooled shots and effects the weapons take from the battle's pool: the arrow, the healer's
// heal effect, the wizard's blast and the statue's laser ray.
#pragma once

namespace Content {

// How far the statue's beam reaches before it hits anything.
inline constexpr float kLaserMaxLength = 12.0F;

// Registers the arrow, heal-effect, magic and laser-ray templates; calling it again replaces them.
void RegisterProjectileTemplates();

}  // namespace Content
