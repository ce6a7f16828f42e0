#include <gtest/gtest.h>

#include <mutex>
#include <thread>
#include <vector>

#include "game/Omberlyn/LibraryTestSupport.h"
#include "Omberlyn/RemoteConfig/NimbusRemoteConfigManager.h"
#include "Omberlyn/Runtime/Manager/LocalRemoteConfigBridge.h"
#include "Omberlyn/Runtime/Manager/LocalRemoteConfigManager.h"
#include "Omberlyn/Runtime/Manager/RemoteConfigErrors.h"

namespace Omberlyn {
namespace {

using stage::sdk::StandIns;

TEST(LocalRemoteConfigBridgeTest, EachGetterAcceptsOnlyItsKinds) {
  // The exact C++ type of a default decides which getter accepts it. The second integer, 2 to the
  // power of 40, does not fit in 32 bits and so shows that GetLong does not cut it short.
  const auto defaults = std::make_shared<RemoteConfigDefaults>(RemoteConfigDefaults{
      {"flag", true}, {"i32", std::int32_t{5}}, {"i64", std::int64_t{1} << 40}, {"f", 0.5F}, {"d", 2.25}, {"digits", std::string("5")}});
  Internal::LocalRemoteConfigBridge bridge(defaults);
  EXPECT_TRUE(bridge.GetBool("flag"));
  EXPECT_EQ(bridge.GetLong("i32"), 5);
  EXPECT_EQ(bridge.GetLong("i64"), std::int64_t{1} << 40);
  EXPECT_DOUBLE_EQ(bridge.GetDouble("f"), 0.5);
  EXPECT_DOUBLE_EQ(bridge.GetDouble("d"), 2.25);
  EXPECT_EQ(bridge.GetString("digits"), "5");

  try {
    (void)bridge.GetLong("digits");
    FAIL() << "a text is no integer";
  } catch (const InvalidCastError& error) {
    // The message is the key that was asked for; here it merely looks like a description of the
    // value.
    EXPECT_STREQ(error.what(), "digits");
  }
  // There is no conversion between kinds: an integer is refused as a double and as a bool,
  // although C++ itself would convert it.
  EXPECT_THROW((void)bridge.GetDouble("i32"), InvalidCastError);
  EXPECT_THROW((void)bridge.GetString("flag"), InvalidCastError);
  EXPECT_THROW((void)bridge.GetBool("i32"), InvalidCastError);
  EXPECT_THROW((void)bridge.GetString("missing"), KeyNotFoundError);

  (*defaults)["later"] = std::string("shared, not copied");
  // The key was added after the bridge was built, so the bridge must read the caller's map and not
  // a copy of it.
  EXPECT_EQ(bridge.GetString("later"), "shared, not copied");
}

class RemoteConfigManagerTest : public test::LibraryTest {
 protected:
  std::unique_ptr<IRemoteConfigManager> Build(bool useRealTime) {
    return NimbusRemoteConfigManager::Builder().SetDefaults(defaults_).SetUseRealTime(useRealTime).Build();
  }

  // Starts a manager and lets the SDK's start finish.
  std::unique_ptr<IRemoteConfigManager> Start(bool useRealTime) {
    auto manager = Build(useRealTime);
    const auto start = manager->Initialize(2.0F);
    // The start may need several rounds of fetching; four is the limit, so a start that hangs
    // fails the expectation below instead of looping forever.
    for (int round = 0; round < 4 && !start.IsDone(); ++round) SettleFetches();
    // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and so cannot be
    // used in a function that returns one.
    EXPECT_TRUE(start.IsDone());
    SettleFetches();
    return manager;
  }

