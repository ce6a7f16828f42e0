// Per-battle counts of the allied units that entered the battle, by kind and by the way they came
// (bought, reinforced, granted by a booster...), reported when the battle ends.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Engine/Entities/EntityType.h"

namespace Varnhold::Analytics {

class GameplayStatistical final {
 public:
  struct GameplayStatisticalValue {
    Engine::Entities::EntityType Entity = Engine::Entities::EntityType::Unknown;
    std::string Result;
    std::int32_t Value = 1;
    friend bool operator==(const GameplayStatisticalValue&, const GameplayStatisticalValue&) = default;
  };

  // The new statistics become the battle's, replacing any earlier battle's.
  static GameplayStatistical& Create();
  // The statistics of the battle in progress, or null.
  [[nodiscard]] static GameplayStatistical* Instance();

  // Counts one unit on the battle's statistics; nothing while there are none.
  static void OnSpawn(Engine::Entities::EntityType entity, const std::string& classResult);
  // Sends "track_play" and one "track_statistic_play" per counted pair, then ends the statistics.
  // A second report, or one without statistics, does nothing. The category is not used.
  static void OnGameOver(const std::string& category, const std::string& result);
  static void Release();

  [[nodiscard]] static std::string Convert(Engine::Entities::EntityType entity);
  [[nodiscard]] const std::vector<GameplayStatisticalValue>& Values() const { return m_Values; }

 private:
  void Count(Engine::Entities::EntityType entity, const std::string& classResult);

  std::vector<GameplayStatisticalValue> m_Values;
};

}  // namespace Varnhold::Analytics
