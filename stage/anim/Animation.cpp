/*
 * Reads one animation from JSON into time-ordered keys and later samples them into a skeleton's
 * pose. Parse turns bone and slot names into indexes and throws on the first bad entry, so Apply
 * can index without checking. That ties an animation to the bone and slot order of the data it was
 * parsed with. While parsing, every key and event time feeds one running maximum, which sets the
 * shortest possible duration. Apply then samples only the timelines that have keys.
 */
#include "stage/anim/Animation.h"

#include <fmt/format.h>
#include <algorithm>
#include <functional>

#include "stage/anim/Skeleton.h"
#include "stage/anim/SkeletonData.h"
#include "stage/anim/SkeletonJson.h"

namespace stage {

using skeleton_json::FormatError;

namespace {

float Lerp(float from, float to, float t) { return from + (to - from) * t; }
Vector2 Lerp(Vector2 from, Vector2 to, float t) { return {Lerp(from.x, to.x, t), Lerp(from.y, to.y, t)}; }
Color Lerp(const Color& from, const Color& to, float t) { return Color::Lerp(from, to, t); }
// Names cannot be blended, so the earlier one holds until the next key is reached, even on a
// linear curve. The overload lets Sample serve attachment names too.
const std::string& Lerp(const std::string& from, const std::string& /*to*/, float /*t*/) { return from; }

// The keyed value at a time: held before the first key and after the last one.
template <typename T>
T Sample(const std::vector<Key<T>>& keys, float timeSeconds) {
  // Finds the first key strictly later than the time, so a key takes effect exactly at its own
  // time, and of several keys at one time the last wins. This needs sorted, non-empty keys:
  // ParseKeys guarantees both, and Apply skips empty timelines.
  const auto next = std::upper_bound(keys.begin(), keys.end(), timeSeconds,
                                     [](float t, const Key<T>& key) { return t < key.timeSeconds; });
  if (next == keys.begin()) return keys.front().value;
  const auto current = std::prev(next);
  if (next == keys.end() || current->curve == KeyCurve::Stepped) return current->value;
  const float span = next->timeSeconds - current->timeSeconds;
  // With keys of 10 at 1 s and 20 at 3 s, time 1.5 gives a span of 2 and t = 0.25, so the result
  // is 12.5.
  const float t = span > 0.0F ? (timeSeconds - current->timeSeconds) / span : 1.0F;
  return Lerp(current->value, next->value, t);
}

template <typename T>
std::vector<Key<T>> ParseKeys(const Json& timeline, const std::function<T(const Json&, const std::string&)>& value,
                              const std::string& where, float& lastTime) {
  if (!timeline.is_array() || timeline.empty()) throw FormatError(fmt::format("{}: needs an array of keys", where));
  std::vector<Key<T>> keys;
  for (std::size_t i = 0; i < timeline.size(); ++i) {
    const std::string keyWhere = fmt::format("{} key {}", where, i);
    const Json& key = timeline[i];
    if (!key.is_object()) throw FormatError(fmt::format("{}: must be an object", keyWhere));
    Key<T> parsed;
    parsed.timeSeconds = skeleton_json::Number(key, "time", 0.0F, keyWhere);
    // Keys out of order are an error and are not sorted. Equal times are allowed and make the
    // value jump: with keys at 0, 1 and 1, the value blends towards the second key and switches to
    // the third at 1 s.
    if (parsed.timeSeconds < 0.0F || (!keys.empty() && parsed.timeSeconds < keys.back().timeSeconds)) {
      throw FormatError(fmt::format("{}: key times must be positive and in order", keyWhere));
    }
    parsed.value = value(key, keyWhere);
    // Only "stepped" has to be stored, as a new key is already linear.
    const std::string curve = key.contains("curve") ? skeleton_json::Text(key, "curve", keyWhere) : "linear";
    if (curve == "stepped") {
      parsed.curve = KeyCurve::Stepped;
    } else if (curve != "linear") {
      throw FormatError(fmt::format("{}: unknown curve \"{}\"", keyWhere, curve));
    }
    lastTime = std::max(lastTime, parsed.timeSeconds);
    keys.push_back(std::move(parsed));
  }
  return keys;
}

template <typename T>
void ParseOptional(const Json& owner, std::string_view member, std::vector<Key<T>>& out,
                   const std::function<T(const Json&, const std::string&)>& value, const std::string& where,
                   float& lastTime) {
  // An absent member leaves the list empty, which Apply takes as "not animated". A member that is
  // present with an empty array throws instead.
  if (owner.contains(member))
    out = ParseKeys<T>(owner.at(member), value, fmt::format("{} {}", where, member), lastTime);
}

}  // namespace

Animation Animation::Parse(std::string name, const Json& json, const SkeletonData& data, std::string_view where) {
  Animation animation;
  animation.name_ = std::move(name);
  const std::string at = fmt::format("{} animation \"{}\"", where, animation.name_);
  if (!json.is_object()) throw FormatError(fmt::format("{}: must be an object", at));
  // Shared by all the key lists and the events below. With neither, it stays 0 and only an
  // explicit duration gives the animation any length.
  float lastTime = 0.0F;

  // The defaults are neutral for the way Apply combines them: 0 for angles and offsets, which are
  // added to the setup pose, and 1 for scale factors, which multiply it.
  const auto angle = [](const Json& key, const std::string& w) { return skeleton_json::Number(key, "angle", 0.0F, w); };
  const auto offset = [](const Json& key, const std::string& w) {
    return Vector2{skeleton_json::Number(key, "x", 0.0F, w), skeleton_json::Number(key, "y", 0.0F, w)};
  };
  const auto factor = [](const Json& key, const std::string& w) {
    return Vector2{skeleton_json::Number(key, "x", 1.0F, w), skeleton_json::Number(key, "y", 1.0F, w)};
  };
  const auto color = [](const Json& key, const std::string& w) {
    return skeleton_json::ColorMember(key, "color", Color::White, w);
  };
  const auto attachmentName = [](const Json& key, const std::string& w) {
    // A missing or null name both mean "show nothing" and become the empty name, so they are
    // handled before Text is asked for a string.
    if (!key.contains("name") || key.at("name").is_null()) return std::string();
    return skeleton_json::Text(key, "name", w);
  };

  if (json.contains("bones")) {
    for (const auto& [boneName, timelines] : json.at("bones").items()) {
      const std::string w = fmt::format("{} bone \"{}\"", at, boneName);
      BoneTimeline timeline;
      timeline.bone = data.FindBone(boneName);
      // Must stop here: Apply casts the index to an unsigned type, where a negative one would
      // become a huge position.
      if (timeline.bone < 0) throw FormatError(fmt::format("{}: no such bone", w));
      ParseOptional<float>(timelines, "rotate", timeline.rotate, angle, w, lastTime);
      ParseOptional<Vector2>(timelines, "translate", timeline.translate, offset, w, lastTime);
      ParseOptional<Vector2>(timelines, "scale", timeline.scale, factor, w, lastTime);
      animation.bones_.push_back(std::move(timeline));
    }
  }
  if (json.contains("slots")) {
    for (const auto& [slotName, timelines] : json.at("slots").items()) {
      const std::string w = fmt::format("{} slot \"{}\"", at, slotName);
      SlotTimeline timeline;
      timeline.slot = data.FindSlot(slotName);
      if (timeline.slot < 0) throw FormatError(fmt::format("{}: no such slot", w));
      ParseOptional<Color>(timelines, "color", timeline.color, color, w, lastTime);
      ParseOptional<std::string>(timelines, "attachment", timeline.attachment, attachmentName, w, lastTime);
      animation.slots_.push_back(std::move(timeline));
    }
  }
  if (json.contains("events")) {
    const Json& events = skeleton_json::RequireArray(json, "events", at);
    for (std::size_t i = 0; i < events.size(); ++i) {
      const std::string w = fmt::format("{} event {}", at, i);
      AnimationEvent event{skeleton_json::Number(events[i], "time", 0.0F, w),
                           skeleton_json::Text(events[i], "name", w)};
      if (event.timeSeconds < 0.0F) throw FormatError(fmt::format("{}: negative time", w));
      if (!data.HasEvent(event.name)) throw FormatError(fmt::format("{}: undeclared event \"{}\"", w, event.name));
      lastTime = std::max(lastTime, event.timeSeconds);
      animation.events_.push_back(std::move(event));
    }
    // Events, unlike keys, may be listed in any order. AnimationState raises them by walking this
    // list, so it has to be sorted by time; the stable sort keeps events at the same time in their
    // listed order.
    std::stable_sort(animation.events_.begin(), animation.events_.end(),
                     [](const AnimationEvent& a, const AnimationEvent& b) { return a.timeSeconds < b.timeSeconds; });
  }
  // An explicit duration may hold the last pose longer than the last key; never shorter.
  animation.durationSeconds_ = std::max(lastTime, skeleton_json::Number(json, "duration", 0.0F, at));
  return animation;
}

void Animation::Apply(Skeleton& skeleton, float timeSeconds) const {
  for (const BoneTimeline& timeline : bones_) {
    BonePose& pose = skeleton.Bones()[static_cast<std::size_t>(timeline.bone)];
    const BoneData& setup = skeleton.Data().Bones()[static_cast<std::size_t>(timeline.bone)];
    // Each value starts from the setup pose and not from the current one, so applying the same
    // time twice does not add up: a setup rotation of 30 with a sampled 15 gives 45 both times.
    // Channels without keys keep whatever the skeleton holds.
    if (!timeline.rotate.empty()) pose.rotationDegrees = setup.rotationDegrees + Sample(timeline.rotate, timeSeconds);
    if (!timeline.translate.empty()) pose.position = setup.position + Sample(timeline.translate, timeSeconds);
    if (!timeline.scale.empty()) pose.scale = Scale(setup.scale, Sample(timeline.scale, timeSeconds));
  }
  for (const SlotTimeline& timeline : slots_) {
    // A keyed colour replaces the slot's colour outright; the setup colour is not mixed in.
    if (!timeline.color.empty())
      skeleton.Slots()[static_cast<std::size_t>(timeline.slot)].color = Sample(timeline.color, timeSeconds);
    // Passed by name so that the skeleton's current skin picks the attachment. An unchanged name
    // costs no new lookup.
    if (!timeline.attachment.empty()) skeleton.SetAttachment(timeline.slot, Sample(timeline.attachment, timeSeconds));
  }
}

}  // namespace stage
