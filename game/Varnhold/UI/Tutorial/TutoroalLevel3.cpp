#include "Varnhold/UI/Tutorial/TutoroalLevel3.h"

#include <exception>

#include "Engine/Components/FactionComponent.h"
#include "Engine/Entities/Soldier.h"
#include "Varnhold/Manager/Config/ConfigManager.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "stage/base/Log.h"

namespace Varnhold::UI {
namespace {

using Manager::ServiceLocator;

// The level the setting names for the lesson; a missing member (or setting) reads 0.
int LessonLevel(const char* member) {
  if (!ServiceLocator::HasService<Manager::ConfigManager>()) return 0;
  try {
    return ServiceLocator::Resolve<Manager::ConfigManager>().GetIntFromKeyConfig(TutoroalLevel3::kConfigKey, member);
  } catch (const std::exception&) {
    return 0;
  }
}

void Show(const stage::Handle<stage::Object>& overlay, bool shown) {
  if (overlay) overlay->SetActive(shown);
}

}  // namespace

void TutoroalLevel3::OnCreate() {
  const bool here = ServiceLocator::HasService<Manager::LevelStoreManager>() &&
                    ServiceLocator::Resolve<Manager::LevelStoreManager>().GetLastLevel() == LessonLevel(kLevelMember);
  SetEnabled(here);
}

void TutoroalLevel3::OnStart() {
  if (!m_LevelScene) return;
  m_LevelScene->AddActionRunOnInitCompleted([this, life = Life()] {
    if (!life.Alive() || !IsActiveAndEnabled()) return;
    StartRoutine(PlayAsync({[this] { return Wait(); }, [this] { return Step1(); }, [this] { return Step2(); },
                            [this] { return Step3(); }}));
  });
}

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
  if (view != nullptr) co_await AwaitOrder(view->EventRetreat, m_WidgetTutorialLevel2Step1);
}

stage::Routine TutoroalLevel3::AwaitOrder(stage::Event<>& order, stage::Handle<stage::Object> overlay) {
  Show(overlay, true);
  ordered_ = false;
  stage::Connection given = order.Connect([this] { ordered_ = true; }, Life());
  co_await stage::WaitUntil{[this] { return ordered_; }};
  given.Disconnect();
  Show(overlay, false);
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
    if (faction == nullptr || faction->Faction() != Engine::Entities::FactionType::Enemy || !soldier->IsAlive()) continue;
    counted.push_back(soldier->onDie.Connect([this](Engine::Entities::EntityType) { ++deaths_; }, Life()));
  }
  co_await stage::WaitUntil{[this] { return deaths_ >= kDeaths; }};
  for (auto& death : counted) death.Disconnect();
}

stage::Routine TutoroalLevel3::Step3() {
  step_ = Step::Attack;
  LevelView* view = m_LevelScene ? m_LevelScene->GetLevelView() : nullptr;
  if (view == nullptr) co_return;
  co_await AwaitOrder(view->EventAttack, m_WidgetTutorialLevel2Step3);
  stage::Log::Info("----");
}

}  // namespace Varnhold::UI
