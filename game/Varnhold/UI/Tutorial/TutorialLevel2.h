// The booster lesson, in the campaign level the "tutorial_level" setting names: the booster bar,
// the speed and view toggles, the gem-video button and the ad-soldier offer stay hidden for the
// first 15 s of play (paused time and double speed do not count); then the lesson grants one
// miner booster, points at the bar's button and at the miner booster, and 3 s after that tap
// gives the controls back. A battle that ends first
// (a statue falls) cuts the lesson short: nothing is granted after it.
#pragma once

#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/task/Routine.h"

namespace Varnhold::UI {

class BoosterContainer;
class LevelScene;
class WidgetTutorialLevel2Step3;

class TutorialLevel2 final : public stage::ComponentOf<TutorialLevel2> {
 public:
  static constexpr const char* kLevelMember = "use_booster_tutorial";
  static constexpr float kTimeForStart = 15.0F;

  enum class Phase { Waiting, BoosterButton, MinerBooster, Closing, Done };

  stage::Event<> EventBoosterButtonClicked;
  stage::Event<> EventBoosterMineHarderClicked;

  // Set in the scene.
  stage::Handle<BoosterContainer> m_BoosterContainer;
  stage::Handle<LevelScene> m_LevelScene;
  stage::Handle<stage::Object> m_WidgetTutorialLevel2Step1;
  stage::Handle<stage::Object> m_WidgetTutorialLevel2Step2;
  stage::Handle<WidgetTutorialLevel2Step3> m_WidgetTutorialLevel2Step3;

  // The running frame's time before the speed factor; runs the start delay.
  void Step(float seconds);
  void OnBoosterButtonClicked() { EventBoosterButtonClicked.Raise(); }
  void OnBoosterMinerClicked() { EventBoosterMineHarderClicked.Raise(); }
  [[nodiscard]] Phase CurrentPhase() const { return phase_; }
  [[nodiscard]] float TimeProgress() const { return _timeProgress; }

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  stage::Routine Run();
  stage::Routine Step1();
  stage::Routine Step2();
  void StartTutorial();
  void FinishTutorial();
  [[nodiscard]] bool BattleOver() const;

  bool _isWaiting = false;
  float _timeProgress = 0.0F;
  bool clicked_ = false;
  Phase phase_ = Phase::Waiting;
};

}  // namespace Varnhold::UI
