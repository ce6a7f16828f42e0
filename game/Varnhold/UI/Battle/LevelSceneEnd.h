// The end of a campaign battle as its level scene runs it: the result sound and banner, the pause,
// the end-of-game interstitial, the result dialog with its coins, level progress and difficulty,
// and the ways out (the main menu, the upgrade screen, a new battle, quitting). The level scene
// derives from it and gives it the few things it needs of the scene; the tutorial and online
// scenes override its steps.
//
// The battle ends once: later reports of a fallen statue or boss (several world steps in one
// frame, double speed) are ignored, so coins are paid and the level advances once. Everything
// that runs after a scene change (the new battle's charge, the arrival flags) holds services
// only, never the old scene.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "stage/base/Liveness.h"

namespace stage {
class Canvas;
}

namespace Varnhold::UI {

class LevelSceneEnd {
 public:
  static constexpr const char* kPlaying = "display_playing";
  static constexpr const char* kLevelScene = "LevelScene";
  static constexpr const char* kMainMenuScene = "MainMenu";
  static constexpr const char* kUpgradeScene = "UpgradeScene";

  virtual ~LevelSceneEnd() = default;

  // Reached from the level manager through the view; nothing once the battle has already ended.
  virtual void OnLevelCompleted(bool win);
  virtual void ShowDialogLevelComplete(bool win);
  virtual void GoToMainMenu(const std::string& category, const std::string& buttonName, bool isTutorial,
                            bool showUpgrade, bool showTutorialUpgrade);
  // A new battle of the current level when the coins pay for it; else the not-enough message
  // and the coin shop, the battle resuming after either.
  void OnRestart();
  // Runs once the new battle scene is in: charges the level's cost checked at the restart.
  static void GoToLevelScene(std::int32_t cost);
  virtual void OnQuit();

  // The battle's result has been reported.
  [[nodiscard]] bool Completed() const { return completed_; }

 protected:
  LevelSceneEnd() = default;
  LevelSceneEnd(const LevelSceneEnd&) = default;
  LevelSceneEnd& operator=(const LevelSceneEnd&) = default;

  // What the end needs of its scene.
  // The canvas the result dialogs show on; null when the scene has none.
  [[nodiscard]] virtual stage::Canvas* ResultCanvas() const = 0;
  virtual void SetPause(bool pause) = 0;
  // The steady-clock seconds at which the battle started; the victory's stars count from it.
  [[nodiscard]] virtual double BattleStartSeconds() const = 0;
  // The scene's life: the end's delayed steps stop with the scene.
  [[nodiscard]] virtual stage::Liveness SceneLife() const = 0;
  // The result is in: the scene marks its end and stops answering the battle's controls (tips
  // off, toggles inert).
  virtual void OnBattleEnded(bool /*win*/) {}
  virtual void HideReinforcementButton() {}
  virtual void DestroyGameplayBanner() {}

  // A waiting dialog on the canvas, then `then` once it has shown (at once without one).
  void AfterWaiting(const std::function<void()>& then);

 private:
  void ShowVictory(std::int32_t level, std::int32_t coins);
  void ShowDefeat(std::int32_t level);

  bool completed_ = false;
};

}  // namespace Varnhold::UI
