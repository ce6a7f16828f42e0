/*
 * Runs a knock-back from throw to landing. Thrown tells each IBeatable of the object that it is
 * beaten, plays the throw animation and hands the movement to the mover, whose completion calls
 * Land. Land ends the beaten state, returns to idle and then runs the caller's callback. isThrown_
 * spans the whole flight and blocks an early reset.
 */
#include "Engine/Components/BeatenComponent.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/IBeatable.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Manager/IOnlineBattle.h"
#include "stage/core/Object.h"

namespace Engine::Components {

void BeatenComponent::OnCreate() {
  move_ = GetObject().GetComponent<Move>();
  skeletonAnimation_ = GetObject().GetComponent<SkeletonAnimation>();
  faction_ = GetObject().GetComponent<FactionComponent>();
  // Read once, so whether the battle is online is settled when the component is created.
  isPvp_ = Manager::IOnlineBattle::Current() != nullptr;
}

bool BeatenComponent::IsAlly() const {
  return faction_ != nullptr && faction_->Faction() == Entities::FactionType::Ally;
}

// Online, the enemy side replays the peer's animations instead of playing its own.
bool BeatenComponent::CanUpdate() const { return !isPvp_ || IsAlly(); }

void BeatenComponent::Thrown(stage::Vector3 target, std::function<void()> callback) {
  isThrown_ = true;
  for (IBeatable* state : GetObject().GetComponents<IBeatable>()) state->BeBeaten();
  AnimationThrown();
  // An online battle's remote units move with the online mover, added after this was made.
  if (move_ == nullptr) move_ = GetObject().GetComponent<Move>();
  // With no mover the unit stays where it is and the landing steps run before Thrown returns.
  if (move_ == nullptr) {
    Land(callback);
    return;
  }
  move_->Thrown(
      target, [this, callback = std::move(callback)] { Land(callback); }, 1.0F);
}

void BeatenComponent::Land(const std::function<void()>& callback) {
  // Cleared first, since ResetToNonBeaten refuses while the flag is set and the unit would stay
  // beaten.
  isThrown_ = false;
  ResetToNonBeaten();
  AnimationIdle();
  if (callback) callback();
}

bool BeatenComponent::ResetToNonBeaten() {
  if (isThrown_) return false;
  for (IBeatable* state : GetObject().GetComponents<IBeatable>()) state->EndBeaten();
  return true;
}

void BeatenComponent::AnimationThrown() {
  if (!CanUpdate() || skeletonAnimation_ == nullptr) return;
  // ThrownAway is preferred and Thrown is the fallback. The fallback may be missing too, hence the
  // second test; then the current animation is left alone.
  const ActionAnimation action = skeletonAnimation_->HadAnimation(ActionAnimation::ThrownAway)
                                     ? ActionAnimation::ThrownAway
                                     : ActionAnimation::Thrown;
  if (skeletonAnimation_->HadAnimation(action)) skeletonAnimation_->SetAnimation(action, false);
}

void BeatenComponent::AnimationIdle() {
  if (CanUpdate() && skeletonAnimation_ != nullptr) skeletonAnimation_->SetAnimation(ActionAnimation::Idle, true);
}

}  // namespace Engine::Components
