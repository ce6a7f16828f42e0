// A small launch world: a headless engine on the virtual clock with tweens, an in-memory save,
// a start-up sequence the test releases by hand, the services the launcher reaches (the real
// wallet, level and booster stores over the save, recording analytics and audio), and a launch
// scene with the manager object, the overlay and the launcher.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Varnhold/Manager/Config/ConfigDefaults.h"
#include "Varnhold/Manager/PlayerRecord/ConversionTimeSpend.h"
#include "Varnhold/Manager/PlayerData/DefaultBoosterStoreManager.h"
#include "Varnhold/Manager/Storage/DefaultDataManager.h"
#include "Varnhold/Manager/PlayerData/DefaultLevelStoreManager.h"
#include "Varnhold/Manager/Scenes/DefaultSceneLoader.h"
#include "Varnhold/Manager/PlayerData/DefaultStoreManager.h"
#include "Varnhold/Manager/Scenes/Loading.h"
#include "Varnhold/Manager/Storage/LocalSecondDataStorage.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/Config/NullConfigManager.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Scene/Launcher.h"
#include "Varnhold/Scene/SceneLauncher.h"
#include "Varnhold/Scene/SceneLevel.h"
#include "Varnhold/Scene/SceneMainMenu.h"
#include "game/Varnhold/Analytics/AnalyticsFixture.h"
#include "game/Varnhold/Dialog/DialogRecorders.h"
#include "game/Varnhold/EngineFixture.h"
#include "stage/core/Application.h"
#include "stage/core/Object.h"
#include "stage/core/SceneManager.h"
#include "stage/core/SceneRegistry.h"
#include "stage/task/CompletionSource.h"
#include "stage/task/TaskScheduler.h"
#include "stage/tween/TweenManager.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"

namespace Varnhold::Scene::Testing {

// Drives a launch in two stages. Launch loads the scene and leaves start-up waiting on release_;
// Release lets the waiting coroutine register the services and complete. Between the two, a test
// can count steps or send commands while no service exists yet. After that, frames move the tweens
// and scene changes along.
class LaunchTest : public Varnhold::Testing::EngineTest {
 protected:
  // Sets how far one counted step moves the bar: 1/20 of its full width.
  static constexpr int kSteps = 20;
  static constexpr const char* kLaunch = "TestLaunch";

  void SetUp() override {
    // The scheduler, locator, module and tween manager are shared by the whole process, so
    // leftovers of an earlier test are cleared before anything new is set up.
    stage::TaskScheduler::Main().Reset();
    Manager::ServiceLocator::Reset();
    Manager::Module::Reset();
    // Keeps the preferences in memory, so tests neither read nor change a stored file.
    Manager::PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
    Manager::ConfigDefaults::Register(config_);
    stage::TweenManager::Main().KillAll();
    // Ties tweens to this engine, so that Frame advances them on the virtual clock.
    stage::TweenManager::Main().AttachTo(*engine_);
    // Hands over a function and does not start it. It captures the fixture, so it must not be
    // called once the fixture is gone.
    Manager::ServiceLocator::SetInitializationSequence([this] { return Sequence(); });
    stage::SceneRegistry::Register(kLaunch, [this](stage::Scene& scene) { BuildLaunchScene(scene); });
    stage::SceneRegistry::Register(
        "MainMenu", [](stage::Scene& scene) { scene.CreateObject("MainMenu").AddComponent<SceneMainMenu>(); });
    stage::SceneRegistry::Register("LevelSceneTutorial", [](stage::Scene& scene) {
      scene.CreateObject("LevelSceneTutorial").AddComponent<SceneLevel>();
    });
  }
  void TearDown() override {
    // The engine goes first, so that scene objects being destroyed can still reach the services
    // and preferences cleared below.
    engine_.reset();
    stage::TweenManager::Main().KillAll();
    stage::TaskScheduler::Main().Reset();
    // The registered stores work over data_ and config_, so they are dropped while those members
    // still exist. The raw pointers to the services are dead from here on.
    Manager::ServiceLocator::Reset();
    Manager::Module::Reset();
    Manager::PlayerPrefs::Use(nullptr);
    stage::Application::Reset();
  }

  // Opens the launch scene; this is the `launchCount`-th start of the app.
  void Launch(int launchCount) {
    // Must be set before Release, because it decides how often the wallet is initialised when the
    // services are registered.
    launchCount_ = launchCount;
    engine_->Scenes().LoadScene(kLaunch);
    Frame();
    // The scene is built during the frame above, so its objects can be looked up only now.
    launcher_ = stage::SceneManager::Main().FindFirstObjectOfType<Launcher>();
    overlay_ = stage::SceneManager::Main().FindFirstObjectOfType<Manager::Loading>();
    ASSERT_NE(launcher_, nullptr);
  }
  // Ends the start-up: registers the services and runs the completion actions.
  void Release() {
    release_.TrySetResult();
    Frame();
  }
  // Frames until `done` holds (at most `limit`); the number of frames run.
  template <typename Predicate>
  int FramesUntil(Predicate done, int limit = 240) {
    int frames = 0;
    while (!done() && frames < limit) {
      Frame();
      ++frames;
    }
    // Equal to `limit` when the condition never held, so callers still have to check the condition
    // itself. At 60 frames a second the default of 240 gives up after 4 s.
    return frames;
  }
  [[nodiscard]] static std::string ActiveSceneName() { return stage::SceneManager::Main().ActiveScene().Name(); }
  // A parameter of a recorded event as text; "" when the event has none of that name.
  [[nodiscard]] static std::string Parameter(const Analytics::Testing::RecordedEvent& event, const std::string& name) {
    for (const auto& [key, value] : event.parameters) {
      // Integers are turned into text, so a test compares with "5000" whether the event stored a
      // number or a string.
      if (key == name) return value.IsString() ? value.GetStringValue() : std::to_string(value.GetIntValue());
    }
    return "";
  }
  [[nodiscard]] int EventCount(const std::string& name) const {
    int count = 0;
    for (const auto& event : analytics_->events) count += event.name == name ? 1 : 0;
    return count;
  }

