/*
 * Each increase adds to one layer, then rebuilds that statistic's total from all layers, so
 * reading is a single lookup; a layer without the statistic adds nothing.
 */
#include "Engine/Stats.h"

namespace Engine {

void Stats::Increase(StatLevel level, StatId id, float value) {
  m_Levels[level][id] += value;
  Recompute(id);
}

float Stats::GetValue(StatId id) const {
  const auto found = m_Total.find(id);
  return found == m_Total.end() ? 0.0F : found->second;
}

void Stats::Recompute(StatId id) {
  float total = 0.0F;
  for (const auto& [level, values] : m_Levels) {
    const auto part = values.find(id);
    if (part != values.end()) total += part->second;
  }
  m_Total[id] = total;
}

}  // namespace Engine
