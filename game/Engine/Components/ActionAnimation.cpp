/*
 * Holds three lookups on action values: the enumerator's name, the name of the animation to play,
 * and membership of a protected set. The first table pairs each value with its text, while the
 * second is reached by position and so depends on the enumerators' numbering. Both are built on
 * first use and then shared by later calls. An added action needs an entry in both tables, and in
 * the protected set if it belongs there.
 */
#include "Engine/Components/ActionAnimation.h"

#include <algorithm>
#include <array>

namespace Engine::Components {
namespace {

// Must match the number of strings in AnimationNameOf. Too small a value fails to compile, but too
// large a one compiles and silently fills the end with empty names.
constexpr std::size_t kActionCount = 50;

// Membership is by exact value: Attack1 is in the set while Attack, Attack_Running and Slash are
// not. A new variant of a listed action stays outside until it is added.
constexpr std::array kProtected{ActionAnimation::Fall,   ActionAnimation::Attack1,   ActionAnimation::Attack2,
                                ActionAnimation::Attack3, ActionAnimation::Shot,      ActionAnimation::Magic,
                                ActionAnimation::Magic2,  ActionAnimation::Attack1_1, ActionAnimation::Attack1_2};

}  // namespace

const stage::EnumNames<ActionAnimation>& ActionAnimationNames() {
  static const stage::EnumNames<ActionAnimation> names{
      {ActionAnimation::None, "None"},
      {ActionAnimation::Die, "Die"},
      {ActionAnimation::Die1, "Die1"},
      {ActionAnimation::Die2, "Die2"},
      {ActionAnimation::Die3, "Die3"},
      {ActionAnimation::Fall, "Fall"},
      {ActionAnimation::Idle, "Idle"},
      {ActionAnimation::Idle2, "Idle2"},
      {ActionAnimation::Walk, "Walk"},
      {ActionAnimation::GoBack, "GoBack"},
      {ActionAnimation::GoOut, "GoOut"},
      {ActionAnimation::Run, "Run"},
      {ActionAnimation::Move_slowly, "Move_slowly"},
      {ActionAnimation::Defense_idle1, "Defense_idle1"},
      {ActionAnimation::Defense_idle2, "Defense_idle2"},
      {ActionAnimation::Defense_run1, "Defense_run1"},
      {ActionAnimation::Defense_run2, "Defense_run2"},
      {ActionAnimation::Working, "Working"},
      {ActionAnimation::Working1, "Working1"},
      {ActionAnimation::Working2, "Working2"},
      {ActionAnimation::Aim1, "Aim1"},
      {ActionAnimation::Aim2, "Aim2"},
      {ActionAnimation::Shot, "Shot"},
      {ActionAnimation::Defend, "Defend"},
      {ActionAnimation::Ready, "Ready"},
      {ActionAnimation::Jump_slash, "Jump_slash"},
      {ActionAnimation::Push_up, "Push_up"},
      {ActionAnimation::Relax, "Relax"},
      {ActionAnimation::Slash, "Slash"},
      {ActionAnimation::Stab, "Stab"},
      {ActionAnimation::Stab2, "Stab2"},
      {ActionAnimation::Attack, "Attack"},
      {ActionAnimation::Attack1, "Attack1"},
      {ActionAnimation::Attack2, "Attack2"},
      {ActionAnimation::Attack3, "Attack3"},
      {ActionAnimation::Attack_Running, "Attack_Running"},
      {ActionAnimation::Running, "Running"},
      {ActionAnimation::Magic, "Magic"},
      {ActionAnimation::Magic2, "Magic2"},
      {ActionAnimation::Healing, "Healing"},
      {ActionAnimation::Attack1_1, "Attack1_1"},
      {ActionAnimation::Attack1_2, "Attack1_2"},
      {ActionAnimation::SlashCombo, "SlashCombo"},
      {ActionAnimation::Stun, "Stun"},
      {ActionAnimation::Thrown, "Thrown"},
      {ActionAnimation::ThrownAway, "ThrownAway"},
      {ActionAnimation::Victory, "Victory"},
      {ActionAnimation::CatapultRun, "CatapultRun"},
      {ActionAnimation::CatapultMoveSlowly, "CatapultMoveSlowly"},
      {ActionAnimation::CatapultBroken, "CatapultBroken"},
  };
  // The table is a static local, so the returned reference stays good after the call.
  return names;
}

// The action's number is the index, so the strings must stand in enumerator order, starting at 0.
// The texts often equal the enumerator names but not throughout: GoBack plays "Go back" and
// SlashCombo plays "Slash_combo". "Appear" stands twice, so an animation name cannot be turned
// back into one action.
const std::string& AnimationNameOf(ActionAnimation action) {
  static const std::array<std::string, kActionCount> animations{
      "",
      "Die",
      "Die1",
      "Die2",
      "Die3",
      "Fall",
      "Idle",
      "Idle2",
      "Walk",
      "Go back",
      "Go out",
      "Run",
      "Move_slowly",
      "Defense_idle1",
      "Defense_idle2",
      "Defense_run1",
      "Defense_run2",
      "Working",
      "Working1",
      "Working2",
      "Aim1",
      "Aim2",
      "Shot",
      "Defend",
      "Ready",
      "Jump_slash",
      "Push_up",
      "Relax",
      "Slash",
      "Stab",
      "Stab2",
      "Attack",
      "Attack1",
      "Attack2",
      "Attack3",
      "Attack_Running",
      "Running",
      "Magic",
      "Magic2",
      "Healing",
      "Attack1_1",
      "Attack1_2",
      "Slash_combo",
      "Stun",
      "Thrown",
      "ThrownAway",
      "Victory",
      "Appear",
      "Appear",
      "Broken",
  };
  static const std::string none;
  const auto index = static_cast<std::size_t>(action);
  // One comparison covers both ends, because a negative value becomes a huge index when converted:
  // -1 and 50 both give none, while 49 is the last entry. The fallback is static because a
  // reference to a temporary string would dangle.
  return index < animations.size() ? animations[index] : none;
}

// Searches the nine entries in turn; a value that is not listed, None included, gives false.
bool IsProtectedAction(ActionAnimation action) {
  return std::find(kProtected.begin(), kProtected.end(), action) != kProtected.end();
}

}  // namespace Engine::Components
