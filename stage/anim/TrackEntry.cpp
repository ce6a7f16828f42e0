/*
 * Maps the time played on a track to a point inside the animation's play window. SetTrackTime
 * derives the pass count from the window of that moment, and AnimationTime subtracts those passes
 * to find the place in the current one.
 */
#include "stage/anim/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace stage {

TrackEntry::TrackEntry(std::shared_ptr<const SkeletonData> data, const Animation& animation, bool loop)
    : data_(std::move(data)), animation_(&animation), loop_(loop), endSeconds_(animation.DurationSeconds()) {}

void TrackEntry::SetAnimationStart(float seconds) {
  if (!std::isfinite(seconds)) return;
  startSeconds_ = std::clamp(seconds, 0.0F, animation_->DurationSeconds());
  // A start beyond the end takes the end along: in a 2 s animation, window 0 to 1 with start 1.5
  // becomes 1.5 to 1.5.
  endSeconds_ = std::max(endSeconds_, startSeconds_);
}

void TrackEntry::SetAnimationEnd(float seconds) {
  if (!std::isfinite(seconds)) return;
  endSeconds_ = std::clamp(seconds, 0.0F, animation_->DurationSeconds());
  startSeconds_ = std::min(startSeconds_, endSeconds_);
}

void TrackEntry::SetTrackTime(float seconds) {
  if (!std::isfinite(seconds)) return;
  trackSeconds_ = std::max(seconds, 0.0F);
  const float window = WindowSeconds();
  if (Looping()) {
    // Track time 2.5 in a 1 s window gives 2 passes, leaving 0.5 s into the third.
    completedPasses_ = static_cast<int>(std::floor(trackSeconds_ / window));
  } else {
    completedPasses_ = trackSeconds_ >= window ? 1 : 0;
  }
}

float TrackEntry::AnimationTime() const {
  const float window = WindowSeconds();
  if (!Looping()) return startSeconds_ + std::min(trackSeconds_, window);
  const float inPass = trackSeconds_ - static_cast<float>(completedPasses_) * window;
  return startSeconds_ + std::clamp(inPass, 0.0F, window);
}

}  // namespace stage
