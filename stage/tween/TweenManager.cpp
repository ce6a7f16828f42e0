/*
 * Owns the tweens and moves them once per Update. Add puts a new tween in pending_; the outermost
 * Update merges pending_ into tweens_, advances each playing entry by the delta of its clock, then
 * drops what has finished. updateDepth_ tells the outermost update from one started by a callback,
 * and only the outermost changes tweens_, so the walk by index stays valid.
 */
#include "stage/tween/TweenManager.h"

#include <algorithm>

#include "stage/core/Engine.h"
#include "stage/core/FrameTime.h"
#include "stage/tween/TweenState.h"

namespace stage {

namespace {

// Keeps the depth right even when a callback throws out of an update.
class DepthGuard final {
 public:
  explicit DepthGuard(int& depth) : depth_(depth) { ++depth_; }
  ~DepthGuard() { --depth_; }
  DepthGuard(const DepthGuard&) = delete;
  DepthGuard& operator=(const DepthGuard&) = delete;

 private:
  int& depth_;
};

bool Dropped(const std::shared_ptr<detail::TweenState>& tween) { return !tween->Active() || tween->Nested(); }

}  // namespace

TweenManager& TweenManager::Main() {
  static TweenManager manager;
  return manager;
}

std::shared_ptr<detail::TweenState> TweenManager::Add(std::unique_ptr<detail::TweenBody> body, double durationSeconds) {
  auto tween = std::make_shared<detail::TweenState>(std::move(body), durationSeconds, defaultIgnoreTimeScale_);
  pending_.push_back(tween);
  return tween;
}

void TweenManager::MergeAndPrune() {
  std::erase_if(tweens_, Dropped);
  // Pruning comes before the merge, so a tween that a sequence took over before its first update
  // does not enter the main list.
  std::erase_if(pending_, Dropped);
  tweens_.insert(tweens_.end(), pending_.begin(), pending_.end());
  pending_.clear();
}

void TweenManager::Update(double scaledDeltaSeconds, double unscaledDeltaSeconds) {
  // A nested update (a callback driving frames) walks the list as it stands and leaves it be.
  if (updateDepth_ == 0) MergeAndPrune();
  {
    const DepthGuard guard(updateDepth_);
    for (std::size_t i = 0; i < tweens_.size(); ++i) {
      const std::shared_ptr<detail::TweenState> tween = tweens_[i];
      // A callback earlier in this walk may have nested this tween; its entry stays until the
      // prune, but its time now belongs to the sequence.
      if (tween->manualUpdate || tween->Nested() || !tween->playing) continue;
      tween->Advance(tween->ignoreTimeScale ? unscaledDeltaSeconds : scaledDeltaSeconds);
    }
  }
  // The guard's scope has ended, so the depth is 0 again for the outermost update.
  if (updateDepth_ == 0) std::erase_if(tweens_, Dropped);
}

void TweenManager::AttachTo(Engine& engine) {
  engineConnection_ = engine.Phase(FramePhase::Tweens).Connect([this](const FrameTime& frame) {
    Update(frame.deltaSeconds, frame.unscaledDeltaSeconds);
  });
}

template <typename Fn>
void TweenManager::ForEachLive(Fn&& fn) const {
  // Copies: completing a tween runs callbacks that may create or kill others.
  std::vector<std::shared_ptr<detail::TweenState>> all = tweens_;
  all.insert(all.end(), pending_.begin(), pending_.end());
  for (const auto& tween : all) {
    // Checked just before each call, since an earlier call may have ended this tween.
    if (!Dropped(tween)) fn(*tween);
  }
}

void TweenManager::KillAll() {
  ForEachLive([](detail::TweenState& tween) { tween.Kill(false); });
}

void TweenManager::Kill(const void* targetKey, bool complete) {
  // Null is the key of tweens without a target, so matching it would kill all of those.
  if (targetKey == nullptr) return;
  ForEachLive([&](detail::TweenState& tween) {
    if (tween.targetKey == targetKey) {
      tween.Kill(complete);
    } else {
      tween.Body().KillNested(targetKey, complete);
    }
  });
}

std::size_t TweenManager::ActiveCount() const {
  std::size_t count = 0;
  ForEachLive([&](const detail::TweenState&) { ++count; });
  return count;
}

}  // namespace stage
