// The first battle: level 0 as a duel on the tutorial battlefield, with the lesson's steps run
// over it. Whatever ends it (a win, a loss, a skip or quitting) leads to the tutorial's completed
// dialog, its bonus gems paid once, and the way to the main menu.
#pragma once

#include <string>

#include "Varnhold/UI/Battle/LevelScene.h"
#include "stage/core/Handle.h"

namespace Varnhold::UI {

class BoosterContainer;
class TutorialLevel1;

class LevelSceneTutorial final : public stage::ComponentOf<LevelSceneTutorial, LevelScene> {
 public:
  static constexpr const char* kCompletedScreen = "display_tutorial_completed";

  // Scene fields.
  stage::Handle<TutorialLevel1> m_TutorialLevel1;
  stage::Handle<BoosterContainer> boosterContainer;

  void LoadLevel() override;
  void OnShowDialogBeginGame() override;
  void ShowDialogLevelComplete(bool win) override;
  void OnQuit() override;
  // A lesson's skip button: the question whether to end the tutorial, the battle paused meanwhile.
  void OnSkip(const std::string& category);
  // The skip question's answers.
  void OnSkipAnswered(bool yes);

  // The completed dialog has been shown (and the gems paid).
  [[nodiscard]] bool Finished() const { return finished_; }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnDestroy() override;

 private:
  bool finished_ = false;
};

}  // namespace Varnhold::UI
