/*
 * Waits for 15 seconds of battle, then runs the booster lesson as a chain of awaited steps.
 * OnCreate arms it only in the level it belongs to, and OnStart connects it to the scene, whose
 * frame event drives Step until the delay has passed and Run starts. Step1 sets a saved mark along
 * with the booster and Step2 clears it after the tap. StartTutorial and FinishTutorial bracket the
 * whole lesson towards the scene.
 */
#include "Varnhold/UI/Tutorial/TutorialLevel2.h"

#include "Engine/Manager/ILevelManager.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/PlayerData/Record.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Battle/BoosterContainer.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "Varnhold/UI/Tutorial/LessonLevel.h"
#include "Varnhold/UI/Tutorial/LessonSteps.h"
#include "Varnhold/UI/Tutorial/WidgetTutorialLevel2.h"

namespace Varnhold::UI {
void TutorialLevel2::OnCreate() {
  const bool here = IsLessonLevel(kLevelMember);
  SetEnabled(here);
  _isWaiting = here;
}

void TutorialLevel2::OnStart() {
  if (!m_LevelScene) return;
  m_LevelScene->AddActionRunOnInitCompleted([this, life = Life()] {
    if (life.Alive()) StartTutorial();
  });
  m_LevelScene->EventRunningFrame.Connect([this](float seconds) { Step(seconds); }, Life());
}

// A missing view, world or level manager counts as no fallen statue, so the answer then rests on
// the scene's own end flag.
bool TutorialLevel2::BattleOver() const {
  const LevelView* view = m_LevelScene ? m_LevelScene->GetLevelView() : nullptr;
  const auto* world = view != nullptr ? view->entityManager() : nullptr;
  const auto* level = world != nullptr ? world->LevelManager() : nullptr;
  return (level != nullptr && level->StatueFall()) || (m_LevelScene && m_LevelScene->GetIsEnd());
}

void TutorialLevel2::Step(float seconds) {
  // _isWaiting goes false both when the lesson starts and when it is cut short, so later frames
  // stop here and Run is started at most once.
  if (!_isWaiting || !IsActiveAndEnabled()) return;
  // The result is being shown: no booster is granted and nothing is pointed at any more.
  if (BattleOver()) {
    _isWaiting = false;
    return;
  }
  _timeProgress += seconds;
  // Exactly 15 s is enough: at 14.99 s a frame of 0.02 s brings the sum to 15.01 and starts the
  // lesson in that same frame.
  if (_timeProgress < kTimeForStart) return;
  _isWaiting = false;
  StartRoutine(Run());
}

stage::Routine TutorialLevel2::Run() {
  co_await Step1();
  co_await Step2();
  phase_ = Phase::Closing;
  if (WidgetTutorialLevel2Step3* closing = m_WidgetTutorialLevel2Step3.Get()) {
    // Not awaited: Run ends here, and the phase stays Closing until the widget calls back. Without
    // the widget the lesson has to finish directly, or the scene would not be told that it is
    // over.
    closing->ShowAndHide([this, life = Life()] {
      if (life.Alive()) FinishTutorial();
    });
  } else {
    FinishTutorial();
  }
}

stage::Routine TutorialLevel2::Step1() {
  phase_ = Phase::BoosterButton;
  // Marked until the miner booster's tap: a lesson left before it takes the booster back.
  Manager::Record::SetTutorial2BoosterMineHarderRetrack(1);
  // Granted after the mark is set, so there is no moment at which the booster is in the store
  // unmarked.
  Manager::ServiceLocator::Resolve<Manager::BoosterStoreManager>().AddBooster(
      Engine::Strategy::BoosterType::MinerHarder);
  // StartTutorial hid the bar; it comes back only now, after the grant, so that its refresh can
  // take in the new booster.
  if (BoosterContainer* bar = m_BoosterContainer.Get()) {
    bar->GetObject().SetActive(true);
    bar->UpdateBoosterValue();
  }
  // Step2 lends the same clicked_ flag to its own wait, which works because the two steps are
  // awaited one after the other.
  co_await ShowOverlayUntil(EventBoosterButtonClicked, m_WidgetTutorialLevel2Step1, clicked_, Life());
}

stage::Routine TutorialLevel2::Step2() {
  phase_ = Phase::MinerBooster;
  co_await ShowOverlayUntil(EventBoosterMineHarderClicked, m_WidgetTutorialLevel2Step2, clicked_, Life());
  Manager::Record::SetTutorial2BoosterMineHarderRetrack(0);
}

void TutorialLevel2::StartTutorial() {
  if (BoosterContainer* bar = m_BoosterContainer.Get()) bar->GetObject().SetActive(false);
  if (LevelScene* scene = m_LevelScene.Get()) scene->StartTutorial();
}

void TutorialLevel2::FinishTutorial() {
  if (LevelScene* scene = m_LevelScene.Get()) scene->FinishTutorial();
  phase_ = Phase::Done;
}

}  // namespace Varnhold::UI
