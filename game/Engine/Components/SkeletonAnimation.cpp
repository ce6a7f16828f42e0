#include "Engine/Components/SkeletonAnimation.h"

#include <cmath>
#include <utility>

#include "Engine/Entities/Entity.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "stage/anim/AnimationState.h"
#include "stage/anim/SkeletonAnimation.h"
#include "stage/base/Log.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/tween/Tweens.h"

namespace Engine::Components {

SkeletonAnimation::SkeletonAnimation(const SkeletonAnimation& other)
    : ComponentOf(other), skeleton_(other.skeleton_), skinName_(other.skinName_), vikingAsset_(other.vikingAsset_) {}

SkeletonAnimation::~SkeletonAnimation() = default;

stage::SkeletonAnimation* SkeletonAnimation::Skeleton() const {
  if (stage::SkeletonAnimation* skeleton = skeleton_.Get()) return skeleton;
  return GetObject().GetComponent<stage::SkeletonAnimation>();
}

stage::AnimationState* SkeletonAnimation::State() {
  stage::SkeletonAnimation* skeleton = Skeleton();
  stage::AnimationState* state = skeleton != nullptr ? skeleton->GetState() : nullptr;
  if (state == nullptr) return nullptr;
  // A rebuilt skeleton has a new state: subscribe to that one.
  if (state != subscribedState_) {
    subscribedState_ = state;
    completeConnection_ =
        state->Complete().Connect([this](const stage::TrackEntry& entry) { OnSkeletonAnimationCompleted(entry); }, Life());
    eventConnection_ = state->EventRaised().Connect(
        [this](const stage::TrackEntry&, const std::string& name) { HandleEvent(name); }, Life());
  }
  if (const Manager::IEntityManager* world = EntityManager()) {
    if (const Manager::ILevelManager* level = world->LevelManager()) skeleton->SetTimeScale(level->GameSpeed());
  }
  return state;
}

bool SkeletonAnimation::IsShouldNotSuspend(ActionAnimation action) const {
  if (action == ActionAnimation::Thrown) return false;
  const Entities::Entity* entity = Entity();
  if (entity != nullptr && entity->Type() == Entities::EntityType::ArcherTower) return false;
  return IsProtectedAction(currentAnimation_);
}

bool SkeletonAnimation::SetAnimation(ActionAnimation action, bool loop, Callback hit, Callback end,
                                     float delaySeconds) {
  Request request{action, loop, std::move(hit), std::move(end), delaySeconds};
  if (currentAnimation_ != action && IsShouldNotSuspend(action)) {
    // Only the latest request waits; it keeps its hit callback.
    deferred_ = std::move(request);
    return false;
  }
  if (!HadAnimation(action)) {
    CompleteMissing(request, "Don't have action: " + ActionAnimationNames().Name(action));
    return false;
  }
  stage::AnimationState* state = State();
  if (state == nullptr) {
    CompleteMissing(request, "state null");
    return false;
  }
  eventCallback_ = std::move(request.hit);
  if (loop && currentAnimation_ == action) return false;
  request.hit = {};
  Play(request);
  return true;
}

void SkeletonAnimation::Play(const Request& request) {
  completedCallback_ = EndHandler(request.action, request.loop, request.end, request.delaySeconds);
  currentAnimation_ = request.action;
  if (stage::AnimationState* state = State()) state->SetAnimation(AnimationNameOf(request.action), request.loop);
}

void SkeletonAnimation::CompleteMissing(const Request& request, const std::string& reason) {
  if (reportedMissing_.insert(request.action).second) stage::Log::Warning("[" + GetObject().Name() + "] " + reason);
  // Nothing will ever report its end, so it ends now: a missing fall must not leave a battle
  // without an end. An end callback that asks for a missing animation again is not followed.
  if (completingMissing_) return;
  completingMissing_ = true;
  EndHandler(request.action, request.loop, request.end, request.delaySeconds)();
  completingMissing_ = false;
}

SkeletonAnimation::Callback SkeletonAnimation::EndHandler(ActionAnimation action, bool loop, Callback end,
                                                          float delaySeconds) {
  const auto finish = [this, action, loop, end = std::move(end)] {
    // A later animation may have taken the track meanwhile: it stays current. A loop that has
    // passed its end once plays on, so it stays current too.
    if (!loop && currentAnimation_ == action) currentAnimation_ = ActionAnimation::None;
    if (end) end();
  };
  if (std::fabs(delaySeconds) <= 1e-6F) return finish;
  return [this, delaySeconds, finish] {
    stage::DelayedCall(delaySeconds, finish).SetLink(GetObject().UseLife());
  };
}

bool SkeletonAnimation::SetAnimationForce(ActionAnimation action, bool loop) {
  if (!HadAnimation(action) || State() == nullptr) return true;
  // The forced play replaces what played: that animation's end, hit and waiting request go with
  // it, and a forced one-shot gives the track back when it ends, as any one-shot does.
  deferred_.reset();
  eventCallback_ = nullptr;
  Play(Request{action, loop, nullptr, nullptr, 0.0F});
  return true;
}

void SkeletonAnimation::StopAnimation() {
  if (IsShouldNotSuspend(ActionAnimation::None)) return;
  if (stage::AnimationState* state = State()) state->ClearTracks();
  currentAnimation_ = ActionAnimation::None;
}

bool SkeletonAnimation::HadAnimation(ActionAnimation action) const {
  const stage::SkeletonAnimation* skeleton = Skeleton();
  const stage::AnimationState* state = skeleton != nullptr ? skeleton->GetState() : nullptr;
  return action != ActionAnimation::None && state != nullptr && state->HasAnimation(AnimationNameOf(action));
}

float SkeletonAnimation::GetDuration(ActionAnimation action) const {
  const stage::SkeletonAnimation* skeleton = Skeleton();
  const stage::AnimationState* state = skeleton != nullptr ? skeleton->GetState() : nullptr;
  return state != nullptr ? state->DurationSeconds(AnimationNameOf(action)) : 0.0F;
}

void SkeletonAnimation::SetAnimationSpeed(float speed) {
  if (stage::SkeletonAnimation* skeleton = Skeleton()) skeleton->SetTimeScale(speed);
}

void SkeletonAnimation::SetSkin(std::string name) {
  skinName_ = std::move(name);
  if (stage::SkeletonAnimation* skeleton = Skeleton(); skeleton != nullptr && skeleton->Valid()) {
    skeleton->SetSkin(skinName_);
  }
}

void SkeletonAnimation::SetVikingAsset() {
  stage::SkeletonAnimation* skeleton = Skeleton();
  if (vikingAsset_ == nullptr || skeleton == nullptr) return;
  skeleton->SetSkeletonData(vikingAsset_);
  currentAnimation_ = ActionAnimation::None;
}

stage::Vector3 SkeletonAnimation::Size() const {
  const stage::SkeletonAnimation* skeleton = Skeleton();
  return skeleton != nullptr ? skeleton->GetTransform().LocalScale() : stage::Vector3::One();
}

void SkeletonAnimation::SetSize(stage::Vector3 size) {
  if (stage::SkeletonAnimation* skeleton = Skeleton()) skeleton->GetTransform().SetLocalScale(size);
}

void SkeletonAnimation::SetAnimationLoopVictory(float startSeconds, float endSeconds) {
  stage::AnimationState* state = State();
  if (state == nullptr) return;
  stage::TrackEntry* entry = state->SetAnimation(AnimationNameOf(ActionAnimation::Victory), true);
  if (entry == nullptr) return;
  currentAnimation_ = ActionAnimation::Victory;
  entry->SetAnimationEnd(endSeconds);
  entry->SetAnimationStart(startSeconds);
}

void SkeletonAnimation::OnStart() {
  isReady_ = true;
  if (!skinName_.empty()) SetSkin(skinName_);
  SetAnimation(ActionAnimation::Idle, true);
}

void SkeletonAnimation::OnSkeletonAnimationCompleted(const stage::TrackEntry& /*entry*/) {
  const ActionAnimation finished = currentAnimation_;
  if (Callback handler = std::exchange(completedCallback_, nullptr)) handler();
  // A request that waited for the protected action starts now, unless the end callback has
  // started an animation of its own (the later request wins).
  if (deferred_ && (currentAnimation_ == ActionAnimation::None || currentAnimation_ == finished)) {
    Request request = std::move(*deferred_);
    deferred_.reset();
    currentAnimation_ = ActionAnimation::None;
    SetAnimation(request.action, request.loop, std::move(request.hit), std::move(request.end), request.delaySeconds);
  }
}

void SkeletonAnimation::HandleEvent(const std::string& name) {
  if (name != "hit" || !eventCallback_) return;
  // A copy: the callback may replace itself by starting another animation.
  const Callback hit = eventCallback_;
  hit();
}

}  // namespace Engine::Components