  Manager::NullConfigManager config_;
  Manager::DefaultDataManager data_{std::make_unique<Manager::LocalSecondDataStorage>()};
  // These pointers own nothing. The launcher and its bar go away with the launch scene, so they
  // must not be used after the switch.
  Launcher* launcher_ = nullptr;
  Manager::Loading* overlay_ = nullptr;
  stage::Image* fill_ = nullptr;
  Analytics::Testing::RecordingAnalyticsManager* analytics_ = nullptr;
  // The sounds played, as "sound <id>".
  stage::testing::Journal sounds_;
  Manager::DefaultLevelStoreManager* levels_ = nullptr;
  Manager::DefaultBoosterStoreManager* boosters_ = nullptr;

 private:
  // Waits for the test, then registers what the launcher uses, whether or not it was stopped,
  // so a test can see that a stopped launcher no longer listens.
  stage::Task<void> Sequence() {
    // Clears the count before adding, so the total is exactly 20 and one finished step means a
    // progress of 0.05.
    Manager::ServiceLocator::ResetInitializationSteps();
    Manager::ServiceLocator::AddInitializationSteps(kSteps);
    // Start-up pauses here until Release. Steps that a test counts in the meantime show on the
    // bar.
    co_await release_.GetTask();
    // Comes before completion, because the completion actions look these services up.
    RegisterServices();
    Manager::ServiceLocator::CompleteInitialization();
  }

  void RegisterServices() {
    using Manager::ServiceLocator;
    std::unique_ptr<Manager::DefaultStoreManager> wallet;
    // Replays earlier starts: a count of 2 initialises two wallets in turn over the same save, and
    // the last one is registered. The count must be at least 1, or no wallet would exist to
    // register.
    for (int start = 0; start < launchCount_; ++start) {
      wallet = std::make_unique<Manager::DefaultStoreManager>(data_, config_);
      (void)wallet->Initialize();
    }
    ServiceLocator::Register(std::move(wallet));
    auto levels = std::make_unique<Manager::DefaultLevelStoreManager>(data_, config_);
    (void)levels->Initialize();
    // The pointer is taken before ownership moves to the locator; afterwards the local is empty.
    levels_ = levels.get();
    ServiceLocator::Register(std::move(levels));
    auto boosters = std::make_unique<Manager::DefaultBoosterStoreManager>(data_);
    (void)boosters->Initialize();
    boosters_ = boosters.get();
    ServiceLocator::Register(std::move(boosters));
    ServiceLocator::Register(std::make_unique<Manager::DefaultSceneLoader>());
    auto analytics = std::make_unique<Analytics::Testing::RecordingAnalyticsManager>(clock_.Clock());
    analytics_ = analytics.get();
    ServiceLocator::Register(std::move(analytics));
    ServiceLocator::Register(std::make_unique<Dialog::Testing::RecordingAudio>(sounds_));
  }

  void BuildLaunchScene(stage::Scene& scene) {
    stage::Object& managers = scene.CreateObject("Manager");
    managers.AddComponent<Manager::PrefabManager>();
    // Lets the manager object outlive the launch scene, which the launcher tests check after the
    // menu opens.
    managers.DontDestroyOnLoad();

    stage::Object& overlayObject = scene.CreateObject("Loading");
    auto& group = overlayObject.AddComponent<stage::CanvasGroup>();
    // The overlay starts out transparent with both panels off, so an opaque overlay or an active
    // splash seen later must have been switched on by the launch.
    group.SetAlpha(0.0F);
    auto& overlay = overlayObject.AddComponent<Manager::Loading>();
    overlay.canvasGroup = &group;
    overlay.splash = &overlayObject.AddChild("Splash");
    overlay.loading = &overlayObject.AddChild("LoadingPanel");
    overlay.splash->SetActive(false);
    overlay.loading->SetActive(false);
    overlay.versionText = &overlayObject.AddChild("Version").AddComponent<stage::Text>();
    overlay.loadingText = &overlayObject.AddChild("LoadingText").AddComponent<stage::Text>();

    stage::Object& timeSpendObject = scene.CreateObject("TimeSpend");
    auto& timeSpend = timeSpendObject.AddComponent<Manager::ConversionTimeSpend>();
    stage::Object& controller = scene.CreateObject("Launcher");
    controller.AddComponent<SceneLauncher>();
    auto& launcher = controller.AddComponent<Launcher>();
    stage::Object& bar = controller.AddChild("LoadingBar");
    stage::RectTransform& fillRect = stage::RectTransform::Create("Fill", bar);
    // Starts empty at a height of 20. Progress may change the width alone, so the height serves as
    // a check.
    fillRect.SetSizeDelta({0.0F, 20.0F});
    fill_ = &fillRect.GetObject().AddComponent<stage::Image>();
    launcher.loadingBar = &bar;
    launcher.progress = fill_;
    launcher.versionText = &controller.AddChild("Version").AddComponent<stage::Text>();
    launcher.m_ConversionTimeSpend = &timeSpend;
  }

  // Can be completed once; each test gets a fresh one with its fixture.
  stage::CompletionSource<void> release_;
  int launchCount_ = 1;
};

}  // namespace Varnhold::Scene::Testing
