/*
 * Runs the real start-up sequence frame by frame and checks step order, progress, registration and
 * completion actions. A test installs a service factory, calls ServiceLocator::Initialize and
 * pumps frames until the returned task ends. Services become visible in the registry only after
 * the whole sequence has succeeded, so a fault or a stop leaves it empty. Replacing the scene
 * loader, the fifth of twenty steps, lets tests return false, throw or hold the sequence at a
 * known point. Finished steps are read back from the captured log.
 */
#include "Varnhold/Manager/Startup/StartupSequence.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/Varnhold/EngineFixture.h"
#include "game/Varnhold/Manager/Startup/StartupLog.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/PlayerData/UpgradeManager.h"
#include "stage/audio/AudioSystem.h"
#include "stage/sdk/StandIns.h"
#include "stage/task/CompletionSource.h"

namespace Varnhold::Manager {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;


// Nineteen names for twenty steps: the two data stores share "DataManager", so they count as one
// entry.
constexpr const char* kRegistryNames[] = {
    "DataManager",     "ConfigManager",        "AudioManager",   "SceneLoader",         "UpgradeManager",
    "BoosterStoreManager", "LevelStoreManager", "GameDifficultManager", "VipDataManager", "FreeDataManager",
    "NimbusManager",   "StoreManager",         "ISkinManager",   "BonusManager",        "AdsManager",
    "INotificationManager", "MessagingManager", "AnalyticsManager", "FunctionLogger",
};

// The scene loader is the fifth step; scripting its start shows what the sequence does around
// one step without touching the other services.
class ScriptedSceneLoader final : public SceneLoader {
 public:
  // The script runs inside Initialize, so one that throws does so straight from the call instead
  // of through a faulted task.
  explicit ScriptedSceneLoader(std::function<stage::Task<bool>()> start) : start_(std::move(start)) {}
  [[nodiscard]] stage::Task<bool> Initialize() override { return start_(); }

 protected:
  [[nodiscard]] stage::Task<void> LoadSceneByName(std::string) override { return stage::Task<void>::Completed(); }

 private:
  std::function<stage::Task<bool>()> start_;
};

class StartupSequenceTest : public Varnhold::Testing::EngineTest {
 protected:
  // Runs after the base fixture and the members are built, so the sdk settings in standIns_ are
  // already in force when a test starts.
  StartupSequenceTest() {
    ServiceLocator::Reset();
    Module::Reset();
    PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
  }
  // The body runs before members and base are destroyed, so the registry is cleared while
  // standIns_ and the engine fixture still exist.
  ~StartupSequenceTest() override {
    ServiceLocator::Reset();
    Module::Reset();
    PlayerPrefs::Use(nullptr);
  }

  // Real services, except the scene loader when a script is given.
  StartupSequence::ServiceFactory Factory(std::function<stage::Task<bool>()> sceneLoaderStart = {}) {
    // Captures `this` to count constructions, so the factory must not be called after the fixture
    // is gone. The count shows whether a repeated Initialize builds the services again.
    return [this, sceneLoaderStart] {
      ++constructions_;
      StartupServices services = StartupServices::Construct();
      if (sceneLoaderStart) services.sceneLoader = std::make_unique<ScriptedSceneLoader>(sceneLoaderStart);
      return services;
    };
  }

  // Frames until the task has ended, noting every new progress value (the first step is done
  // before the first frame: the data stores answer at once).
  void RunToEnd(const stage::Task<void>& task) {
    // Capped at 60 * 30 = 1800 frames, so a sequence that hangs fails the test instead of blocking
    // it.
    for (int frame = 0; frame < 60 * 30 && !task.IsDone(); ++frame) {
      // The sounds decode in the background, in real time.
      stage::AudioSystem::Current().WaitForLoads();
      Frame();
      const float progress = ServiceLocator::InitializationProgress();
      // Equal neighbours are skipped, so frames spent waiting inside a step leave no trace in the
      // list.
      if (progresses_.empty() || progresses_.back() != progress) progresses_.push_back(progress);
    }
    ASSERT_TRUE(task.IsDone());
  }


  // Counts names, not objects. Zero means nothing was registered, and the size of kRegistryNames
  // means everything was.
  [[nodiscard]] static std::size_t RegisteredCount() {
    std::size_t registered = 0;
    for (const char* name : kRegistryNames) registered += ServiceLocator::HasService(name) ? 1 : 0;
    return registered;
  }

