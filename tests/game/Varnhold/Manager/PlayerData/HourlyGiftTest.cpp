/*
 * Checks a chain of timed reward slots by running HourlyDataManager as an engine component among
 * registered services. Launch registers data, config and a recording notification manager, ticks
 * the engine to start the component and then completes the registry. From there GetDataFromSaved
 * acts as the poll: it renews the chain, opens its first slot or reads saved slots back. FreeClaim
 * and Claim move single slots along, and SaveCurrentSaveData stores them for the next poll or
 * restart.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "PlayerDataFixture.h"
#include "Varnhold/Manager/PlayerData/HourlyDataManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"

namespace Varnhold::Manager::Testing {
namespace {

using State = HourlyRewardSaveData::State;

constexpr const char* kKey = "hourly_manager";

// Records the delay in hours of each hourly reminder and ignores the other calls. The list belongs
// to the fixture, because the registry owns this object and each Launch makes a new one.
class RecordingNotificationManager final : public INotificationManager {
 public:
  explicit RecordingNotificationManager(std::vector<float>* delays) : delays_(delays) {}
  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  void RetentionReminder() override {}
  void AddHourlyGiftNotification(float delayHours) override { delays_->push_back(delayHours); }
  void AddUpgradeNotification(int /*id*/, float /*hours*/) override {}
  void RemoveNotification(int /*id*/) override {}

 private:
  std::vector<float>* delays_;
};

class HourlyGiftTest : public PlayerDataTest {
 protected:
  ~HourlyGiftTest() override {
    // The engine goes first, so the component is destroyed while the services it was launched with
    // are still registered.
    engine_.reset();
    ServiceLocator::Reset();
    std::error_code ignored;
    // The overload with an error code reports a failed removal instead of throwing out of the
    // destructor. The path is empty unless UseFileStore ran.
    if (!directory_.empty()) std::filesystem::remove_all(directory_, ignored);
  }

  // The function_config the remote side would send, with the built-in members otherwise.
  void UseFunctionConfig(int resetHours, float delayMinutes) {
    // Takes effect at the next Launch, which reads this text, so it has to be called before it.
    functionConfig_ = R"({"hourly_gift_delay_minute":)" + std::to_string(delayMinutes) +
                      R"(,"hourly_gift_reset_hours":)" + std::to_string(resetHours) + "}";
  }

  // Keeps the preferences in a file, so that Restart reopens what was written.
  void UseFileStore() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varnhold-hourly-XXXXXX").string();
    // mkdtemp replaces the X characters in place, which is why the pattern is a mutable string and
    // is copied to directory_ only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    directory_ = pattern;
    OpenFileStore();
  }

  // The launch scene's start: the component starts, then the registry completes its start-up.
  HourlyDataManager& Launch(std::size_t slots = 3) {
    ServiceLocator::Reset();
    auto data = std::make_unique<CountingDataManager>(std::make_unique<LocalSecondDataStorage>());
    // Borrowed: the registry owns the object, and the pointer holds until the registry is next
    // reset.
    data_ = data.get();
    ServiceLocator::Register<DataManager>(std::move(data));
    auto config = std::make_unique<NullConfigManager>();
    ConfigDefaults::Register(*config);
    // Comes after the built-in defaults, so that the test's text takes the place of the registered
    // one.
    if (!functionConfig_.empty()) config->SetDefaultString("function_config", functionConfig_);
    ServiceLocator::Register<ConfigManager>(std::move(config));
    ServiceLocator::Register<INotificationManager>(std::make_unique<RecordingNotificationManager>(&reminders_));

    engine_ = std::make_unique<stage::Engine>();
    stage::Object& holder = stage::Object::Create("Manager");
    // The number of reward infos decides how many slots the chain has.
    holder.AddComponent<HourlyDataManager>(std::vector<HourlyRewardInfo>(slots));
    engine_->Tick(1.0 / 60.0);
    // Having started, the component is still not registered; it can be resolved only after
    // CompleteInitialization, so the order of these lines matters.
    EXPECT_FALSE(ServiceLocator::HasService("HourlyDataManager"));
    ServiceLocator::CompleteInitialization();
    return ServiceLocator::Resolve<HourlyDataManager>();
  }

  HourlyDataManager& Restart() {
    // The component is gone before its store is exchanged. References from an earlier Launch are
    // invalid from here on.
    engine_.reset();
    if (!directory_.empty()) {
      // The old store is let go before the same directory is opened again, so the values that
      // follow come from the file. Without a directory the current preferences simply stay in use.
      PlayerPrefs::Use(nullptr);
      OpenFileStore();
    }
    return Launch();
  }

  [[nodiscard]] static std::vector<State> States(const HourlyDataManager& hourly) {
    std::vector<State> states;
    for (const auto& slot : hourly.rewardSaveDatas()) states.push_back(slot.state);
    return states;
  }

  stage::ScopedLogCapture log_;
  CountingDataManager* data_ = nullptr;
  std::vector<float> reminders_;
  std::string functionConfig_;
  std::unique_ptr<stage::Engine> engine_;

 private:
  void OpenFileStore() {
    auto store = stage::PreferenceStore::OpenInDirectory(directory_);
    ASSERT_TRUE(store) << store.Error();
    PlayerPrefs::Use(std::move(store).Value());
  }

  std::filesystem::path directory_;
};

