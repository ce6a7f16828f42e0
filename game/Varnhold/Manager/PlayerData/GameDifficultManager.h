// Win and lose streaks of campaign battles, kept directly in the preference store, and the enemy
// damage multiplier they give.
#pragma once

#include <cstdint>
#include <string_view>

#include "Varnhold/Manager/Startup/IService.h"

namespace Varnhold::Manager {

struct DifficultManagerSave {
  std::int32_t winChain = 0;
  std::int32_t loseChain = 0;
};

class GameDifficultManager final : public IService {
 public:
  static constexpr std::string_view kServiceName = "GameDifficultManager";

  // Reads the streaks again on every call.
  [[nodiscard]] stage::Task<bool> Initialize() override;
  [[nodiscard]] std::int32_t WinChain() const { return save_.winChain; }
  [[nodiscard]] std::int32_t LoseChain() const { return save_.loseChain; }
  void OnVictory();
  void OnDefeated();
  [[nodiscard]] float GetEnemyPowerBooster() const;
  [[nodiscard]] bool CanEnemyAttack() const { return save_.loseChain < 2; }
  void Destroy() {}

 private:
  void Save() const;

  DifficultManagerSave save_;
};

}  // namespace Varnhold::Manager