  stage::sdk::ScopedStandIns standIns_{stage::sdk::StandInSettings{}};
  int constructions_ = 0;
  std::vector<float> progresses_;
};

TEST_F(StartupSequenceTest, StartsEveryServiceInOrderThenRegistersThemAndRunsTheActions) {
  // Different values under the same key in the two namespaces show later which store answers for
  // DataManager.
  PlayerPrefs::Primary().SetString("probe", "first");
  PlayerPrefs::Secondary().SetString("probe", "second");
  StartupSequence::Install(Factory());
  std::vector<std::string> actions;
  // The count is taken inside the action, which proves that registration is finished before the
  // first action runs, not merely by the end of the task.
  ServiceLocator::AddActionRunOnInitCompleted(this, [&] {
    actions.push_back(RegisteredCount() == std::size(kRegistryNames) ? "a: all registered" : "a: not registered");
  });
  ServiceLocator::AddActionRunOnInitCompleted(this, [&] { actions.push_back("b"); });

  EXPECT_EQ(ServiceLocator::InitializationProgress(), 0.0F);
  const auto task = ServiceLocator::Initialize();
  // Recorded before any frame, so the 1 / 20 reached during the call itself is not missed.
  progresses_.push_back(ServiceLocator::InitializationProgress());
  RunToEnd(task);

  EXPECT_FALSE(task.IsFaulted());
  EXPECT_THAT(Testing::StartupStepsLogged(log_.Sink()), ElementsAreArray(Testing::kStartupStepNames));
  std::vector<float> expected;
  // Builds 0.05, 0.1 and so on up to 1. The comparison is exact and in order, so two steps ending
  // within one frame would leave a gap and fail.
  for (int step = 1; step <= 20; ++step) expected.push_back(static_cast<float>(step) / 20.0F);
  EXPECT_THAT(progresses_, ElementsAreArray(expected));
  EXPECT_THAT(actions, ElementsAre("a: all registered", "b"));
  // The second store was registered last under the shared name.
  EXPECT_EQ(ServiceLocator::Resolve<DataManager>().GetString("probe", ""), "second");
  // Initialize after the end gives a finished task at once, and the single construction shows that
  // the sequence did not run again.
  EXPECT_EQ(ServiceLocator::Initialize().IsDone(), true);
  EXPECT_EQ(constructions_, 1);
}

TEST_F(StartupSequenceTest, AppliesTimedUpgradesThatEndedWhileTheAppWasClosed) {
  // A two-minute upgrade of entity type 3, skill 1, from level 0, whose end time is long past.
  // Start-up must raise that skill to level 1 and empty the saved list to "[]", or the upgrade
  // would be applied again next time.
  PlayerPrefs::Primary().SetString(
      "upgrade_info",
      R"([{"entityType":3,"skillIndex":1,"currentLevel":0,"startTime":"2020-01-01T00:00:00+00:00",)"
      R"("endTime":"2020-01-01T00:02:00+00:00","upgradeTime":0.033333335}])");
  StartupSequence::Install(Factory());
  RunToEnd(ServiceLocator::Initialize());

  EXPECT_EQ(ServiceLocator::Resolve<UpgradeManager>().GetSkills().at(Engine::Entities::EntityType::Archer)[1], 1);
  EXPECT_EQ(PlayerPrefs::Primary().GetString("upgrade_info"), "[]");
}

TEST_F(StartupSequenceTest, AFalseStartCountsAndAThrowingOneStopsWithNothingRegistered) {
  struct Case {
    const char* name;
    std::function<stage::Task<bool>()> start;
    bool faulted;
    float progress;
  };
  // A false result still counts as a finished step, so progress reaches 20 / 20 and the actions
  // run. A throw in step five leaves the four earlier steps counted, 4 / 20 = 0.2, and faults the
  // task.
  const Case cases[] = {
      {"false", [] { return stage::Task<bool>::FromResult(false); }, false, 1.0F},
      {"throws",
       []() -> stage::Task<bool> {
         throw std::runtime_error("scene loader broke");
       },
       true, 4.0F / 20.0F},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh registry: the completed state and services of the previous one would
    // make Initialize return without running the new script.
    ServiceLocator::Reset();
    StartupSequence::Install(Factory(c.start));
    bool actionRan = false;
    ServiceLocator::AddActionRunOnInitCompleted(this, [&] { actionRan = true; });

    const auto task = ServiceLocator::Initialize();
    RunToEnd(task);

    EXPECT_EQ(task.IsFaulted(), c.faulted);
    EXPECT_FLOAT_EQ(ServiceLocator::InitializationProgress(), c.progress);
    EXPECT_EQ(actionRan, !c.faulted);
    EXPECT_EQ(RegisteredCount(), c.faulted ? 0U : std::size(kRegistryNames));
  }
}

TEST_F(StartupSequenceTest, AStopDuringAStepLetsItFinishAndSkipsTheRest) {
  // Completed by hand, which keeps the fifth step pending for as long as the test needs.
  stage::CompletionSource<bool> sceneLoaderStarted;
  bool sceneLoaderStarting = false;
  StartupSequence::Install(Factory([&] {
    sceneLoaderStarting = true;
    return sceneLoaderStarted.GetTask();
  }));
  bool actionRan = false;
  ServiceLocator::AddActionRunOnInitCompleted(this, [&] { actionRan = true; });

  const auto task = ServiceLocator::Initialize();
  // The earlier steps need frames of their own. Stopping before the script has been entered would
  // test a stop between steps, not during one.
  for (int frame = 0; frame < 60 * 10 && !sceneLoaderStarting; ++frame) Frame();
  ASSERT_TRUE(sceneLoaderStarting);
  // The order matters: the stop is requested while the step is pending, and only then is the step
  // allowed to finish. It still counts and logs, giving 5 / 20 = 0.25 and five log lines, but the
  // sixth step never starts.
  ServiceLocator::ForceStop();
  (void)sceneLoaderStarted.TrySetResult(true);
  RunToEnd(task);

  // A stop is not an error, so the task ends normally. Callers cannot tell from the task alone
  // that the services were never registered.
  EXPECT_FALSE(task.IsFaulted());
  EXPECT_FLOAT_EQ(ServiceLocator::InitializationProgress(), 5.0F / 20.0F);
  EXPECT_EQ(Testing::StartupStepsLogged(log_.Sink()).size(), 5U);
  EXPECT_FALSE(actionRan);
  EXPECT_EQ(RegisteredCount(), 0U);
}

TEST_F(StartupSequenceTest, AFailedConstructionFaultsWithNoProgressToShow) {
  StartupSequence::Install([]() -> StartupServices { throw std::runtime_error("no services"); });

  // No frame is run: the factory throws before any step is counted, so the task is already faulted
  // when it is returned.
  const auto task = ServiceLocator::Initialize();

  EXPECT_TRUE(task.IsFaulted());
  EXPECT_EQ(ServiceLocator::InitializationProgress(), 0.0F);
  EXPECT_EQ(RegisteredCount(), 0U);
}

}  // namespace
}  // namespace Varnhold::Manager