TEST_F(HourlyGiftTest, FirstRunRenewsFirstAndOpensTheChainAtTheNextPoll) {
  auto& hourly = Launch();
  EXPECT_EQ(data_->GetString(kKey, ""), R"({"saveDataKey":"","lastResetTimeKey":""})");
  EXPECT_EQ(hourly.HoursRenew(), 8);
  EXPECT_TRUE(reminders_.empty());

  // With no start time saved, the first poll only renews: it stores the time, asks for one
  // reminder in eight hours and leaves the slot text empty.
  hourly.GetDataFromSaved();
  EXPECT_EQ(reminders_, std::vector<float>{8.0f});
  EXPECT_EQ(States(hourly), (std::vector<State>{State::NotReady, State::NotReady, State::NotReady}));
  EXPECT_FALSE(hourly.HasReadyReward());
  EXPECT_EQ(hourly.SaveDataKey(), "");
  EXPECT_EQ(hourly.LastResetTimeKey(), NowText());

  // The second poll finds a running period but no slots, so it builds them and opens the first.
  // The period is not renewed, hence no further reminder.
  hourly.GetDataFromSaved();
  EXPECT_EQ(States(hourly), (std::vector<State>{State::FreeClaim, State::NotReady, State::NotReady}));
  EXPECT_TRUE(hourly.HasReadyReward());
  EXPECT_EQ(hourly.rewardSaveDatas()[2].index, 2);
  EXPECT_NE(hourly.SaveDataKey(), "");
  EXPECT_EQ(reminders_.size(), 1u);
}

TEST_F(HourlyGiftTest, TheChainRenewsJustAfterItsPeriod) {
  auto& hourly = Launch();
  hourly.GetDataFromSaved();
  hourly.GetDataFromSaved();
  hourly.FreeClaim(0);
  // Saved before the next poll, because the poll takes its slots from the saved text.
  hourly.SaveCurrentSaveData();

  // Exactly eight hours still belong to the period. The extra second below ends it, which empties
  // the slot text and asks for a second reminder.
  AdvanceHours(8);
  hourly.GetDataFromSaved();
  EXPECT_EQ(hourly.rewardSaveDatas()[0].state, State::Counting);
  EXPECT_EQ(reminders_.size(), 1u);

  clock_.Advance(1.0);
  hourly.GetDataFromSaved();
  EXPECT_EQ(States(hourly), (std::vector<State>{State::NotReady, State::NotReady, State::NotReady}));
  EXPECT_EQ(reminders_.size(), 2u);
  EXPECT_EQ(hourly.SaveDataKey(), "");
}

TEST_F(HourlyGiftTest, AStartTimeInTheFutureRenewsTheChain) {
  auto& hourly = Launch();
  hourly.GetDataFromSaved();
  hourly.GetDataFromSaved();
  // The elapsed time is now minus two hours. The chain renews from the present instead of waiting
  // for the clock to catch up.
  AdvanceHours(-2);
  hourly.GetDataFromSaved();
  EXPECT_EQ(reminders_.size(), 2u);
  EXPECT_EQ(hourly.LastResetTimeKey(), NowText());
}

TEST_F(HourlyGiftTest, AMissingPeriodRenewsAtTheBuiltInEightHours) {
  UseFunctionConfig(0, 0.0f);
  auto& hourly = Launch();
  EXPECT_EQ(hourly.HoursRenew(), 8);
  hourly.GetDataFromSaved();
  // If zero hours were taken literally, one second would already exceed the period, and this poll
  // would renew again and add a reminder.
  clock_.Advance(1.0);
  hourly.GetDataFromSaved();
  hourly.GetDataFromSaved();
  EXPECT_EQ(reminders_, std::vector<float>{8.0f});
}