  std::shared_ptr<RemoteConfigDefaults> defaults_ = std::make_shared<RemoteConfigDefaults>(
      RemoteConfigDefaults{{"level_config", std::string("default")}, {"only_default", std::string("d")}});
};

TEST_F(RemoteConfigManagerTest, ASlowVendorAnswersFromTheDefaultsUntilItHasStarted) {
  WriteRemote(R"({"level_config":{"hp":10}})");
  auto settings = DefaultSettings();
  // The dependency check answers after 5 s, well past the 2 s that Initialize may take. The task
  // is still open at 1.9 s, done at 2.1 s with only defaults to offer, and the vendor's values
  // arrive after 5.1 s.
  settings.dependencies.delayMs = 5000;
  InstallStandIns(settings);

  auto manager = Build(true);
  const auto start = manager->Initialize(2.0F);
  frames_.Advance(1.9);
  EXPECT_FALSE(start.IsDone());
  frames_.Advance(0.2);
  EXPECT_TRUE(start.IsDone());
  EXPECT_EQ(manager->GetString("level_config"), "default");
  // Before the vendor has started, a key without a default throws; afterwards the same key gives
  // an empty string. Callers can meet both behaviours within one run.
  EXPECT_THROW((void)manager->GetString("no_default"), KeyNotFoundError);

  frames_.Advance(3.0);
  SettleFetches();
  SettleFetches();
  // A JSON object in the remote data is handed out as its text.
  EXPECT_EQ(manager->GetString("level_config"), R"({"hp":10})");
  EXPECT_EQ(manager->GetString("only_default"), "d");
  EXPECT_EQ(manager->GetString("no_default"), "") << "the vendor's empty value";
  EXPECT_TRUE(log_.Sink().Contains("[Omberlyn-RemoteConfig] Remote data loaded and ready. Last fetch time "));
}

TEST_F(RemoteConfigManagerTest, UnavailableDependenciesMeanNoSdkCallAndDefaultsForever) {
  WriteRemote(R"({"level_config":"remote"})");
  auto settings = DefaultSettings();
  settings.dependencies.status = stage::sdk::DependencyStatus::UnavailableUpdateRequired;
  InstallStandIns(settings);

  auto manager = Build(true);
  (void)manager->Initialize(2.0F);
  frames_.Advance(3.0);
  SettleFetches();
  EXPECT_EQ(manager->GetString("level_config"), "default");
  // A pending fetch status, a static value source and a missing cache file together show that the
  // manager left the SDK alone, even though remote data was there to fetch.
  EXPECT_EQ(StandIns::RemoteConfig()->Info().lastFetchStatus, stage::sdk::FetchStatus::Pending);
  EXPECT_EQ(StandIns::RemoteConfig()->Value("level_config").Source(), stage::sdk::ValueSource::Static);
  EXPECT_FALSE(std::filesystem::exists(StandIns::RemoteConfig()->CachePath()));
}

TEST_F(RemoteConfigManagerTest, AFailingDependencyCheckIsUnavailable) {
  auto settings = DefaultSettings();
  settings.dependencies.fails = true;
  InstallStandIns(settings);
  auto manager = Build(false);
  (void)manager->Initialize(2.0F);
  // Just past the 2 s limit given to Initialize.
  frames_.Advance(2.1);
  EXPECT_EQ(manager->GetString("level_config"), "default");
  // The failed check is not repeated.
  EXPECT_EQ(StandIns::Dependencies().CallCount(), 1);
}

TEST_F(RemoteConfigManagerTest, ForceFetchBeforeTheStartAnswersFalse) {
  auto manager = Build(true);
  const auto fetch = manager->ForceFetch();
  ASSERT_TRUE(fetch.IsDone());
  // Too early a call is no error for the caller: the task is already done, holds false, and the
  // reason is in the log.
  EXPECT_FALSE(fetch.Result());
  EXPECT_TRUE(log_.Sink().Contains("[Omberlyn-RemoteConfig] Must initialize first."));

  auto local = LocalRemoteConfigManager::Builder().Build();
  EXPECT_THROW((void)local->GetString("anything"), KeyNotFoundError);
}

// Remembers on which thread each line was written.
class ThreadRecordingSink final : public stage::ILogSink {
 public:
  void Write(const stage::LogRecord& record) override { lines_.emplace_back(record.text, std::this_thread::get_id()); }
  [[nodiscard]] std::optional<std::thread::id> ThreadOf(std::string_view fragment) const {
    for (const auto& [text, thread] : lines_) {
      if (text.find(fragment) != std::string::npos) return thread;
    }
    // No match gives an empty result, which the tests use to prove that a line has not been
    // written yet.
    return std::nullopt;
  }

