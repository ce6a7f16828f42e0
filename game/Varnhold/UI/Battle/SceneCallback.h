// What the battle scene hands the level view: the scene's side of every notification, and the
// population counter. The view invokes a member only when it is set, except ChangeMusic and
// SoldierCount, which the scene always sets.
#pragma once

#include <functional>

#include "Engine/Entities/FactionType.h"
#include "Engine/Manager/ControlCommand.h"
#include "Engine/Strategy/BoosterType.h"

namespace Varnhold::UI {

struct SceneCallback {
  using ControlCommand = Engine::Manager::ControlCommand;

  std::function<void(int gold)> GoldCallback;
  std::function<void()> GoldNotEnoughCallback;
  std::function<void(bool win)> OnLevelCompleted;
  std::function<void()> OnDisableButtons;
  std::function<void()> ShowDialogReinforcements;
  std::function<void(Engine::Strategy::BoosterType, float)> BoosterProcess;
  std::function<void(ControlCommand ally, ControlCommand enemy, bool hasBoss)> ChangeMusic;
  // Never invoked by the campaign view; kept for the scenes that bind it.
  std::function<void()> AlarmFull;
  std::function<void()> DoDefense;
  std::function<void()> BlinkBlood;
  std::function<int()> SoldierCount;
  std::function<void(Engine::Entities::FactionType)> OnStartToFail;
  std::function<void(int wave, int total)> ShowWave;
};

struct SoldierCountCallback {
  std::function<bool()> IsFull;
  std::function<void(int count)> SetCount;
};

}  // namespace Varnhold::UI