TEST_F(HourlyGiftTest, RemoteDurationsAreHeldToSaneRanges) {
  struct Case {
    int resetHours;
    float delayMinutes;
    int heldHours;
    double heldMinutes;
  };
  // Too large values fall to the maxima and a negative delay to zero. 5e9 minutes is about 9,500
  // years, which on top of 2026 would pass the four-digit years used in the saved times.
  for (const Case& row : {Case{2'000'000'000, 1e30F, HourlyDataManager::kMaxHoursRenew, HourlyDataManager::kMaxDelayMinutes},
                          Case{100'000, 5e9F, HourlyDataManager::kMaxHoursRenew, HourlyDataManager::kMaxDelayMinutes},
                          Case{12, -30.0F, 12, 0.0}}) {
    UseFunctionConfig(row.resetHours, row.delayMinutes);
    auto& hourly = Launch(1);
    EXPECT_EQ(hourly.HoursRenew(), row.heldHours) << row.resetHours;
    hourly.GetDataFromSaved();
    hourly.GetDataFromSaved();
    hourly.FreeClaim(0);
    hourly.SaveCurrentSaveData();
    const auto& slot = hourly.rewardSaveDatas()[0];
    EXPECT_DOUBLE_EQ((slot.endTime - slot.startTime).TotalMinutes(), row.heldMinutes) << row.delayMinutes;
    // What was saved reads back: the slot is still counting, not a fresh chain.
    hourly.GetDataFromSaved();
    ASSERT_EQ(hourly.rewardSaveDatas().size(), 1U);
    EXPECT_EQ(hourly.rewardSaveDatas()[0].state, State::Counting) << row.delayMinutes;
    // Removes this row's component before the next Launch empties the registry and builds a new
    // engine.
    engine_.reset();
  }
}

TEST_F(HourlyGiftTest, UseBeforeStartUpHasCompletedOnlyLogs) {
  // The registry is left empty and never completed, so the component has started but has no
  // services to work with. The three calls must leave the slots empty.
  ServiceLocator::Reset();
  engine_ = std::make_unique<stage::Engine>();
  auto& hourly = stage::Object::Create("Manager").AddComponent<HourlyDataManager>(std::vector<HourlyRewardInfo>(2));
  engine_->Tick(1.0 / 60.0);
  hourly.GetDataFromSaved();
  hourly.ResetSaveData();
  hourly.SaveCurrentSaveData();
  EXPECT_TRUE(hourly.rewardSaveDatas().empty());
  EXPECT_TRUE(log_.Sink().Contains("Hourly gift GetDataFromSaved before start-up has completed"));
}

TEST_F(HourlyGiftTest, ClaimingWalksTheChain) {
  auto& hourly = Launch();
  hourly.GetDataFromSaved();
  hourly.GetDataFromSaved();

  // Without a configured delay the countdown is over the moment it starts, so the slot can be
  // taken at the same clock time.
  hourly.FreeClaim(0);
  EXPECT_TRUE(hourly.rewardSaveDatas()[0].CanGetReward());
  EXPECT_TRUE(hourly.HasReadyReward());
  hourly.Claim(0);
  EXPECT_EQ(States(hourly), (std::vector<State>{State::Claimed, State::FreeClaim, State::NotReady}));
  // A slot that was just opened can be claimed directly, without FreeClaim first, and each claim
  // opens the one after it.
  hourly.Claim(1);
  hourly.Claim(2);
  EXPECT_EQ(States(hourly), (std::vector<State>{State::Claimed, State::Claimed, State::Claimed}));
  EXPECT_FALSE(hourly.HasReadyReward());

  // One past the end and one before the start: both indexes are ignored, and the list does not
  // grow.
  hourly.Claim(3);
  hourly.FreeClaim(-1);
  EXPECT_EQ(hourly.rewardSaveDatas().size(), 3u);
}

TEST_F(HourlyGiftTest, ACountdownMustRunOutBeforeTheSlotCanBeTaken) {
  UseFunctionConfig(8, 5.0f);
  auto& hourly = Launch(1);
  hourly.GetDataFromSaved();
  hourly.GetDataFromSaved();
  hourly.FreeClaim(0);
  const auto& slot = hourly.rewardSaveDatas()[0];
  EXPECT_FLOAT_EQ(slot.time, 5.0f);
  EXPECT_EQ((slot.endTime - slot.startTime).TotalMinutes(), 5.0);
  EXPECT_FALSE(hourly.HasReadyReward());
  // Five minutes are 300 s. At 299 the slot still waits and at 300 it is ready, so the end time
  // counts as reached, unlike the renewal period, which must be exceeded.
  clock_.Advance(299.0);
  EXPECT_FALSE(hourly.HasReadyReward());
  clock_.Advance(1.0);
  EXPECT_TRUE(hourly.HasReadyReward());
}

TEST_F(HourlyGiftTest, ClaimsSurviveARestartOfTheStore) {
  UseFileStore();
  auto& hourly = Launch();
  hourly.GetDataFromSaved();
  hourly.GetDataFromSaved();
  hourly.FreeClaim(0);
  hourly.Claim(0);
  hourly.FreeClaim(1);
  hourly.SaveCurrentSaveData();
  // A copy, since Restart destroys the manager that holds the slots.
  const auto before = hourly.rewardSaveDatas();

  AdvanceHours(1);
  auto& restarted = Restart();
  // One poll is enough here: the period is running and slots are saved, so they are read back
  // rather than built. The start and end times must be the old ones, not moved by the hour that
  // passed.
  restarted.GetDataFromSaved();
  EXPECT_EQ(States(restarted), (std::vector<State>{State::Claimed, State::Counting, State::NotReady}));
  EXPECT_EQ(restarted.rewardSaveDatas()[1].startTime, before[1].startTime);
  EXPECT_EQ(restarted.rewardSaveDatas()[1].endTime, before[1].endTime);
  EXPECT_TRUE(restarted.HasReadyReward());
  EXPECT_EQ(reminders_.size(), 1u);
}

TEST_F(HourlyGiftTest, InitializeRemindsForWhatIsLeftOfThePeriod) {
  auto& hourly = Launch();
  hourly.GetDataFromSaved();
  AdvanceHours(3);
  // Initialize runs again on the live component. Three of the eight hours are gone, so the new
  // reminder asks for five.
  EXPECT_TRUE(hourly.Initialize().Result());
  ASSERT_EQ(reminders_.size(), 2u);
  EXPECT_FLOAT_EQ(reminders_[1], 5.0f);
}

TEST_F(HourlyGiftTest, SlotsAreSavedAsIsoLocalTimesAndReadBack) {
  auto& hourly = Launch(2);
  hourly.GetDataFromSaved();
  hourly.GetDataFromSaved();
  // The states are saved as numbers, here 4 for FreeClaim and 1 for NotReady, so renumbering the
  // enum would misread existing saves. Unset times are written as year 1 without an offset.
  EXPECT_EQ(hourly.SaveDataKey(),
            R"([{"state":4,"startTime":"0001-01-01T00:00:00","endTime":"0001-01-01T00:00:00","index":0,"time":0.0},)"
            R"({"state":1,"startTime":"0001-01-01T00:00:00","endTime":"0001-01-01T00:00:00","index":1,"time":0.0}])");
  hourly.FreeClaim(0);
  hourly.SaveCurrentSaveData();
  // A time that was set carries its offset: midnight UTC on the virtual clock is saved as 01:00
  // with +01:00.
  EXPECT_NE(hourly.SaveDataKey().find(R"("startTime":"2026-01-01T01:00:00+01:00")"), std::string::npos);

  const auto slots = HourlyRewardSaveData::ListFromText(hourly.SaveDataKey());
  ASSERT_EQ(slots.size(), 2u);
  EXPECT_EQ(slots[0].state, State::Counting);
  EXPECT_EQ(slots[0].startTime, hourly.rewardSaveDatas()[0].startTime);
  // The year 1 text must become a default DateTime again, or writing the list back would not give
  // the same text.
  EXPECT_EQ(slots[1].startTime, stage::DateTime());
  EXPECT_EQ(HourlyRewardSaveData::ListToText(slots), hourly.SaveDataKey());
}

TEST_F(HourlyGiftTest, AStartDropsTheOlderLayoutAndKeepsTheRecord) {
  // The record goes to the secondary store and the older keys to the primary one, so the clean-up
  // has to reach both without touching the record.
  const std::string record = R"({"saveDataKey":"","lastResetTimeKey":")" + NowText() + R"("})";
  PlayerPrefs::Secondary().SetString(kKey, record);
  PlayerPrefs::Primary().SetString("hourly_gift_saved", "old");
  PlayerPrefs::Primary().SetString("last_reset_time_hourly_gift", "old");
  Launch();
  EXPECT_FALSE(PlayerPrefs::Primary().HasKey("hourly_gift_saved"));
  EXPECT_FALSE(PlayerPrefs::Primary().HasKey("last_reset_time_hourly_gift"));
  EXPECT_EQ(data_->GetString(kKey, ""), record);
}

TEST_F(HourlyGiftTest, ADestroyedComponentIsNoLongerRegistered) {
  auto& hourly = Launch();
  hourly.GetObject().Destroy();
  // The engine gets a frame to carry out the destruction before the registry is asked. The
  // reference hourly must not be used after this.
  engine_->Tick(1.0 / 60.0);
  EXPECT_FALSE(ServiceLocator::HasService("HourlyDataManager"));
}

}  // namespace
}  // namespace Varnhold::Manager::Testing
