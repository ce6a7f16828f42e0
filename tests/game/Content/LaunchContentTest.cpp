/*
 * Loads scenes by name, runs a few frames and inspects the live objects: component wiring, version
 * text, the start-up bar, the reward chain and the battlefield templates. The fixture clears the
 * shared managers, swaps in memory-only preferences and holds start-up open on a task that is not
 * completed, then registers the content under test. Each test calls Open before it searches,
 * because the searches go through the main scene manager.
 */
#include "Content/LaunchContent.h"

#include <gtest/gtest.h>

#include <string>

#include "Content/Battle/Battlefield.h"
#include "Varnhold/Manager/PlayerData/HourlyDataManager.h"
#include "Varnhold/Manager/Scenes/Loading.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Scene/Launcher.h"
#include "Varnhold/Scene/SceneLauncher.h"
#include "Varnhold/Scene/SceneLevel.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Battle/LevelView.h"
#include "Varnhold/UI/Tutorial/LevelSceneTutorial.h"
#include "Varnhold/Scene/SceneMainMenu.h"
#include "Varnhold/UI/Common/VarnholdUI.h"
#include "game/Varnhold/EngineFixture.h"
#include "stage/core/Application.h"
#include "stage/core/SceneManager.h"
#include "stage/core/Templates.h"
#include "stage/render/ParticleSystem.h"
#include "stage/task/CompletionSource.h"
#include "stage/task/TaskScheduler.h"
#include "stage/tween/TweenManager.h"
#include "stage/ui/Button.h"
#include "stage/ui/RectTransform.h"

namespace Content {
namespace {

using Varnhold::Manager::ServiceLocator;

// The managers used here are shared by the whole process, so SetUp and TearDown both clear them: a
// tween, task or service left by one test would otherwise reach the next.
class LaunchContentTest : public Varnhold::Testing::EngineTest {
 protected:
  void SetUp() override {
    stage::TaskScheduler::Main().Reset();
    ServiceLocator::Reset();
    Varnhold::Manager::Module::Reset();
    Varnhold::Manager::PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
    stage::TweenManager::Main().KillAll();
    stage::TweenManager::Main().AttachTo(*engine_);
    // Start-up that stays under way: the content is looked at as the player first sees it.
    ServiceLocator::SetInitializationSequence([this] {
      // Clearing before adding makes the total exactly 20, whatever was counted before; the bar
      // width expected in the launch test depends on it.
      ServiceLocator::ResetInitializationSteps();
      ServiceLocator::AddInitializationSteps(20);
      // With this task left open, the count moves only when a test counts a step itself.
      return never_.GetTask();
    });
    // Set before a scene loads, because the launcher's text is built from both values: 2.0.1 and 7
    // give "Version 2.0.1 - Build 7".
    stage::Application::SetVersionName("2.0.1");
    stage::Application::SetVersionCode(7);
    RegisterLaunchContent();
  }
  void TearDown() override {
    // The engine goes first, so its objects are destroyed while the services and preferences they
    // may use are still in place.
    engine_.reset();
    stage::TweenManager::Main().KillAll();
    stage::TaskScheduler::Main().Reset();
    ServiceLocator::Reset();
    Varnhold::Manager::Module::Reset();
    Varnhold::Manager::PlayerPrefs::Use(nullptr);
    stage::Application::Reset();
  }

  void Open(const char* scene) {
    engine_->Scenes().LoadScene(scene);
    Frames(2);
  }
  // Gives null when nothing matches, so a result is asserted before it is dereferenced.
  template <typename T>
  [[nodiscard]] static T* Find() {
    return stage::SceneManager::Main().FindFirstObjectOfType<T>(true);
  }
  // Every component of every active object came alive, and nothing was logged as an error.
  void ExpectAllAlive() {
    for (stage::Object* object : stage::SceneManager::Main().AllObjects(false)) {
      for (std::size_t i = 0; i < object->ComponentCount(); ++i) {
        // A component that is switched off passes; one that is enabled yet not active fails, with
        // its object's name in the message.
        const stage::Component& component = object->ComponentAt(i);
        EXPECT_TRUE(!component.Enabled() || component.IsActiveAndEnabled()) << object->Name();
      }
    }
    // Reads all the records kept so far, so an error logged before the current scene was opened
    // fails here too. Warnings pass, as they rank below Error.
    for (const auto& record : log_.Sink().Records()) EXPECT_LT(record.level, stage::LogLevel::Error) << record.text;
  }

