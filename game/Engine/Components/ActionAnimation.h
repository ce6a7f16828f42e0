// The animation actions of a unit. The numbers travel in online battles, so they never change.
// Each action (except None) plays the skeleton animation of its name; the protected ones (attacks,
// shots, spells, the fall) are not cut off by a different request.
#pragma once

#include <cstdint>
#include <string>

#include "stage/base/EnumNames.h"

namespace Engine::Components {

enum class ActionAnimation : std::int32_t {
  None = 0,
  Die = 1,
  Die1 = 2,
  Die2 = 3,
  Die3 = 4,
  Fall = 5,
  Idle = 6,
  Idle2 = 7,
  Walk = 8,
  GoBack = 9,
  GoOut = 10,
  Run = 11,
  Move_slowly = 12,
  Defense_idle1 = 13,
  Defense_idle2 = 14,
  Defense_run1 = 15,
  Defense_run2 = 16,
  Working = 17,
  Working1 = 18,
  Working2 = 19,
  Aim1 = 20,
  Aim2 = 21,
  Shot = 22,
  Defend = 23,
  Ready = 24,
  Jump_slash = 25,
  Push_up = 26,
  Relax = 27,
  Slash = 28,
  Stab = 29,
  Stab2 = 30,
  Attack = 31,
  Attack1 = 32,
  Attack2 = 33,
  Attack3 = 34,
  Attack_Running = 35,
  Running = 36,
  Magic = 37,
  Magic2 = 38,
  Healing = 39,
  Attack1_1 = 40,
  Attack1_2 = 41,
  SlashCombo = 42,
  Stun = 43,
  Thrown = 44,
  ThrownAway = 45,
  Victory = 46,
  CatapultRun = 47,
  CatapultMoveSlowly = 48,
  CatapultBroken = 49,
};

[[nodiscard]] const stage::EnumNames<ActionAnimation>& ActionAnimationNames();
// The skeleton animation an action plays; empty for None.
[[nodiscard]] const std::string& AnimationNameOf(ActionAnimation action);
[[nodiscard]] bool IsProtectedAction(ActionAnimation action);

}  // namespace Engine::Components
