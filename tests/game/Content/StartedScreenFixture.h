// A screen of the game on a real offscreen screen, over the game's own services after a full
// start-up (the loading overlay and the dialog templates included), on the virtual clock.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <string>
#include <utility>

#include "game/Content/DialogScreenFixture.h"
#include "Content/LaunchBuilders.h"
#include "Content/LaunchContent.h"
#include "Varnhold/Dialog/Battle/DialogBeginGame.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/PlayerData/UpgradeManager.h"
#include "Varnhold/Manager/Scenes/PrefabManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Startup/StartupSequence.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "stage/audio/AudioSystem.h"
#include "stage/core/Object.h"
#include "stage/core/SceneManager.h"
#include "stage/core/Transform.h"
#include "stage/core/Templates.h"
#include "stage/sdk/AdNetworkSdk.h"
#include "stage/sdk/StandIns.h"
#include "stage/task/TaskScheduler.h"

namespace Content::Testing {

class StartedScreenTest : public DialogScreenTest {
 protected:
  void Start(int widthPx, int heightPx) {
    stage::TaskScheduler::Main().Reset();
    Varnhold::Manager::PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
    OpenScreen(widthPx, heightPx);
    RegisterLaunchContent();
    // The loading overlay that play goes through, bound to the scene loader as start-up ends.
    (void)stage::Templates::Instantiate(kLoadingTemplate);
    // The launch scene's managers, registered as start-up ends: the dialog templates the screens
    // open their dialogs from, and the hourly gift's chain.
    stage::Object& managers = stage::Object::Create("Manager");
    Launch::AddManagers(managers);
    managers.DontDestroyOnLoad();
    Frame();
    Varnhold::Manager::StartupSequence::Install();
    const auto started = Varnhold::Manager::ServiceLocator::Initialize();
    for (int frame = 0; frame < 2000 && !started.IsDone(); ++frame) {
      stage::AudioSystem::Current().WaitForLoads();
      Frame();
    }
    ASSERT_TRUE(started.IsDone());
  }
  // The local ad network answers the rewarded videos in this order (call before Start).
  static void AnswerVideos(std::deque<stage::sdk::AdShowMode> answers) {
    stage::sdk::AdNetworkSettings settings;
    settings.seed = 5;
    settings.showScript = std::move(answers);
    stage::sdk::AdNetworkSdk::Install(std::move(settings), {});
  }
  void TearDown() override {
    stage::sdk::AdNetworkSdk::Uninstall();
    CloseScreen();
    stage::TaskScheduler::Main().Reset();
    Varnhold::Manager::PlayerPrefs::Use(nullptr);
  }

  // Loads a scene and lets it start; its controller of type T, or null.
  template <typename T>
  T* OpenScene(const std::string& name) {
    engine_->Scenes().LoadScene(name);
    Frames(10);
    return stage::SceneManager::Main().FindFirstObjectOfType<T>();
  }
  // The campaign battle scene opened and its begin-game banner tapped beside, as a player starts
  // the battle: running.
  Varnhold::UI::LevelScene& OpenRunningBattle() {
    auto* scene = OpenScene<Varnhold::UI::LevelScene>(kLevelScene);
    EXPECT_NE(scene, nullptr);
    for (int frame = 0; frame < 600 && (scene->GetLevelView() == nullptr || scene->Pause()); ++frame) {
      if (auto* banner = stage::SceneManager::Main().FindFirstObjectOfType<Varnhold::Dialog::DialogBeginGame>()) {
        banner->OnClickOutSide();
      }
      Frame();
    }
    EXPECT_FALSE(scene->Pause());
    return *scene;
  }
  // Whether `pointer` stands where `control` does.
  static bool SitsOver(const stage::Handle<stage::Object>& pointer, const stage::Object& control) {
    const stage::Vector3 a = pointer->GetTransform().Position();
    const stage::Vector3 b = control.GetTransform().Position();
    return std::abs(a.x - b.x) < 1e-3F && std::abs(a.y - b.y) < 1e-3F;
  }
  static Varnhold::Manager::StoreManager& Store() {
    return Varnhold::Manager::ServiceLocator::Resolve<Varnhold::Manager::StoreManager>();
  }
  static Varnhold::Manager::LevelStoreManager& Levels() {
    return Varnhold::Manager::ServiceLocator::Resolve<Varnhold::Manager::LevelStoreManager>();
  }
  static Varnhold::Manager::UpgradeManager& Upgrades() {
    return Varnhold::Manager::ServiceLocator::Resolve<Varnhold::Manager::UpgradeManager>();
  }

  stage::sdk::ScopedStandIns standIns_{stage::sdk::StandInSettings{}};
};

}  // namespace Content::Testing