  stage::CompletionSource<void> never_;
};

TEST_F(LaunchContentTest, TheLaunchSceneBuildsWithEveryPieceTheLauncherNeeds) {
  Open(kLaunchScene);
  ExpectAllAlive();

  auto* launcher = Find<Varnhold::Scene::Launcher>();
  ASSERT_NE(launcher, nullptr);
  EXPECT_NE(launcher->GetObject().GetComponent<Varnhold::Scene::SceneLauncher>(), nullptr);
  ASSERT_TRUE(launcher->loadingBar && launcher->progress && launcher->versionText && launcher->m_ConversionTimeSpend);
  EXPECT_EQ(launcher->versionText->GetText(), "Version 2.0.1 - Build 7");
  // The fill grows inside a track as wide as the full bar.
  const stage::RectTransform* fill = launcher->progress->Rect();
  ASSERT_NE(fill, nullptr);
  const auto* track = fill->GetObject().Parent()->GetComponent<stage::RectTransform>();
  EXPECT_EQ(track->Size().x, Varnhold::Scene::Launcher::kBarFullWidth);
  EXPECT_EQ(fill->SizeDelta().x, 0.0F);
  // Start-up is held, so the step is counted by hand. One of 20 steps is 5 percent, and 26.9 is 5
  // percent of 538; the frame lets the new count reach the fill.
  ServiceLocator::CountInitializationStep();
  Frame();
  EXPECT_NEAR(fill->Size().x, 26.9F, 1e-3F);

  // Takes the first button found, so the check relies on the play button being that one. A single
  // listener means one tap acts once.
  auto* play = Find<stage::Button>();
  ASSERT_NE(play, nullptr);
  EXPECT_EQ(play->onClick.Count(), 1U);

  // The overlay, the UI canvas, the template service and m_ConversionTimeSpend must sit in this
  // scene, or they would go away with the launch scene when another is loaded.
  auto& kept = stage::SceneManager::Main().KeptScene();
  auto* overlay = Find<Varnhold::Manager::Loading>();
  ASSERT_NE(overlay, nullptr);
  EXPECT_EQ(overlay->GetObject().GetScene(), &kept);
  ASSERT_TRUE(overlay->canvasGroup && overlay->splash && overlay->loading && overlay->versionText &&
              overlay->loadingText);
  // The overlay exists from the start but must not cover the launch screen: alpha 0, and both of
  // its parts inactive.
  EXPECT_EQ(overlay->canvasGroup->Alpha(), 0.0F);
  EXPECT_FALSE(overlay->splash->ActiveSelf());
  EXPECT_FALSE(overlay->loading->ActiveSelf());
  EXPECT_EQ(overlay->loadingText->GetText(), "Loading...");

  ASSERT_NE(Varnhold::UI::VarnholdUI::Canvas(), nullptr);
  EXPECT_EQ(Varnhold::UI::VarnholdUI::Instance()->GetObject().GetScene(), &kept);
  auto* prefabs = Find<Varnhold::Manager::PrefabManager>();
  ASSERT_NE(prefabs, nullptr);
  EXPECT_EQ(prefabs->GetObject().GetScene(), &kept);
  auto* hourly = prefabs->GetObject().GetComponent<Varnhold::Manager::HourlyDataManager>();
  ASSERT_NE(hourly, nullptr);
  // The chain as its asset gives it: gold, gems, a booster slot with its draw, gold, gems drawn
  // by video (the fifth slot has a conversion of its own).
  const auto& chain = hourly->GetRewardInfos();
  // Asserted, not just expected, since the lines below index up to slot 4.
  ASSERT_EQ(chain.size(), 5U);
  EXPECT_EQ(chain[1].type, Engine::Strategy::Subscription::RewardType::Gem);
  EXPECT_EQ(chain[1].randomAmountInfo.size(), 3U);
  EXPECT_EQ(chain[2].type, Engine::Strategy::Subscription::RewardType::Booster);
  ASSERT_EQ(chain[2].randomBoosterInfo.size(), 3U);
  EXPECT_EQ(chain[2].randomBoosterInfo[1].type, Engine::Strategy::BoosterType::SwordRage);
  EXPECT_EQ(chain[3].amountFixed, 800);
  EXPECT_EQ(chain[4].amountFixed, 0);
  EXPECT_EQ(launcher->m_ConversionTimeSpend->GetObject().GetScene(), &kept);

  // Three frames have run by now, two in Open and one after the counted step; that must be enough
  // for live particles.
  auto* embers = Find<stage::ParticleSystem>();
  ASSERT_NE(embers, nullptr);
  EXPECT_TRUE(embers->IsPlaying());
  EXPECT_FALSE(embers->Emitter().Particles().empty());
}

// Compares each handle with the template stored under its own path, so two swapped fields fail
// even though both hold a valid battlefield.
TEST_F(LaunchContentTest, TheTemplateServiceHoldsTheFiveBattlefields) {
  Open(kLaunchScene);
  const auto* prefabs = Find<Varnhold::Manager::PrefabManager>();
  ASSERT_NE(prefabs, nullptr);
  struct Case {
    const Varnhold::Manager::TemplateHandle& field;
    const char* path;
  };
  for (const Case& c :
       {Case{prefabs->LevelNormal, kLevelNormalTemplate}, Case{prefabs->LevelDefense, kLevelDefenseTemplate},
        Case{prefabs->LevelBoss, kLevelBossTemplate}, Case{prefabs->LevelTutorial, kLevelTutorialTemplate},
        Case{prefabs->LevelPvp, kLevelPvpTemplate}}) {
    SCOPED_TRACE(c.path);
    ASSERT_TRUE(c.field);
    // Pointer equality: the field must hold the very object that Load returns, not a copy of it.
    EXPECT_EQ(c.field.Get(), stage::Templates::Load(c.path));
    EXPECT_NE(c.field->GetComponent<Varnhold::UI::LevelView>(), nullptr);
  }
}

// The scenes follow one another in one engine without the launch scene being opened first, so they
// must build without the objects it keeps.
TEST_F(LaunchContentTest, TheBattleScenesBuildWithTheirControllers) {
  // The first battle: the tutorial's controller, marked as a battle.
  Open(kTutorialScene);
  ExpectAllAlive();
  EXPECT_NE(Find<Varnhold::UI::LevelSceneTutorial>(), nullptr);
  EXPECT_NE(Find<Varnhold::Scene::SceneLevel>(), nullptr);
  // The campaign battle is a real scene now: its controller, marked as a battle.
  Open(kLevelScene);
  ExpectAllAlive();
  EXPECT_NE(Find<Varnhold::UI::LevelScene>(), nullptr);
  EXPECT_NE(Find<Varnhold::Scene::SceneLevel>(), nullptr);
  Open(kMainMenuScene);
  EXPECT_NE(Find<Varnhold::Scene::SceneMainMenu>(), nullptr);
}

}  // namespace
}  // namespace Content
