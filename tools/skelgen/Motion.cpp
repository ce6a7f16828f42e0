/*
 * Collects the keys of one animation in three JSON containers, for bones, slots and events, which
 * Build joins into the final object. The setters return the same Motion, so calls can be chained.
 * Callers give unscaled times, and the time factor is applied as a key is written, so the cycle
 * helpers work in raw time and hand their keys to Rotate and Translate. A bone or slot holds one
 * timeline per kind: setting it again replaces the earlier keys.
 */
#include "tools/skelgen/Motion.h"

#include <cmath>
#include <numbers>
#include <tuple>

namespace skelgen {

Motion& Motion::Rotate(const std::string& bone, const std::vector<std::pair<float, float>>& keys) {
  Json& timeline = bones_[bone]["rotate"] = Json::array();
  for (const auto& [time, angle] : keys) timeline.push_back({{"time", At(time)}, {"angle", Round(angle)}});
  return *this;
}

Motion& Motion::Translate(const std::string& bone, const std::vector<std::tuple<float, float, float>>& keys) {
  Json& timeline = bones_[bone]["translate"] = Json::array();
  for (const auto& [time, x, y] : keys) timeline.push_back({{"time", At(time)}, {"x", Round(x)}, {"y", Round(y)}});
  return *this;
}

Motion& Motion::Scale(const std::string& bone, const std::vector<std::tuple<float, float, float>>& keys) {
  Json& timeline = bones_[bone]["scale"] = Json::array();
  for (const auto& [time, x, y] : keys) timeline.push_back({{"time", At(time)}, {"x", Round(x)}, {"y", Round(y)}});
  return *this;
}

// Returns 8 * cycles + 1 evenly spaced times with both ends included, so the last key repeats the
// first pose and the loop closes. One cycle over 2 s gives 0, 0.25 and so on up to 2. Cycles must
// be at least 1, because count is the divisor.
std::vector<float> Motion::CycleTimes(int cycles) const {
  std::vector<float> times;
  const int count = kCycleKeys * cycles;
  for (int i = 0; i <= count; ++i)
    times.push_back(durationSeconds_ * static_cast<float>(i) / static_cast<float>(count));
  return times;
}

Motion& Motion::RotateCycle(const std::string& bone, float amplitude, float phaseTurns, float offset, int cycles) {
  std::vector<std::pair<float, float>> keys;
  for (const float time : CycleTimes(cycles)) {
    // The phase is in whole turns, not radians: 0.25 starts the loop at the crest, offset +
    // amplitude.
    const float turns = time / durationSeconds_ * static_cast<float>(cycles) + phaseTurns;
    keys.emplace_back(time, offset + amplitude * std::sin(2.0F * std::numbers::pi_v<float> * turns));
  }
  return Rotate(bone, keys);
}

Motion& Motion::TranslateCycle(const std::string& bone, float amplitudeX, float amplitudeY, float phaseTurns,
                               int cycles) {
  std::vector<std::tuple<float, float, float>> keys;
  for (const float time : CycleTimes(cycles)) {
    // One wave drives both axes, so the bone swings along a straight line through its setup
    // position.
    const float wave = std::sin(2.0F * std::numbers::pi_v<float> *
                                (time / durationSeconds_ * static_cast<float>(cycles) + phaseTurns));
    keys.emplace_back(time, amplitudeX * wave, amplitudeY * wave);
  }
  return Translate(bone, keys);
}

Motion& Motion::SlotColor(const std::string& slot, const std::vector<std::pair<float, std::string>>& keys) {
  Json& timeline = slots_[slot]["color"] = Json::array();
  for (const auto& [time, color] : keys) timeline.push_back({{"time", At(time)}, {"color", color}});
  return *this;
}

Motion& Motion::SlotAttachment(const std::string& slot, const std::vector<std::pair<float, std::string>>& keys) {
  Json& timeline = slots_[slot]["attachment"] = Json::array();
  for (const auto& [time, name] : keys) {
    Json key = {{"time", At(time)}, {"name", name.empty() ? Json(nullptr) : Json(name)}};
    timeline.push_back(std::move(key));
  }
  return *this;
}

// Events are appended, unlike the timelines, so repeated calls add up in call order.
Motion& Motion::Event(float timeSeconds, const std::string& name) {
  events_.push_back({{"time", At(timeSeconds)}, {"name", name}});
  return *this;
}

Json Motion::Build() const {
  Json animation = {{"duration", At(durationSeconds_)}};
  if (!bones_.empty()) animation["bones"] = bones_;
  if (!slots_.empty()) animation["slots"] = slots_;
  if (!events_.empty()) animation["events"] = events_;
  return animation;
}

}  // namespace skelgen
