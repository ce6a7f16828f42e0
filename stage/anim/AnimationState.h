// Plays one track over a skeleton: SetAnimation replaces what plays at once (no mixing). Update
// advances the track and raises, synchronously and in time order, every keyed event of every pass
// and a completion at the end of each pass (each loop, or the end of a non-looping animation).
// Handlers may set another animation, clear the track or change skin from inside a raise; the
// entry they replaced raises nothing more, and a new entry starts counting at the next update.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "stage/anim/TrackEntry.h"
#include "stage/base/Event.h"

namespace stage {

class Skeleton;
class SkeletonData;

class AnimationState final {
 public:
  explicit AnimationState(std::shared_ptr<const SkeletonData> data);
  ~AnimationState();
  AnimationState(const AnimationState&) = delete;
  AnimationState& operator=(const AnimationState&) = delete;

  // New data clears the track (its entry belongs to the old data); listeners stay.
  void SetData(std::shared_ptr<const SkeletonData> data);
  [[nodiscard]] const SkeletonData& Data() const { return *data_; }

  // Null and logged when the data has no such animation; the current entry then keeps playing.
  TrackEntry* SetAnimation(std::string_view name, bool loop);
  void ClearTracks();
  // The playing entry, or null.
  [[nodiscard]] TrackEntry* Current() const { return current_.get(); }

  [[nodiscard]] bool HasAnimation(std::string_view name) const;
  // 0 when missing.
  [[nodiscard]] float DurationSeconds(std::string_view name) const;

  // Non-finite or negative deltas are ignored.
  void Update(float deltaSeconds);
  // Poses the skeleton from the current entry over its setup pose; leaves it as it is without one.
  void Apply(Skeleton& skeleton) const;

  [[nodiscard]] Event<const TrackEntry&>& Complete() { return complete_; }
  [[nodiscard]] Event<const TrackEntry&, const std::string&>& EventRaised() { return event_; }

 private:
  void Retire();
  void Advance(TrackEntry& entry, float fromSeconds, float toSeconds);
  // Raises the events of one pass between two positions in it; false when a handler replaced the entry.
  bool RaiseEvents(TrackEntry& entry, float fromInPass, float toInPass, bool passEnds);
  [[nodiscard]] bool Playing(const TrackEntry& entry) const { return current_.get() == &entry; }

  std::shared_ptr<const SkeletonData> data_;
  std::unique_ptr<TrackEntry> current_;
  // Entries replaced during an update live until it returns: handlers still hold references.
  std::vector<std::unique_ptr<TrackEntry>> retired_;
  int updateDepth_ = 0;
  Event<const TrackEntry&> complete_;
  Event<const TrackEntry&, const std::string&> event_;
};

}  // namespace stage
