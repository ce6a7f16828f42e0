/*
 * Teaches retreating and attacking again as a list of step functions awaited in order: wait for an
 * attack, ask for a retreat, wait for enemy deaths, ask for an attack. The lesson starts from the
 * scene's init-completed action. The steps look the view up afresh, and the later ones end at once
 * without it, while Wait keeps polling until there is a view that has attacked.
 */
#include "Varnhold/UI/Tutorial/TutoroalLevel3.h"

#include "Engine/Components/FactionComponent.h"
#include "Engine/Entities/Soldier.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "Varnhold/UI/Tutorial/LessonLevel.h"
#include "Varnhold/UI/Tutorial/LessonSteps.h"
#include "stage/base/Log.h"

namespace Varnhold::UI {

void TutoroalLevel3::OnCreate() {
  SetEnabled(IsLessonLevel(kLevelMember));
}

void TutoroalLevel3::OnStart() {
  if (!m_LevelScene) return;
  m_LevelScene->AddActionRunOnInitCompleted([this, life = Life()] {
    // OnCreate disables the component outside its lesson level, so the enabled state is checked
    // here before anything starts.
    if (!life.Alive() || !IsActiveAndEnabled()) return;
    StartRoutine(PlayAsync({[this] { return Wait(); }, [this] { return Step1(); }, [this] { return Step2(); },
                            [this] { return Step3(); }}));
  });
}

// Takes functions rather than routines, so that a step's coroutine is made only when its turn
// comes. The vector is taken by value because the caller's list is gone after the first
// suspension; a reference to it would dangle.
stage::Routine TutoroalLevel3::PlayAsync(std::vector<std::function<stage::Routine()>> steps) {
  for (const auto& step : steps) co_await step();
  step_ = Step::Done;
}

stage::Routine TutoroalLevel3::Wait() {
  step_ = Step::Wait;
  // An attack ordered before the lesson started is seen at once.
  co_await stage::WaitUntil{[this] {
    const LevelView* view = m_LevelScene ? m_LevelScene->GetLevelView() : nullptr;
    return view != nullptr && view->IsAttacked();
  }};
}

stage::Routine TutoroalLevel3::Step1() {
  step_ = Step::Retreat;
  LevelView* view = m_LevelScene ? m_LevelScene->GetLevelView() : nullptr;
  if (view == nullptr) co_return;
  // ordered_ is lent to the wait here and again in Step3; the steps run in sequence, so they do
  // not share it at the same time.
  co_await ShowOverlayUntil(view->EventRetreat, m_WidgetTutorialLevel2Step1, ordered_, Life());
}

stage::Routine TutoroalLevel3::Step2() {
  step_ = Step::Deaths;
  LevelView* view = m_LevelScene ? m_LevelScene->GetLevelView() : nullptr;
  auto* world = view != nullptr ? view->entityManager() : nullptr;
  if (world == nullptr) co_return;
  deaths_ = 0;
  // Only the enemy soldiers on the field now count; those made later do not.
  std::vector<stage::Connection> counted;
  for (auto* soldier : world->FindEntities<Engine::Entities::Soldier>()) {
    const auto* faction = soldier->GetObject().GetComponent<Engine::Components::FactionComponent>();
    // A soldier with no faction component is not taken for an enemy, and one already dead is left
    // out.
    if (faction == nullptr || faction->Faction() != Engine::Entities::FactionType::Enemy || !soldier->IsAlive()) continue;
    counted.push_back(soldier->onDie.Connect([this](Engine::Entities::EntityType) { ++deaths_; }, Life()));
  }
  co_await stage::WaitUntil{[this] { return deaths_ >= kDeaths; }};
  // The survivors are still connected here; without this their later deaths would go on changing
  // deaths_.
  for (auto& death : counted) death.Disconnect();
}

stage::Routine TutoroalLevel3::Step3() {
  step_ = Step::Attack;
  LevelView* view = m_LevelScene ? m_LevelScene->GetLevelView() : nullptr;
  if (view == nullptr) co_return;
  co_await ShowOverlayUntil(view->EventAttack, m_WidgetTutorialLevel2Step3, ordered_, Life());
  stage::Log::Info("----");
}

}  // namespace Varnhold::UI
