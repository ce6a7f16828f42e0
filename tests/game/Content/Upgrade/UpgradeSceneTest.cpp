// The upgrade screen built from its scene on a real offscreen screen, over the game's own
// services after a full start-up: what the player sees and what taps on it do.
#include "Content/Upgrade/UpgradeSceneBuilder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "Content/LaunchContent.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerData/StoreManager.h"
#include "Varnhold/Manager/PlayerData/UpgradeManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Startup/StartupSequence.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/Upgrade/UpgradeQueue.h"
#include "Varnhold/Scene/Upgrade/UpgradeControl.h"
#include "Varnhold/Scene/Upgrade/UpgradeScene.h"
#include "stage/audio/AudioSystem.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/SceneManager.h"
#include "stage/render/OffscreenBackend.h"
#include "stage/render/RenderSystem.h"
#include "stage/sdk/StandIns.h"
#include "stage/task/TaskScheduler.h"
#include "stage/tween/TweenManager.h"
#include "stage/ui/UiSystem.h"

namespace Content::Upgrade {
namespace {

using Engine::Entities::EntityType;
using Varnhold::Manager::ServiceLocator;
using Varnhold::Scene::UpgradeControl;
using Varnhold::Scene::UpgradeScene;

class UpgradeSceneTest : public ::testing::Test {
 protected:
  static constexpr double kFrameSeconds = 0.05;

  void Start(int widthPx, int heightPx) {
    stage::TaskScheduler::Main().Reset();
    ServiceLocator::Reset();
    Varnhold::Manager::Module::Reset();
    Varnhold::Manager::PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
    engine_ = std::make_unique<stage::Engine>();
    render_ = std::make_unique<stage::RenderSystem>(stage::OffscreenBackend::Open(widthPx, heightPx));
    render_->AttachTo(*engine_);
    stage::TweenManager::Main().AttachTo(*engine_);
    ui_ = std::make_unique<stage::UiSystem>(*render_);
    ui_->AttachTo(*engine_);
    Varnhold::Manager::StartupSequence::Install();
    const auto started = ServiceLocator::Initialize();
    for (int frame = 0; frame < 2000 && !started.IsDone(); ++frame) {
      stage::AudioSystem::Current().WaitForLoads();
      Frame();
    }
    ASSERT_TRUE(started.IsDone());
    RegisterLaunchContent();
  }
  void TearDown() override {
    stage::TweenManager::Main().KillAll();
    ui_.reset();
    render_.reset();
    engine_.reset();
    stage::TaskScheduler::Main().Reset();
    ServiceLocator::Reset();
    Varnhold::Manager::Module::Reset();
    Varnhold::Manager::PlayerPrefs::Use(nullptr);
  }

  void Frame() {
    clock_.Clock().Advance(kFrameSeconds);
    engine_->Tick(kFrameSeconds);
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) Frame();
  }
  UpgradeScene& Open() {
    engine_->Scenes().LoadScene("UpgradeScene");
    Frames(10);
    auto* scene = stage::SceneManager::Main().FindFirstObjectOfType<UpgradeScene>();
    EXPECT_NE(scene, nullptr);
    return *scene;
  }
  void Shoot(const std::string& name) {
    const auto path = std::filesystem::path(::testing::TempDir()) / (name + ".png");
    EXPECT_TRUE(render_->SaveScreenshot(path.string())) << path;
  }
  static Varnhold::Manager::StoreManager& Store() { return ServiceLocator::Resolve<Varnhold::Manager::StoreManager>(); }
  static Varnhold::Manager::LevelStoreManager& Levels() {
    return ServiceLocator::Resolve<Varnhold::Manager::LevelStoreManager>();
  }
  static Varnhold::Manager::UpgradeManager& Upgrades() {
    return ServiceLocator::Resolve<Varnhold::Manager::UpgradeManager>();
  }

  stage::sdk::ScopedStandIns standIns_{stage::sdk::StandInSettings{}};
  stage::ScopedVirtualClock clock_;
  stage::ScopedLogCapture log_;
  std::unique_ptr<stage::Engine> engine_;
  std::unique_ptr<stage::RenderSystem> render_;
  std::unique_ptr<stage::UiSystem> ui_;
};

TEST_F(UpgradeSceneTest, AUnitSelectedWithATimedUpgradeRunning) {
  for (const auto& size : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
    Start(size.first, size.second);
    Store().SetCoins(5000);
    Store().SetGems(40);
    Levels().SetUpgradePoints(3);
    UpgradeScene& scene = Open();
    scene.OnSkillClicked(EntityType::Miner, 1, "");
    scene.OnUpgradeButtonClicked();
    Frames(25);
    const auto* queue = scene.upgradeControl->Queue();
    ASSERT_EQ(queue->Entries().size(), 1U);
    EXPECT_EQ(Store().Coins(), 5000 - 400);
    EXPECT_EQ(Levels().UpgradePoints(), 2);
    Shoot("upgrade_" + std::to_string(size.first));
    TearDown();
  }
}

}  // namespace
}  // namespace Content::Upgrade
