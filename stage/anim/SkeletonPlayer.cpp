/*
 * Keeps a skeleton, its animation state and the mesh that draws them on the same data. The first
 * non-null data creates skeleton and state together and later data reuses both, so a null skeleton
 * is the one sign that nothing is loaded. Each advance moves the state first and then poses the
 * skeleton from it.
 */
#include "stage/anim/SkeletonPlayer.h"

#include <fmt/format.h>

#include "stage/anim/SkeletonDataCache.h"
#include "stage/base/Log.h"

namespace stage {

// Without data only the tint is copied. Otherwise a new skeleton is built, so the mesh never
// points into the other player; skin and time scale are carried over afterwards because they
// belong to the skeleton.
SkeletonPlayer::SkeletonPlayer(const SkeletonPlayer& other) {
  mesh_.tint = other.mesh_.tint;
  if (!other.skeleton_) return;
  SetSkeletonData(other.skeleton_->DataPointer());
  skeleton_->SetSkin(other.skeleton_->SkinName());
  skeleton_->SetTimeScale(other.skeleton_->TimeScale());
}

SkeletonPlayer::~SkeletonPlayer() = default;

Status SkeletonPlayer::SetSkeletonDataPath(std::string_view path) {
  auto data = SkeletonDataCache::Load(path);
  if (!data) {
    Log::Error(data.Error());
    return Status::Fail(data.Error());
  }
  SetSkeletonData(std::move(data).Value());
  return Status::Ok();
}

void SkeletonPlayer::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
  if (!data) return;
  if (skeleton_) {
    skeleton_->SetData(data);
  } else {
    skeleton_ = std::make_unique<Skeleton>(data);
  }
  if (state_) {
    state_->SetData(std::move(data));
  } else {
    state_ = std::make_shared<AnimationState>(std::move(data));
  }
  mesh_.SetSkeleton(skeleton_.get());
}

void SkeletonPlayer::Initialize(bool overwrite) {
  if (!skeleton_) return;
  skeleton_->SetData(skeleton_->DataPointer());
  if (overwrite) {
    state_ = std::make_shared<AnimationState>(skeleton_->DataPointer());
  } else {
    // No null check is needed: the state exists whenever the skeleton does.
    state_->ClearTracks();
  }
}

bool SkeletonPlayer::SetSkin(std::string_view name) {
  if (!skeleton_) {
    Log::Warning(fmt::format("Skeleton without data: skin \"{}\" not set", name));
    return false;
  }
  return skeleton_->SetSkin(name);
}

float SkeletonPlayer::TimeScale() const { return skeleton_ ? skeleton_->TimeScale() : 1.0F; }

void SkeletonPlayer::SetTimeScale(float scale) {
  if (skeleton_) skeleton_->SetTimeScale(scale);
}

void SkeletonPlayer::Advance(float dtSeconds) {
  if (!skeleton_) return;
  const std::shared_ptr<AnimationState> playing = state_;
  // At time scale 0.5 a frame of 0.02 s moves the state by 0.01 s.
  playing->Update(dtSeconds * skeleton_->TimeScale());
  // A handler may have rebuilt the state meanwhile: the pose comes from the current one.
  state_->Apply(*skeleton_);
}

}  // namespace stage
