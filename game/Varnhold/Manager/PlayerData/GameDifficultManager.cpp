/*
 * Counts consecutive wins and losses, saves them after each battle result and turns them into a
 * multiplier for enemy power. A win clears the loss count and a defeat clears the win count, so
 * after a result only one of them is above zero.
 */
#include "Varnhold/Manager/PlayerData/GameDifficultManager.h"

#include <string>

#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "stage/base/Json.h"
#include "stage/base/Log.h"

namespace Varnhold::Manager {

stage::Task<bool> GameDifficultManager::Initialize() {
  save_ = DifficultManagerSave{};
  const std::string text = SaveKeys::Direct(SaveKeys::kDifficultSave).GetString(SaveKeys::kDifficultSave, "");
  if (!text.empty()) {
    auto parsed = stage::ParseJson(text);
    if (parsed && parsed.Value().is_object()) {
      save_.winChain = stage::JsonValue(parsed.Value(), "winChain", save_.winChain);
      save_.loseChain = stage::JsonValue(parsed.Value(), "loseChain", save_.loseChain);
    } else {
      // Both counts stay at 0, and the unreadable text remains stored until the next result
      // overwrites it.
      stage::Log::Error("The saved streaks \"difficult_save\" cannot be read and start afresh");
    }
  }
  return stage::Task<bool>::FromResult(true);
}

void GameDifficultManager::OnVictory() {
  ++save_.winChain;
  save_.loseChain = 0;
  Save();
}

void GameDifficultManager::OnDefeated() {
  save_.winChain = 0;
  ++save_.loseChain;
  Save();
}

float GameDifficultManager::GetEnemyPowerBooster() const {
  // The longest win streak is tested first, and wins before losses. Four wins give 1.3; a defeat
  // then makes the counts 0 and 1, which gives 0.8, and a second defeat gives 0.5.
  if (save_.winChain >= 5) return 1.4f;
  if (save_.winChain == 4) return 1.3f;
  if (save_.winChain == 3) return 1.2f;
  if (save_.loseChain >= 2) return 0.5f;
  if (save_.loseChain == 1) return 0.8f;
  return 1.0f;
}

void GameDifficultManager::Save() const {
  const stage::Json record{{"winChain", save_.winChain}, {"loseChain", save_.loseChain}};
  SaveKeys::Direct(SaveKeys::kDifficultSave).SetString(SaveKeys::kDifficultSave, stage::DumpCompact(record));
}

}  // namespace Varnhold::Manager
