/*
 * Moves one playing entry through time and reports the keyed events and pass ends it crosses.
 * Update hands the old and new track times to Advance, which splits the span into passes, and
 * RaiseEvents picks the events inside each. Listeners may replace the entry in the middle of this,
 * so both loops check that it is still current before they go on.
 */
#include "stage/anim/AnimationState.h"

#include <fmt/format.h>
#include <cmath>

#include "stage/anim/Skeleton.h"
#include "stage/anim/SkeletonData.h"
#include "stage/base/Log.h"

namespace stage {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {}

AnimationState::~AnimationState() = default;

void AnimationState::SetData(std::shared_ptr<const SkeletonData> data) {
  Retire();
  data_ = std::move(data);
}

void AnimationState::Retire() {
  if (!current_) return;
  // Outside an update nothing here is still using the entry, so it can be freed at once.
  if (updateDepth_ > 0) {
    retired_.push_back(std::move(current_));
  } else {
    current_.reset();
  }
}

TrackEntry* AnimationState::SetAnimation(std::string_view name, bool loop) {
  const Animation* animation = data_->FindAnimation(name);
  if (animation == nullptr) {
    Log::Warning(fmt::format("Skeleton {}: no animation \"{}\"", data_->Source(), name));
    return nullptr;
  }
  Retire();
  current_ = std::make_unique<TrackEntry>(data_, *animation, loop);
  return current_.get();
}

void AnimationState::ClearTracks() { Retire(); }

bool AnimationState::HasAnimation(std::string_view name) const { return data_->HasAnimation(name); }

float AnimationState::DurationSeconds(std::string_view name) const { return data_->DurationSeconds(name); }

void AnimationState::Update(float deltaSeconds) {
  // A delta of zero is ignored as well, so events keyed at the very start wait for the first
  // update that moves time.
  if (!current_ || !std::isfinite(deltaSeconds) || deltaSeconds <= 0.0F) return;
  TrackEntry& entry = *current_;
  const float from = entry.trackSeconds_;
  entry.trackSeconds_ = from + deltaSeconds;
  // A depth and not a flag, because a listener may call Update itself; the inner call must not
  // free entries the outer one still uses.
  ++updateDepth_;
  Advance(entry, from, entry.trackSeconds_);
  if (--updateDepth_ == 0) retired_.clear();
}

void AnimationState::Advance(TrackEntry& entry, float fromSeconds, float toSeconds) {
  const float window = entry.WindowSeconds();
  if (!entry.Looping()) {
    if (entry.IsComplete()) return;
    const bool ends = toSeconds >= window;
    if (!RaiseEvents(entry, fromSeconds, std::min(toSeconds, window), ends) || !ends) return;
    entry.completedPasses_ = 1;
    complete_.Raise(entry);
    return;
  }
  // Passes are counted, not derived from the time, so rounding never raises a pass twice.
  while (Playing(entry)) {
    const float passStart = static_cast<float>(entry.completedPasses_) * window;
    const bool ends = toSeconds >= passStart + window;
    // With a window of 1 s, an update from 0.5 to 2.25 covers 0.5 to 1 of the first pass, 0 to 1
    // of the second and 0 to 0.25 of the third, raising two completions.
    if (!RaiseEvents(entry, std::max(fromSeconds - passStart, 0.0F), std::min(toSeconds - passStart, window), ends) ||
        !ends) {
      return;
    }
    ++entry.completedPasses_;
    complete_.Raise(entry);
  }
}

bool AnimationState::RaiseEvents(TrackEntry& entry, float fromInPass, float toInPass, bool passEnds) {
  const float window = entry.WindowSeconds();
  for (const AnimationEvent& event : entry.GetAnimation().Events()) {
    // Event times count from the start of the animation, but positions in a pass count from the
    // entry's start: with a start of 0.5, an event at 0.75 falls at 0.25.
    const float at = event.timeSeconds - entry.startSeconds_;
    if (at < 0.0F || at > window || at < fromInPass) continue;
    // [from, to): an event on the boundary belongs to the later update; one at the very end of
    // the window belongs to the pass that ends there.
    if (at >= toInPass && !(passEnds && at >= window)) continue;
    event_.Raise(entry, event.name);
    if (!Playing(entry)) return false;
  }
  return true;
}

void AnimationState::Apply(Skeleton& skeleton) const {
  if (!current_) return;
  // The skeleton may keep the animation's address and work out the pose later.
  skeleton.PoseFrom(*data_, current_->GetAnimation(), current_->AnimationTime());
}

}  // namespace stage
