// Plays an entity's skeletal animations by action: one track, the "hit" event and the end of an
// animation reported through callbacks, protected actions (attacks, shots, spells, the fall)
// that defer a different request until they end, skins, the alternative "viking" skeleton and
// the battle's game speed as the skeleton's time scale.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "Engine/Components/ActionAnimation.h"
#include "Engine/Components/EntityComponent.h"
#include "stage/anim/SkeletonAnimation.h"
#include "stage/base/Event.h"
#include "stage/core/Handle.h"
#include "stage/core/Vector.h"

namespace stage {
class AnimationState;
class SkeletonData;
class TrackEntry;
}  // namespace stage

namespace Engine::Components {

class SkeletonAnimation final : public stage::ComponentOf<SkeletonAnimation, EntityComponent> {
 public:
  static constexpr const char* kTypeName = "SkeletonAnimation";
  using Callback = std::function<void()>;

  SkeletonAnimation() = default;
  // A copy plays the copy's own skeleton, with no request or callback of the original.
  SkeletonAnimation(const SkeletonAnimation& other);
  ~SkeletonAnimation() override;

  // The skeleton it drives; without one set, the skeleton of the same object.
  void SetSkeleton(stage::SkeletonAnimation* skeleton) { skeleton_ = skeleton; }
  // The alternative skeleton data that "viking" skins switch to.
  void SetVikingData(std::shared_ptr<const stage::SkeletonData> data) { vikingAsset_ = std::move(data); }

  // False for Thrown or an archer tower, else whether a protected action plays.
  [[nodiscard]] bool IsShouldNotSuspend(ActionAnimation action) const;
  // Plays the action on the one track. A different request while a protected action plays waits
  // for its end (false now) and then starts, its hit callback kept; the interrupted action's end
  // callback still runs first. A looping action already current is left running (false) and only
  // takes the new hit callback, through every pass. `end` runs `delaySeconds` of tween time after
  // the animation ends (for a loop: after its first pass).
  // An action whose animation is missing is logged once and completes at once (false).
  // With a hit callback all five arguments are given, so that `{}` never lands in the wrong slot.
  bool SetAnimation(ActionAnimation action, bool loop, Callback hit, Callback end, float delaySeconds);
  bool SetAnimation(ActionAnimation action, bool loop, Callback end = nullptr, float delaySeconds = 0.0F) {
    return SetAnimation(action, loop, nullptr, std::move(end), delaySeconds);
  }
  // Plays at once, past any protection (replayed units). The replaced animation's callbacks and
  // any waiting request are dropped; a one-shot is current until it ends.
  bool SetAnimationForce(ActionAnimation action, bool loop);
  // Clears the track unless a protected action plays.
  void StopAnimation();
  [[nodiscard]] bool HadAnimation(ActionAnimation action) const;
  [[nodiscard]] float GetDuration(ActionAnimation action) const;
  void SetAnimationSpeed(float speed);
  [[nodiscard]] const std::string& Skin() const { return skinName_; }
  // A missing skin is logged and the current one kept.
  void SetSkin(std::string name);
  void SetVikingAsset();
  [[nodiscard]] stage::Vector3 Size() const;
  void SetSize(stage::Vector3 size);
  // Victory looped between `startSeconds` and `endSeconds` of the animation.
  void SetAnimationLoopVictory(float startSeconds, float endSeconds);
  [[nodiscard]] ActionAnimation CurrentAnimation() const { return currentAnimation_; }

 protected:
  void OnStart() override;

 private:
  struct Request {
    ActionAnimation action;
    bool loop;
    Callback hit;
    Callback end;
    float delaySeconds;
  };

  [[nodiscard]] stage::SkeletonAnimation* Skeleton() const;
  // The animation state, subscribed to and running at the battle's game speed; null without one.
  stage::AnimationState* State();
  void Play(const Request& request);
  void CompleteMissing(const Request& request, const std::string& reason);
  void OnSkeletonAnimationCompleted(const stage::TrackEntry& entry);
  void HandleEvent(const std::string& name);
  [[nodiscard]] Callback EndHandler(ActionAnimation action, bool loop, Callback end, float delaySeconds);

  stage::Handle<stage::SkeletonAnimation> skeleton_;
  std::string skinName_;
  std::shared_ptr<const stage::SkeletonData> vikingAsset_;
  ActionAnimation currentAnimation_ = ActionAnimation::None;
  Callback completedCallback_;
  Callback eventCallback_;
  std::optional<Request> deferred_;
  bool isReady_ = false;
  bool completingMissing_ = false;
  std::set<ActionAnimation> reportedMissing_;
  stage::AnimationState* subscribedState_ = nullptr;
  stage::ScopedConnection completeConnection_;
  stage::ScopedConnection eventConnection_;
};

}  // namespace Engine::Components
