// Builds one animation object of the skeleton format: keyed bone rotations and offsets, looping
// sine cycles, slot colour and attachment keys, and named events.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "tools/skelgen/Shapes.h"

namespace skelgen {

class Motion final {
 public:
  // Every time given (and the duration) is multiplied by timeFactor: slow heavy units, quick small ones.
  explicit Motion(float durationSeconds, float timeFactor = 1.0F)
      : durationSeconds_(durationSeconds), timeFactor_(timeFactor) {}

  [[nodiscard]] float Duration() const { return durationSeconds_ * timeFactor_; }

  // Degrees added to the bone's setup rotation at each (time, angle).
  Motion& Rotate(const std::string& bone, const std::vector<std::pair<float, float>>& keys);
  // Offsets added to the setup position at each (time, x, y).
  Motion& Translate(const std::string& bone, const std::vector<std::tuple<float, float, float>>& keys);
  Motion& Scale(const std::string& bone, const std::vector<std::tuple<float, float, float>>& keys);
  // A rotation that loops over the whole animation: offset + amplitude * sin(2 pi (t / T + phase)).
  Motion& RotateCycle(const std::string& bone, float amplitude, float phaseTurns, float offset = 0.0F, int cycles = 1);
  // The same for a position; cycles 2 bobs twice per loop (a step per leg).
  Motion& TranslateCycle(const std::string& bone, float amplitudeX, float amplitudeY, float phaseTurns, int cycles = 1);
  Motion& SlotColor(const std::string& slot, const std::vector<std::pair<float, std::string>>& keys);
  // An empty name hides the slot from that time on.
  Motion& SlotAttachment(const std::string& slot, const std::vector<std::pair<float, std::string>>& keys);
  Motion& Event(float timeSeconds, const std::string& name);

  [[nodiscard]] Json Build() const;

 private:
  static constexpr int kCycleKeys = 8;
  [[nodiscard]] std::vector<float> CycleTimes(int cycles) const;
  [[nodiscard]] float At(float timeSeconds) const { return Round(timeSeconds * timeFactor_); }

  float durationSeconds_;
  float timeFactor_;
  Json bones_ = Json::object();
  Json slots_ = Json::object();
  Json events_ = Json::array();
};

}  // namespace skelgen
