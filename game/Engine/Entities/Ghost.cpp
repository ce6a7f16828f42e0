/*
 * Turns a fresh object into the likeness of a dead entity and plays its last animation. OnCreate
 * finds the skeleton and clears the callback, so CloneFromOrigin and SetOnFallToDieCallback belong
 * after it. OnStart then reads isVictory_ once to choose between the looped pose and the fall, so
 * the flag must be set by then. A fall leads to EndFall, which either runs the callback and
 * destroys the object at once or destroys it after a wait.
 */
#include "Engine/Entities/Ghost.h"

#include <string>

#include "Engine/Components/HasBody.h"
#include "Engine/Components/SkeletonAnimation.h"
#include "Engine/Manager/IEntityManager.h"
#include "Engine/Manager/ILevelManager.h"
#include "stage/base/Random.h"
#include "stage/core/Object.h"
#include "stage/core/Transform.h"
#include "stage/tween/Tweens.h"

namespace Engine::Entities {

namespace {

using Components::ActionAnimation;

bool Coin() { return stage::Random::Shared().Range(0, 2) == 0; }

// Archers and wizards pose with the middle of their victory animation only.
constexpr float kVictoryWindowStartSeconds = 1.0F;
constexpr float kVictoryWindowEndSeconds = 2.0F;

}  // namespace

void Ghost::OnCreate() {
  skeletonAnimation_ = GetObject().GetComponent<Components::SkeletonAnimation>();
  fallToDieCallback_ = nullptr;
}

void Ghost::OnStart() {
  if (isVictory_) {
    Victory();
  } else {
    FallToDie();
  }
}

void Ghost::CloneFromOrigin(const Entity& origin) {
  entityType_ = origin.Type();
  SetType(origin.Type());
  stage::Transform& transform = GetTransform();
  const stage::Transform& from = origin.GetTransform();
  transform.SetLocalPosition(from.LocalPosition());
  stage::Vector3 scale = from.LocalScale();
  // The facing lives in the body's own scale, so it is multiplied in: an entity at (2, 2, 2) with
  // a body at (-1, 1, 1) gives a ghost at (-2, 2, 2), still mirrored.
  if (const auto* body = origin.GetObject().GetComponent<Components::HasBody>(); body && body->Body()) {
    const stage::Vector3 facing = body->Body()->LocalScale();
    scale = {scale.x * facing.x, scale.y * facing.y, scale.z * facing.z};
  }
  transform.SetLocalScale(scale);
  // A ghost is not in the world, so it takes the battle's pace (double speed, pause) from its origin.
  if (const Manager::IEntityManager* world = origin.EntityManager(); world != nullptr && skeletonAnimation_ != nullptr) {
    if (const Manager::ILevelManager* level = world->LevelManager()) skeletonAnimation_->SetAnimationSpeed(level->GameSpeed());
  }
  const auto* look = origin.GetObject().GetComponent<Components::SkeletonAnimation>();
  if (look == nullptr || skeletonAnimation_ == nullptr) return;
  // The asset is switched before the skin is set, so that the skin name is applied to the viking
  // asset.
  if (look->Skin().find("viking") != std::string::npos) skeletonAnimation_->SetVikingAsset();
  skeletonAnimation_->SetSkin(look->Skin());
  skeletonAnimation_->SetSize(look->Size());
}

void Ghost::SetOnFallToDieCallback(FactionType faction, Manager::IEntityManager* world, FallToDieCallback callback) {
  factionType_ = faction;
  world_ = world;
  // A raw pointer cannot show that its world is gone, so the world's liveness is kept beside it
  // and tested before the callback runs.
  worldLife_ = world != nullptr ? world->Life() : stage::Liveness();
  fallToDieCallback_ = std::move(callback);
}

void Ghost::EndFall() {
  if (fallToDieCallback_) {
    RunFallToDie();
    return;
  }
  // The link to the object's life drops the delayed call if the ghost is destroyed sooner, so the
  // captured pointer is not used afterwards.
  stage::DelayedCall(kLieSeconds, [this] { GetObject().Destroy(); }).SetLink(GetObject().Life());
}

void Ghost::FallToDie() {
  if (skeletonAnimation_ == nullptr) {
    EndFall();
    return;
  }
  ActionAnimation action = ActionAnimation::Die;
  // Die is preferred; a skeleton without it is expected to have both Die1 and Die2. Die3 gets a
  // separate toss afterwards and can replace either choice.
  if (!skeletonAnimation_->HadAnimation(ActionAnimation::Die))
    action = Coin() ? ActionAnimation::Die1 : ActionAnimation::Die2;
  if (skeletonAnimation_->HadAnimation(ActionAnimation::Die3) && Coin()) action = ActionAnimation::Die3;
  skeletonAnimation_->SetAnimation(action, false, [this] { EndFall(); });
}

void Ghost::Victory() {
  if (skeletonAnimation_ == nullptr) return;
  if (!skeletonAnimation_->HadAnimation(ActionAnimation::Victory)) {
    skeletonAnimation_->SetAnimation(ActionAnimation::Relax, true);
    return;
  }
  if (entityType_ == EntityType::Archer || entityType_ == EntityType::Wizard) {
    skeletonAnimation_->SetAnimationLoopVictory(kVictoryWindowStartSeconds, kVictoryWindowEndSeconds);
    return;
  }
  skeletonAnimation_->SetAnimation(ActionAnimation::Victory, true);
}

// Emptying the member also means the callback runs at most once for each time it is set.
void Ghost::RunFallToDie() {
  // Taken first: the callback may end the battle and with it this ghost.
  const FallToDieCallback callback = std::exchange(fallToDieCallback_, nullptr);
  // A null or dead world skips only the callback; the ghost is destroyed either way.
  if (world_ != nullptr && worldLife_.Alive()) callback(factionType_, *world_);
  GetObject().Destroy();
}

}  // namespace Engine::Entities
