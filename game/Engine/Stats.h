// A side's layered statistics: each layer (an empire talent, ...) adds its part to a statistic,
// and the total is kept ready for readers.
#pragma once

#include <cstdint>
#include <map>

namespace Engine {

enum class StatId : std::int32_t { TrainingTime = 0 };
enum class StatLevel : std::int32_t { EmpireTalent = 0 };

class Stats final {
 public:
  void Increase(StatLevel level, StatId id, float value);
  // The total of the statistic; 0 when nothing raised it.
  [[nodiscard]] float GetValue(StatId id) const;

 private:
  void Recompute(StatId id);

  std::map<StatLevel, std::map<StatId, float>> m_Levels;
  std::map<StatId, float> m_Total;
};

}  // namespace Engine
