// The whole start-up as a player's machine runs it, headless on the virtual clock: a fresh data
// directory, the launch scene, the twenty services, and the screen the launcher routes to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/GameSessionFixture.h"
#include "app/varnhold/GameSession.h"
#include "game/Varnhold/Manager/Startup/StartupLog.h"
#include "Varnhold/Manager/Storage/DataManager.h"
#include "Varnhold/Manager/Notifications/INotificationManager.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/Scenes/SceneLoader.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/Application.h"
#include "stage/prefs/PreferenceStore.h"
#include "stage/sdk/NotificationStandIn.h"

namespace varnhold {
namespace {

using Varnhold::Manager::DataManager;
using Varnhold::Manager::INotificationManager;
using Varnhold::Manager::PlayerPrefs;
using Varnhold::Manager::SceneLoader;
using Varnhold::Manager::ServiceLocator;

class StartupFlowTest : public GameSessionTest {
 protected:
  StartupFlowTest() : GameSessionTest("varnhold-startup-") {
    stage::Application::SetVersionName("1.4.2");
    stage::Application::SetVersionCode(42);
  }

  // One run of the game until the launcher has handed over to another screen; `atEnd` looks at
  // (or plays on) the running game before it shuts down. Gives the screen reached.
  std::string Launch(const Play& atEnd = {}) {
    GameSessionSettings settings;
    settings.standInArguments = arguments_;
    progresses_.clear();
    std::string reached;
    RunGame(
        std::move(settings),
        [&](GameSession& session, stage::VirtualClock& clock) {
          if (atEnd) atEnd(session, clock);
          reached = session.ActiveSceneName();
        },
        [this] {
          const float progress = ServiceLocator::InitializationProgress();
          if (progresses_.empty() || progresses_.back() != progress) progresses_.push_back(progress);
        });
    return reached;
  }

  // The index of the first log line that starts with the text, or npos.
  [[nodiscard]] std::size_t FirstLogLine(const std::string& start) {
    const auto records = log_.Sink().Records();
    for (std::size_t i = 0; i < records.size(); ++i) {
      if (records[i].text.rfind(start, 0) == 0) return i;
    }
    return std::string::npos;
  }

  std::vector<std::string> arguments_;
  std::vector<float> progresses_;
};

TEST_F(StartupFlowTest, TheFirstLaunchGoesToTheTutorialAndTheNextToTheMainMenu) {
  bool secondStoreWins = false;
  bool overlayHandedOver = false;
  const std::string first = Launch([&](GameSession&, stage::VirtualClock&) {
    // Written through the registry's data store, read back from the second namespace.
    ServiceLocator::Resolve<DataManager>().SetString("registry_probe", "second");
    secondStoreWins = PlayerPrefs::Secondary().GetString("registry_probe", "") == "second";
    overlayHandedOver = ServiceLocator::Resolve<SceneLoader>().Loading() != nullptr;
  });

  EXPECT_EQ(first, "LevelSceneTutorial");
  EXPECT_THAT(Varnhold::Manager::Testing::StartupStepsLogged(log_.Sink()),
              ::testing::ElementsAreArray(Varnhold::Manager::Testing::kStartupStepNames));
  ASSERT_FALSE(progresses_.empty());
  EXPECT_EQ(progresses_.back(), 1.0F);
  for (std::size_t i = 1; i < progresses_.size(); ++i) EXPECT_LT(progresses_[i - 1], progresses_[i]);
  EXPECT_TRUE(secondStoreWins);
  EXPECT_TRUE(overlayHandedOver);

  // The first launch never preloads the menu.
  EXPECT_EQ(FirstLogLine("Pro :"), std::string::npos);

  log_.Sink().Clear();
  EXPECT_EQ(Launch(), "MainMenu");
  // The completion actions run in the order their components started: the launch scene's own
  // launcher (its menu preload) before the kept manager object (its template tables).
  const auto preload = FirstLogLine("Pro :");
  const auto templates = FirstLogLine("Added dialog: ");
  ASSERT_NE(preload, std::string::npos);
  ASSERT_NE(templates, std::string::npos);
  EXPECT_LT(preload, templates);
}

TEST_F(StartupFlowTest, DamagedSavesStillLeaveTheLaunchScreen) {
  ASSERT_EQ(Launch(), "LevelSceneTutorial");
  // Hand-edited records: each service starts that record afresh.
  {
    auto preferences = stage::PreferenceStore::OpenInDirectory(dataDirectory_);
    ASSERT_TRUE(preferences);
    auto& second = preferences.Value()->Preferences(stage::PreferenceNamespace::Secondary);
    auto& first = preferences.Value()->Preferences(stage::PreferenceNamespace::Primary);
    second.SetString("level_manager", "{not json");
    second.SetString("upgrade_manager", "[1,");
    first.SetString("vip_manager", "\"text\"");
  }
  EXPECT_EQ(Launch(), "MainMenu");

  // A preference file that is no database at all is moved aside and the game starts over.
  std::filesystem::remove(dataDirectory_ / stage::PreferenceStore::kFileName);
  std::ofstream(dataDirectory_ / stage::PreferenceStore::kFileName) << "this is not a database";
  EXPECT_EQ(Launch(), "LevelSceneTutorial");
}

TEST_F(StartupFlowTest, AReminderDueInTwoSecondsFiresWhileTheGameRuns) {
  constexpr int kReminderId = 77;
  const auto shownReminders = [] {
    int count = 0;
    for (const auto& record : stage::sdk::NotificationStandIn::Scheduler().Shown().Records()) {
      count += record.value("id", -1) == kReminderId ? 1 : 0;
    }
    return count;
  };
  int shownEarly = -1;
  int shownInTime = -1;
  int toasts = 0;
  (void)Launch([&](GameSession& session, stage::VirtualClock& clock) {
    // What the toast shows while the game runs.
    const stage::ScopedConnection fired = stage::sdk::NotificationStandIn::Scheduler().Fired().Connect(
        [&toasts](const stage::sdk::NotificationEntry& entry) { toasts += entry.id == kReminderId ? 1 : 0; });
    ServiceLocator::Resolve<INotificationManager>().AddUpgradeNotification(kReminderId, 2.0F / 3600.0F);
    (void)session.RunHeadless(clock, 60);
    shownEarly = shownReminders();
    (void)session.RunHeadless(clock, 2 * 60);
    shownInTime = shownReminders();
  });
  EXPECT_EQ(shownEarly, 0);
  EXPECT_EQ(shownInTime, 1);
  EXPECT_EQ(toasts, 1);

  // The next start, as if the player had tapped that reminder.
  arguments_ = {"--notification-tap", std::to_string(kReminderId)};
  const auto clicked = [this] { return FirstLogLine("[Omberlyn] Received clicked from Notification id: 77"); };
  log_.Sink().Clear();
  (void)Launch();
  EXPECT_NE(clicked(), std::string::npos);
}

}  // namespace
}  // namespace varnhold
