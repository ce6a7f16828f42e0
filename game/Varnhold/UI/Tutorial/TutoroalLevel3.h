// The retreat lesson, in the campaign level the "tutorial_level" setting names: once the enemy
// attacks, the player is shown the retreat order; once two of the enemy soldiers then on the
// field have fallen, the attack order. It never pauses the battle; in every other level it stays
// switched off.
#pragma once

#include <functional>
#include <vector>

#include "stage/base/Event.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/task/Routine.h"

namespace Varnhold::UI {

class LevelScene;

class TutoroalLevel3 final : public stage::ComponentOf<TutoroalLevel3> {
 public:
  static constexpr const char* kLevelMember = "retreat_attack_tutorial";
  // The counted enemy deaths after which the counter-attack is shown.
  static constexpr int kDeaths = 2;

  enum class Step { NotStarted, Wait, Retreat, Deaths, Attack, Done };

  // Set in the scene.
  stage::Handle<LevelScene> m_LevelScene;
  stage::Handle<stage::Object> m_WidgetTutorialLevel2Step1;
  stage::Handle<stage::Object> m_WidgetTutorialLevel2Step3;

  [[nodiscard]] Step CurrentStep() const { return step_; }
  // Runs the steps one after another, each to its end.
  stage::Routine PlayAsync(std::vector<std::function<stage::Routine()>> steps);

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  stage::Routine Wait();
  stage::Routine Step1();
  stage::Routine Step2();
  stage::Routine Step3();

  Step step_ = Step::NotStarted;
  // The order the shown overlay points at has been given.
  bool ordered_ = false;
  int deaths_ = 0;
};

}  // namespace Varnhold::UI
