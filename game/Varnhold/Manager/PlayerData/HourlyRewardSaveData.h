// The saved state of one slot of the hourly-gift chain, and its JSON form: times as ISO 8601
// local date-times with their offset, or the offset-less minimum when never set.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "stage/base/DateTime.h"
#include "stage/base/Json.h"

namespace Varnhold::Manager {

class HourlyRewardSaveData final {
 public:
  enum class State { Ready = 0, NotReady = 1, Counting = 2, Claimed = 3, FreeClaim = 4 };

  State state = State::NotReady;
  stage::DateTime startTime;
  stage::DateTime endTime;
  std::int32_t index = 0;
  float time = 0.0f;

  // Counting, and the countdown has ended.
  [[nodiscard]] bool CanGetReward() const;

  [[nodiscard]] stage::Json ToJson() const;
  [[nodiscard]] static HourlyRewardSaveData FromJson(const stage::Json& json);
  // The slot list's saved text, and back; a text that is not a list reads as no slots, logged.
  [[nodiscard]] static std::string ListToText(const std::vector<HourlyRewardSaveData>& slots);
  [[nodiscard]] static std::vector<HourlyRewardSaveData> ListFromText(const std::string& text);
};

}  // namespace Varnhold::Manager
