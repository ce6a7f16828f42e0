/*
 * Teaches the first battle as one coroutine: Run awaits the steps in order, and a step shows its
 * overlay and suspends until a callback or battle event has changed a member that its wait polls.
 * The swipe is the exception and simply runs for a set time. Counters and flags are shared between
 * steps, so a step resets the ones it uses before it waits. LevelSceneTutorial starts the lesson
 * through Play and clears its overlays through HideAllWidget.
 */
#include "Varnhold/UI/Tutorial/TutorialLevel1.h"

#include "Engine/Entities/Sword.h"
#include "Varnhold/Analytics/AnalyticsController.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/PlayerRecord/ModuleTracking.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "Varnhold/UI/Tutorial/LevelSceneTutorial.h"
#include "Varnhold/UI/Tutorial/TutorialOverlay.h"
#include "Varnhold/UI/Tutorial/WidgetTutorialLevel1.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {
namespace {

using Engine::Entities::EntityType;
using Engine::Entities::FactionType;

}  // namespace

void TutorialLevel1::Play() { StartRoutine(Run()); }

LevelView* TutorialLevel1::View() const { return m_LevelScene ? m_LevelScene->GetLevelView() : nullptr; }

stage::Routine TutorialLevel1::Run() {
  co_await Welcome();
  // The steps watch the battle; without one there is nothing to teach.
  LevelView* view = View();
  // The pointer is kept across the suspensions of the steps, so the view must stay alive at least
  // until Attack, the last step to use it, has connected to it.
  if (view != nullptr) {
    co_await Miners(*view);
    co_await Swords(*view);
    co_await Attack(*view);
    co_await Swipe();
  }
  step_ = Step::Done;
}

stage::Routine TutorialLevel1::Welcome() {
  step_ = Step::Welcome;
  if (m_LevelScene) m_LevelScene->SetPause(true);
  tapped_ = false;
  if (WidgetTutorialLevel1Step1* widget = m_Step1Widget.Get()) {
    widget->SetCallback(
        [this] {
          // A second tap must not send the two play events again.
          if (tapped_) return;
          auto& analytics = Analytics::AnalyticsController::GetInstance();
          analytics.TrackEventClick(kWelcomeScreen, "Tap To Play");
          analytics.TrackEventPlay("play_start");
          ShowOverlay(m_Step1Widget, false);
          tapped_ = true;
        },
        [this](const std::string& category) {
          if (m_LevelScene) m_LevelScene->OnSkip(category);
        });
    ShowOverlay(m_Step1Widget, true);
  } else {
    // With no widget there is nothing to tap, so the step counts as tapped; otherwise the wait
    // below would hold the battle paused for good.
    tapped_ = true;
  }
  co_await stage::WaitUntil{[this] { return tapped_; }};
  // The battle may have been ended while the welcome was up, and the pause then has to stay on
  // under the completed dialog.
  if (m_LevelScene && !m_LevelScene->Finished()) m_LevelScene->SetPause(false);
}

stage::Routine TutorialLevel1::Miners(LevelView& view) {
  step_ = Step::Miners;
  purchases_ = 0;
  if (m_Step2Widget) m_Step2Widget->UpdateMessage(0, kMiners);
  ShowOverlay(m_Step2Widget, true);
  purchaseWatch_ = view.EventWillTraining.Connect(
      [this](EntityType kind, FactionType side) {
        // The event carries kind and side, so swordsmen and enemy units have to be filtered out
        // before counting.
        if (kind != EntityType::Miner || side != FactionType::Ally) return;
        ++purchases_;
        if (m_Step2Widget) m_Step2Widget->UpdateMessage(purchases_, kMiners);
      },
      Life());
  co_await stage::WaitUntil{[this] { return purchases_ >= kMiners; }};
  // Disabled at the fourth purchase, before the half second during which the overlay still shows
  // its button.
  if (m_Step2Widget) m_Step2Widget->DisableButtonMiner();
  co_await stage::WaitSeconds{kAfterPurchasesSeconds};
  purchaseWatch_.Disconnect();
  ShowOverlay(m_Step2Widget, false);
  Manager::Module::Tracking().TrackConversionDoneMinerTutorial();
}

stage::Routine TutorialLevel1::Swords(LevelView& view) {
  step_ = Step::Swords;
  // The miner step leaves at least 4 in purchases_. Without this reset four swordsmen would be
  // enough, as 4 + 4 already reaches the 8 that the wait asks for.
  purchases_ = 0;
  arrivals_ = 0;
  purchaseWatch_ = view.EventWillTraining.Connect(
      [this](EntityType kind, FactionType side) {
        if (kind != EntityType::Sword || side != FactionType::Ally) return;
        ++purchases_;
        if (m_Step3Widget) m_Step3Widget->UpdateMessage(purchases_, kSwords);
      },
      Life());
  // Connected before the first purchase because early swordsmen can arrive while later ones are
  // still being bought. If three have arrived by the eighth purchase, the last wait needs five
  // more; if all eight have, it passes at once.
  arrivalWatch_ = view.EventSoldierSpawned.Connect(
      [this](Engine::Entities::Soldier& soldier, bool allied) {
        // The event hands over the base Soldier, so the cast tells swordsmen from other soldiers.
        if (allied && dynamic_cast<const Engine::Entities::Sword*>(&soldier) != nullptr) ++arrivals_;
      },
      Life());
  if (m_Step3Widget) m_Step3Widget->UpdateMessage(0, kSwords);
  ShowOverlay(m_Step3Widget, true);
  co_await stage::WaitUntil{[this] { return purchases_ >= kSwords; }};
  if (m_Step3Widget) m_Step3Widget->DisableButtonSword();
  purchaseWatch_.Disconnect();
  co_await stage::WaitSeconds{kAfterPurchasesSeconds};
  ShowOverlay(m_Step3Widget, false);
  co_await stage::WaitUntil{[this] { return arrivals_ >= kSwords; }};
  arrivalWatch_.Disconnect();
  Manager::Module::Tracking().TrackConversionDoneSwordTutorial();
}

stage::Routine TutorialLevel1::Attack(LevelView& view) {
  step_ = Step::Attack;
  view.EnableEnemyAttack();
  // Cleared before connecting, so the step asks for an order given from now on; one given during
  // the earlier steps does not count.
  attacked_ = false;
  ShowOverlay(m_Step4Widget, true);
  attackWatch_ = view.EventAttack.Connect([this] { attacked_ = true; }, Life());
  co_await stage::WaitUntil{[this] { return attacked_; }};
  attackWatch_.Disconnect();
  ShowOverlay(m_Step4Widget, false);
  Manager::Module::Tracking().TrackConversionDoneAttackTutorial();
}

stage::Routine TutorialLevel1::Swipe() {
  step_ = Step::Swipe;
  ShowOverlay(m_stepDragWidget, true);
  // Not tied to input: the step ends after the time of three sweeps whether or not the player has
  // swiped.
  co_await stage::WaitSeconds{kSwipes * WidgetTutorialLevel1Drag::kSwipeSeconds};
  ShowOverlay(m_stepDragWidget, false);
  Manager::Module::Tracking().TrackConversionDoneSwipeTutorial();
}

// Hides the overlays only; Run is not stopped and step_ keeps its value.
void TutorialLevel1::HideAllWidget() const {
  ShowOverlay(m_Step1Widget, false);
  ShowOverlay(m_Step2Widget, false);
  ShowOverlay(m_Step3Widget, false);
  ShowOverlay(m_Step4Widget, false);
  ShowOverlay(m_stepDragWidget, false);
}

}  // namespace Varnhold::UI
