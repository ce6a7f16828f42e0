// The animation playing on a track: its loop flag, the play window inside the animation, and the
// track time (set it right after starting to begin part way in).
#pragma once

#include <memory>
#include <string>

#include "stage/anim/Animation.h"

namespace stage {

class SkeletonData;

class TrackEntry final {
 public:
  TrackEntry(std::shared_ptr<const SkeletonData> data, const Animation& animation, bool loop);

  [[nodiscard]] const Animation& GetAnimation() const { return *animation_; }
  [[nodiscard]] const std::string& AnimationName() const { return animation_->Name(); }
  [[nodiscard]] bool Loop() const { return loop_; }
  void SetLoop(bool loop) { loop_ = loop; }

  // The window played, in animation seconds; clamped to the animation and kept in order.
  [[nodiscard]] float AnimationStart() const { return startSeconds_; }
  [[nodiscard]] float AnimationEnd() const { return endSeconds_; }
  void SetAnimationStart(float seconds);
  void SetAnimationEnd(float seconds);
  [[nodiscard]] float WindowSeconds() const { return endSeconds_ - startSeconds_; }

  // Seconds played since the entry started, including any offset; events before it are skipped.
  [[nodiscard]] float TrackTime() const { return trackSeconds_; }
  void SetTrackTime(float seconds);
  // Where in the animation the pose is taken from.
  [[nodiscard]] float AnimationTime() const;
  // Passes finished so far (each one raised a completion).
  [[nodiscard]] int CompletedPasses() const { return completedPasses_; }
  // A non-looping entry that has reached its end.
  [[nodiscard]] bool IsComplete() const { return !Looping() && completedPasses_ > 0; }

 private:
  friend class AnimationState;

  // A zero-length window cannot loop: it completes once.
  [[nodiscard]] bool Looping() const { return loop_ && WindowSeconds() > 0.0F; }

  std::shared_ptr<const SkeletonData> data_;
  const Animation* animation_;
  bool loop_;
  float startSeconds_ = 0.0F;
  float endSeconds_;
  float trackSeconds_ = 0.0F;
  int completedPasses_ = 0;
};

}  // namespace stage