 private:
  std::vector<std::pair<std::string, std::thread::id>> lines_;
};

TEST_F(RemoteConfigManagerTest, RealTimeUpdatesAreActivatedOnTheWatcherAndFinishOnTheMainThread) {
  WriteRemote(R"({"level_config":"v1"})");
  auto manager = Start(true);
  ASSERT_EQ(manager->GetString("level_config"), "v1");

  const auto sink = std::make_shared<ThreadRecordingSink>();
  // Added after the start, so the log lines of the first fetch cannot be mistaken for those of the
  // update.
  stage::Log::AddSink(sink);
  WriteRemote(R"({"level_config":"v2","extra":[1, 2]})");
  // The update is activated on the watcher's thread during this call, so "v2" can be read below
  // before another frame has run.
  StandIns::RemoteConfig()->PollSourceNow();

  const auto mainThread = std::this_thread::get_id();
  const auto listenerThread = sink->ThreadOf("[Omberlyn-RemoteConfig] Updated keys: extra, level_config");
  ASSERT_TRUE(listenerThread.has_value());
  EXPECT_NE(*listenerThread, mainThread);
  EXPECT_EQ(manager->GetString("level_config"), "v2");
  // The value is written out anew from the parsed JSON, so the space after the comma is gone.
  EXPECT_EQ(manager->GetString("extra"), "[1,2]");
  // The rest of the work waits for the main thread, which takes it up only in the frame below.
  EXPECT_FALSE(sink->ThreadOf("New remote data has been fetched.").has_value());

  frames_.Frame();
  const auto continuationThread = sink->ThreadOf("[Omberlyn-RemoteConfig] New remote data has been fetched.");
  stage::Log::RemoveSink(sink);
  ASSERT_TRUE(continuationThread.has_value());
  EXPECT_EQ(*continuationThread, mainThread);

  WriteRemote("{not json");
  StandIns::RemoteConfig()->PollSourceNow();
  EXPECT_TRUE(log_.Sink().Contains("[Omberlyn-RemoteConfig] Error occurred while listening: invalid_message"));
  // A broken update is logged and leaves the last good values active.
  EXPECT_EQ(manager->GetString("level_config"), "v2");
}

TEST_F(RemoteConfigManagerTest, WithoutRealTimeAChangeIsSeenAfterForceFetchOrAtTheNextStart) {
  WriteRemote(R"({"level_config":"run1"})");
  {
    auto manager = Start(false);
    // Without real-time updates, a start activates what an earlier run fetched, and "run1" has
    // only just been fetched. ForceFetch below both fetches and activates, so "forced" shows at
    // once.
    EXPECT_EQ(manager->GetString("level_config"), "default") << "fetched now, active at the next start";

    WriteRemote(R"({"level_config":"forced"})");
    const auto fetch = manager->ForceFetch();
    SettleFetches();
    SettleFetches();
    ASSERT_TRUE(fetch.IsDone());
    EXPECT_TRUE(fetch.Result());
    EXPECT_EQ(manager->GetString("level_config"), "forced");
    // Written after the forced fetch, so this run does not pick it up. The second run starts with
    // "forced" and fetches "run2" in the background; the third run is the first to show it.
    WriteRemote(R"({"level_config":"run2"})");
  }
  InstallStandIns(DefaultSettings());
  {
    auto manager = Start(false);
    EXPECT_EQ(manager->GetString("level_config"), "forced") << "what the earlier run fetched last";
  }
  InstallStandIns(DefaultSettings());
  auto manager = Start(false);
  EXPECT_EQ(manager->GetString("level_config"), "run2");
}

TEST_F(RemoteConfigManagerTest, AMalformedFileFailsTheForcedFetchAndActiveValuesStay) {
  WriteRemote(R"({"level_config":"good"})");
  auto manager = Start(true);
  ASSERT_EQ(manager->GetString("level_config"), "good");

  WriteRemote(R"({"level_config": )");
  const auto fetch = manager->ForceFetch();
  SettleFetches();
  SettleFetches();
  ASSERT_TRUE(fetch.IsDone());
  // A failed fetch is reported as false and not as a fault, so callers must look at the result.
  EXPECT_FALSE(fetch.Result());
  EXPECT_TRUE(log_.Sink().Contains("[Omberlyn-RemoteConfig] Fetch failed. error"));
  EXPECT_EQ(manager->GetString("level_config"), "good");
}

}  // namespace
}  // namespace Omberlyn
