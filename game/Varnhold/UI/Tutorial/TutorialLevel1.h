// The first battle's lesson, one step after another: the welcome (the battle paused until the
// tap), four miners bought, eight swordsmen bought and then arrived, the attack ordered (only
// from here may the opponent attack), and the swipe over the field. A step still waiting when
// the battle ends keeps waiting, its overlay hidden.
#pragma once

#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/task/Routine.h"

namespace Varnhold::UI {

class LevelSceneTutorial;
class LevelView;
class WidgetTutorialLevel1Drag;
class WidgetTutorialLevel1Step1;
class WidgetTutorialLevel1Step2;
class WidgetTutorialLevel1Step3;

class TutorialLevel1 final : public stage::ComponentOf<TutorialLevel1> {
 public:
  static constexpr int kMiners = 4;
  static constexpr int kSwords = 8;
  // A purchase step's overlay stays this long after its last purchase.
  static constexpr double kAfterPurchasesSeconds = 0.5;
  // The swipe overlay shows for this many sweeps of its hand.
  static constexpr int kSwipes = 3;
  static constexpr const char* kWelcomeScreen = "display_welcome_tutorial";

  enum class Step { NotStarted, Welcome, Miners, Swords, Attack, Swipe, Done };

  // Set in the scene.
  stage::Handle<stage::Object> m_Canvas;
  stage::Handle<LevelSceneTutorial> m_LevelScene;
  stage::Handle<WidgetTutorialLevel1Step1> m_Step1Widget;
  stage::Handle<WidgetTutorialLevel1Step2> m_Step2Widget;
  stage::Handle<WidgetTutorialLevel1Step3> m_Step3Widget;
  stage::Handle<stage::Object> m_Step4Widget;
  stage::Handle<WidgetTutorialLevel1Drag> m_stepDragWidget;

  void Play();
  void HideAllWidget() const;
  [[nodiscard]] Step CurrentStep() const { return step_; }

 private:
  stage::Routine Run();
  stage::Routine Welcome();
  stage::Routine Miners(LevelView& view);
  stage::Routine Swords(LevelView& view);
  stage::Routine Attack(LevelView& view);
  stage::Routine Swipe();
  [[nodiscard]] LevelView* View() const;

  Step step_ = Step::NotStarted;
  // What the running step has seen so far; its waits read these.
  bool tapped_ = false;
  bool attacked_ = false;
  int purchases_ = 0;
  int arrivals_ = 0;
  stage::Connection purchaseWatch_;
  stage::Connection arrivalWatch_;
  stage::Connection attackWatch_;
};

}  // namespace Varnhold::UI
