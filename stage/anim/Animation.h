// A named animation: keyed timelines for bones (rotate, translate, scale) and slots (colour,
// attachment), linear or stepped between keys, and named events at times ("hit").
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "stage/base/Json.h"
#include "stage/render/RenderTypes.h"

namespace stage {

class Skeleton;
class SkeletonData;

enum class KeyCurve { Linear, Stepped };

template <typename T>
struct Key {
  float timeSeconds = 0.0F;
  T value{};
  // How the value goes from this key to the next one.
  KeyCurve curve = KeyCurve::Linear;
};

struct BoneTimeline {
  int bone = 0;
  // Degrees added to the setup rotation.
  std::vector<Key<float>> rotate;
  // Offset added to the setup position.
  std::vector<Key<Vector2>> translate;
  // Factor applied to the setup scale.
  std::vector<Key<Vector2>> scale;
};

struct SlotTimeline {
  int slot = 0;
  std::vector<Key<Color>> color;
  // An empty name hides the slot.
  std::vector<Key<std::string>> attachment;
};

struct AnimationEvent {
  float timeSeconds = 0.0F;
  std::string name;
};

class Animation final {
 public:
  // Throws skeleton_json::FormatError naming `where`; bones, slots and events are looked up in data.
  [[nodiscard]] static Animation Parse(std::string name, const Json& json, const SkeletonData& data,
                                       std::string_view where);

  [[nodiscard]] const std::string& Name() const { return name_; }
  [[nodiscard]] float DurationSeconds() const { return durationSeconds_; }
  // Sorted by time.
  [[nodiscard]] const std::vector<AnimationEvent>& Events() const { return events_; }
  [[nodiscard]] const std::vector<BoneTimeline>& BoneTimelines() const { return bones_; }
  [[nodiscard]] const std::vector<SlotTimeline>& SlotTimelines() const { return slots_; }

  // Poses the skeleton at `timeSeconds` over its setup pose (the caller resets it first).
  void Apply(Skeleton& skeleton, float timeSeconds) const;

 private:
  std::string name_;
  float durationSeconds_ = 0.0F;
  std::vector<BoneTimeline> bones_;
  std::vector<SlotTimeline> slots_;
  std::vector<AnimationEvent> events_;
};

}  // namespace stage
