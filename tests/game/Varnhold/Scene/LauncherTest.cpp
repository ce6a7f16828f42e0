/*
 * Follows the launcher from its first frame to the scene it leaves for. On a later start it
 * preloads the menu, holds it back and enters it after the bar has slid away; the first start goes
 * to the tutorial through the splash instead. The play button can cut the slide short, but leaving
 * happens once. The remaining tests cover a slide that ends too early, a launcher destroyed during
 * start-up and the debug command.
 */
#include "Varnhold/Scene/Launcher.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Omberlyn/CmdReceiver/AndroidShellCmdReceiver.h"
#include "Varnhold/Manager/PlayerData/Record.h"
#include "game/Varnhold/Scene/LaunchFixture.h"
#include "stage/core/Application.h"

namespace Varnhold::Scene::Testing {
namespace {

using Engine::Strategy::BoosterType;
using Manager::ServiceLocator;

// Delivers the text through the shared command receiver, the route by which the launcher hears it,
// so no test calls the launcher's handler directly.
void SendCommand(const std::string& text) {
  Omberlyn::Extension::CmdReceiver::AndroidShellCmdReceiver::GetInstance(true).Notify(text);
}

TEST(LauncherBarTest, WidthFollowsProgressAndAStartedBarShowsAtLeastTwenty) {
  struct Case {
    float progress;
    float width;
  };
  // The full width is 538. A progress of 0.03 would give 16.14 and is raised to 20, while 1/20
  // gives 26.9 and stays as it is. Zero remains zero, so the minimum applies only once progress
  // has begun.
  for (const Case& row : {Case{0.0F, 0.0F}, Case{0.02F, 20.0F}, Case{0.03F, 20.0F}, Case{1.0F / 20.0F, 26.9F},
                          Case{0.5F, 269.0F}, Case{1.0F, 538.0F}}) {
    EXPECT_NEAR(Launcher::BarWidth(row.progress), row.width, 1e-4F) << row.progress;
  }
}

TEST_F(LaunchTest, StartSetsUpTheScreenAndTheBarFollowsStartUp) {
  stage::Application::SetVersionName("1.4.2");
  stage::Application::SetVersionCode(42);
  Launch(1);
  EXPECT_TRUE(stage::Application::ScreenNeverSleeps());
  EXPECT_EQ(stage::Application::TargetFrameRate(), 60);
  EXPECT_EQ(launcher_->versionText->GetText(), "Version 1.4.2 - Build 42");
  EXPECT_EQ(fill_->Rect()->SizeDelta().x, 0.0F);

  // One of the fixture's 20 steps, so the bar should reach 538 / 20 = 26.9.
  ServiceLocator::CountInitializationStep();
  Frame();
  EXPECT_NEAR(fill_->Rect()->SizeDelta().x, 26.9F, 1e-4F);
  EXPECT_EQ(fill_->Rect()->SizeDelta().y, 20.0F);
}

TEST_F(LaunchTest, ALaterLaunchPreloadsTheMenuAndEntersItAfterTheSlide) {
  Launch(2);
  Release();
  ASSERT_NE(launcher_->asyncOperation, nullptr);
  EXPECT_TRUE(log_.Sink().Contains("Pro :"));
  Frames(10);
  EXPECT_TRUE(launcher_->isDone);
  // A preload whose activation is withheld stops at 0.9; the rest follows once activation is
  // allowed.
  EXPECT_FLOAT_EQ(launcher_->asyncOperation->Progress(), 0.9F);
  EXPECT_FALSE(launcher_->asyncOperation->ActivationAllowed());
  EXPECT_TRUE(log_.Sink().Contains("Scene load completed"));
  const float barY = launcher_->loadingBar->GetTransform().LocalPosition().y;

  Frames(42);  // 0.87 s after the template service became ready: still sliding
  EXPECT_EQ(ActiveSceneName(), kLaunch);
  EXPECT_LT(launcher_->loadingBar->GetTransform().LocalPosition().y, barY);
  const int frames = FramesUntil([] { return ActiveSceneName() == "MainMenu"; });
  // With the 52 frames already run, the menu must open within about 1.1 s, so the launcher cannot
  // be waiting much beyond the slide.
  EXPECT_LT(frames, 15);
  EXPECT_EQ(ActiveSceneName(), "MainMenu");
  EXPECT_EQ(EventCount("track_soft_currency"), 0);
  // The manager object came along; the launcher did not.
  EXPECT_NE(stage::SceneManager::Main().FindFirstObjectOfType<Manager::PrefabManager>(), nullptr);
  EXPECT_EQ(stage::SceneManager::Main().FindFirstObjectOfType<Launcher>(), nullptr);
}

TEST_F(LaunchTest, TheFirstLaunchGoesToTheTutorialThroughTheSplashAndTheButtonThenDoesNothing) {
  Launch(1);
  Release();
  // A first start does not preload the menu, since it will not go there.
  EXPECT_EQ(launcher_->asyncOperation, nullptr);
  EXPECT_FALSE(log_.Sink().Contains("Pro :"));

  // Stops on the frame in which the event appears, so the overlay is examined at the moment of
  // leaving, before the tutorial scene replaces the launch scene.
  FramesUntil([this] { return EventCount("track_soft_currency") > 0; });
  const auto& ftue = analytics_->events.back();
  EXPECT_EQ(ftue.name, "track_soft_currency");
  EXPECT_EQ(Parameter(ftue, "category"), "display_menu");
  EXPECT_EQ(Parameter(ftue, "sink_type"), "sink_free");
  EXPECT_EQ(Parameter(ftue, "source_type"), "source_coin");
  EXPECT_EQ(Parameter(ftue, "value"), "5000");
  EXPECT_EQ(Parameter(ftue, "reason"), "FTUE_soft_currency");
  EXPECT_TRUE(overlay_->splash->ActiveSelf());
  EXPECT_FALSE(overlay_->loading->ActiveSelf());
  EXPECT_EQ(overlay_->canvasGroup->Alpha(), 1.0F);

  // The slide has left already: the button takes nobody anywhere a second time.
  launcher_->OnPlayButtonClicked();
  EXPECT_EQ(EventCount("track_click"), 0);
  EXPECT_TRUE(sounds_.empty());
  FramesUntil([] { return ActiveSceneName() == "LevelSceneTutorial"; });
  EXPECT_EQ(ActiveSceneName(), "LevelSceneTutorial");
  // Still one after the scene change, so neither the tap nor the rest of the departure reported it
  // again.
  EXPECT_EQ(EventCount("track_soft_currency"), 1);
}

TEST_F(LaunchTest, LeavingTakesBackTheTutorialBoosterOnce) {
  // Set before the launch so that the launcher finds it when it leaves. The 2 is not an amount:
  // three boosters are added below and two remain, so one was taken. The record then reads 0,
  // which keeps it from being taken again.
  Manager::Record::SetTutorial2BoosterMineHarderRetrack(2);
  Launch(2);
  Release();
  for (int i = 0; i < 3; ++i) boosters_->AddBooster(BoosterType::MinerHarder);
  FramesUntil([] { return ActiveSceneName() == "MainMenu"; });
  EXPECT_EQ(Manager::Record::Tutorial2BoosterMineHarderRetrack(), 0);
  EXPECT_EQ(boosters_->GetBoosterValue(BoosterType::MinerHarder), 2);
}

TEST_F(LaunchTest, ThePlayButtonIgnoresTapsUntilItCanLeaveThenLeavesOnce) {
  Launch(2);
  launcher_->OnPlayButtonClicked();
  // A tap that comes too early must not set the lock, or it would use up the one departure and the
  // later taps would do nothing.
  EXPECT_FALSE(launcher_->lockBtnPlay);
  Release();
  Frames(4);  // the menu preload is ready, the slide has not ended
  ASSERT_EQ(ActiveSceneName(), kLaunch);

  launcher_->OnPlayButtonClicked();
  // The second tap falls in the same frame, before the scene has changed, so only the lock can
  // stop a second click event and sound.
  launcher_->OnPlayButtonClicked();
  EXPECT_EQ(EventCount("track_click"), 1);
  EXPECT_THAT(sounds_, ::testing::ElementsAre("sound 7"));
  EXPECT_EQ(Parameter(analytics_->events.back(), "button_name"), "Play Button");
  // One frame is enough because the menu is already loaded and waits only for activation.
  Frame();
  EXPECT_EQ(ActiveSceneName(), "MainMenu");
}

TEST_F(LaunchTest, AnExitSlideThatEndsBeforeTheMenuIsReadyLeavesOnceItIs) {
  Launch(2);
  // The templates are ready before start-up has ended, so the slide runs out first.
  stage::SceneManager::Main().FindFirstObjectOfType<Manager::PrefabManager>()->isReady = true;
  FramesUntil([this] { return log_.Sink().Contains("the next scene is not ready yet"); });
  ASSERT_EQ(ActiveSceneName(), kLaunch);

  Release();
  // The slide is over and will not end a second time, so the menu becoming ready must itself
  // trigger the departure.
  FramesUntil([] { return ActiveSceneName() == "MainMenu"; });
  EXPECT_EQ(ActiveSceneName(), "MainMenu");
}

TEST_F(LaunchTest, DestroyingTheLauncherMidStartUpStopsStartUpAndDropsTheMenuPreload) {
  Launch(2);
  launcher_->GetObject().Destroy();
  Frame();
  EXPECT_TRUE(ServiceLocator::ForceStopped());
  // Start-up is completed anyway, and the fixture registers its services regardless. A launcher
  // that still listened would log its line or open the menu.
  Release();
  Frames(3);
  EXPECT_FALSE(log_.Sink().Contains("Pro :"));
  EXPECT_EQ(ActiveSceneName(), kLaunch);
}

TEST_F(LaunchTest, DebugLevelSwitchesOnForOneOnlyAndIsSafeBeforeAndAfterTheLauncher) {
  Launch(2);
  SendCommand(R"({"cmd":"debug_level","data":"1"})");
  // No level store exists before Release, so the command must end in a log message instead of a
  // crash.
  EXPECT_TRUE(log_.Sink().Contains("Cannot find the requested service: LevelStoreManager"));
  Release();

  struct Case {
    const char* data;
    bool debug;
  };
  // A "1" precedes every value expected to switch off, so each of those rows shows a real change
  // from on to off. Even "true" counts as off.
  for (const Case& row :
       {Case{"1", true}, Case{"0", false}, Case{"1", true}, Case{"true", false}, Case{"1", true}, Case{"", false}}) {
    SendCommand(std::string(R"({"cmd":"debug_level","data":")") + row.data + "\"}");
    EXPECT_EQ(levels_->EnableDebug(), row.debug) << '"' << row.data << '"';
  }

  launcher_->GetObject().Destroy();
  Frame();
  // The last row left debugging off, so a command still heard after the launcher's destruction
  // would turn it on and be noticed.
  SendCommand(R"({"cmd":"debug_level","data":"1"})");
  EXPECT_FALSE(levels_->EnableDebug());
}

}  // namespace
}  // namespace Varnhold::Scene::Testing
