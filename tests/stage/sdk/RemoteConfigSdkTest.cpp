/*
 * Covers remote config from text conversion and source parsing up to a whole SDK that reads a JSON
 * file in a temporary directory. A value passes through stages: WriteSource changes the file, a
 * fetch stores its content, and only Activate lets Value return it. Keys without an active remote
 * value fall back to the defaults, then to an empty static value. Completions are posted to
 * MainQueue and run when the test drains it, whereas update listeners run on the SDK's watcher
 * thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "stage/base/TempDirectory.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/sdk/RemoteConfigSdk.h"

namespace stage::sdk {
namespace {

TEST(RemoteConfigValueTest, ConvertsTextTheDocumentedWay) {
  // Text that does not convert gives false or 0 instead of an error, and a partial number such as
  // 12abc counts as not converting. Among the numbers here just 1 is true; -42 and +7 are false.
  // Reading 2.75 as a whole number drops the fraction.
  const struct {
    std::string text;
    bool asBool;
    std::int64_t asLong;
    double asDouble;
  } cases[] = {
      {"true", true, 0, 0.0},  {"YES", true, 0, 0.0},    {"On", true, 0, 0.0},     {"1", true, 1, 1.0},
      {"0", false, 0, 0.0},    {"false", false, 0, 0.0}, {"-42", false, -42, -42.0}, {"2.75", false, 2, 2.75},
      {"12abc", false, 0, 0.0}, {"", false, 0, 0.0},     {"{\"a\":1}", false, 0, 0.0}, {"+7", false, 7, 7.0},
  };
  for (const auto& c : cases) {
    const RemoteConfigValue value(c.text, ValueSource::Remote);
    EXPECT_EQ(value.AsBool(), c.asBool) << c.text;
    EXPECT_EQ(value.AsLong(), c.asLong) << c.text;
    EXPECT_DOUBLE_EQ(value.AsDouble(), c.asDouble) << c.text;
    EXPECT_EQ(value.AsString(), c.text);
  }
}

TEST(RemoteConfigSourceTest, StoresMembersAsText) {
  // Text members lose their quotes, and the others are stored as compact JSON, so the spaces
  // inside o and a disappear.
  const auto parsed = ParseRemoteConfigSource(R"({"s":"text","n":5,"d":1.5,"b":true,"o":{ "x" : [1, 2] },"a":[ "q" ]})");
  ASSERT_TRUE(std::holds_alternative<RemoteValues>(parsed));
  const auto& values = std::get<RemoteValues>(parsed);
  EXPECT_EQ(values.at("s"), "text");
  EXPECT_EQ(values.at("n"), "5");
  EXPECT_EQ(values.at("d"), "1.5");
  EXPECT_EQ(values.at("b"), "true");
  EXPECT_EQ(values.at("o"), R"({"x":[1,2]})");
  EXPECT_EQ(values.at("a"), R"(["q"])");
}

TEST(RemoteConfigSourceTest, RejectsMalformedFiles) {
  // One null member is enough to reject the whole file, as is a top level that is not an object.
  for (const char* text : {"{\"a\":", "[1,2]", "\"text\"", "{\"a\":null}"}) {
    EXPECT_TRUE(std::holds_alternative<SourceError>(ParseRemoteConfigSource(text))) << text;
  }
}

// Completions the SDK posts to the main thread, run when the test says so.
class MainQueue final {
 public:
  // The returned function keeps a pointer to this queue, so the queue must outlive an SDK that
  // posts to it. The lock is there because posts may come from a thread other than the test's.
  Poster Post() {
    return [this](std::function<void()> work) {
      std::lock_guard lock(mutex_);
      work_.push_back(std::move(work));
    };
  }
  void Drain() {
    std::vector<std::function<void()>> work;
    {
      std::lock_guard lock(mutex_);
      // The work is taken out under the lock but run after it is released, so a completion may
      // post again without a deadlock. What it posts waits for the next Drain.
      work.swap(work_);
    }
    for (auto& item : work) item();
  }

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> work_;
};

class RemoteConfigSdkTest : public ::testing::Test {
 protected:
  // The paths are the same on each call, which lets a second SDK in one test find the state the
  // first one left.
  RemoteConfigSettings Settings() const {
    RemoteConfigSettings settings;
    settings.sourcePath = directory_.Path() / "remote.json";
    settings.stateDirectory = directory_.Path() / "state";
    return settings;
  }

  std::unique_ptr<RemoteConfigSdk> MakeSdk(RemoteConfigSettings settings) {
    return std::make_unique<RemoteConfigSdk>(std::move(settings), main_.Post());
  }
  std::unique_ptr<RemoteConfigSdk> MakeSdk() { return MakeSdk(Settings()); }

  void WriteSource(std::string_view text) const { directory_.WriteFile("remote.json", text); }

  void FetchAndWait(RemoteConfigSdk& sdk, std::int64_t maxAgeSeconds) {
    bool done = false;
    sdk.Fetch(maxAgeSeconds, [&] { done = true; });
    // The order matters: the completion is in the queue only once the fetch has finished, so
    // draining earlier could miss it and leave done false.
    sdk.WaitForFetches();
    main_.Drain();
    // A failed ASSERT in a helper returns from the helper alone; the calling test goes on and is
    // still marked as failed.
    ASSERT_TRUE(done);
  }

  // Tells whether activation changed anything. It also returns false if the completion never ran.
  bool ActivateAndWait(RemoteConfigSdk& sdk) {
    bool changed = false;
    sdk.Activate([&](bool result) { changed = result; });
    main_.Drain();
    return changed;
  }

  ScopedVirtualClock clock_;
  test::TempDirectory directory_;
  MainQueue main_;
};

TEST_F(RemoteConfigSdkTest, FetchedValuesAnswerOnlyAfterActivate) {
  WriteSource(R"({"level":"7"})");
  auto sdk = MakeSdk();
  sdk->SetDefaults({{"level", std::string("1")}, {"flag", true}}, [] {});
  EXPECT_EQ(sdk->Info().lastFetchStatus, FetchStatus::Pending);

  FetchAndWait(*sdk, 0);
  EXPECT_EQ(sdk->Info().lastFetchStatus, FetchStatus::Success);
  // The file says 7, but until activation the default still answers.
  EXPECT_EQ(sdk->Value("level").AsString(), "1");
  EXPECT_EQ(sdk->Value("level").Source(), ValueSource::Default);

  EXPECT_TRUE(ActivateAndWait(*sdk));
  EXPECT_EQ(sdk->Value("level").AsLong(), 7);
  EXPECT_EQ(sdk->Value("level").Source(), ValueSource::Remote);
  EXPECT_TRUE(sdk->Value("flag").AsBool());
  EXPECT_EQ(sdk->Value("unknown").Source(), ValueSource::Static);
  EXPECT_EQ(sdk->Value("unknown").AsString(), "");
  EXPECT_FALSE(ActivateAndWait(*sdk)) << "nothing new to activate";
}

TEST_F(RemoteConfigSdkTest, TheMinimumIntervalSkipsReadsButAZeroAgeAlwaysReads) {
  auto settings = Settings();
  settings.minimumFetchIntervalSeconds = 60;
  WriteSource(R"({"k":"old"})");
  auto sdk = MakeSdk(settings);
  bool done = false;
  // Without an age argument the configured minimum interval applies. Nothing has been fetched yet,
  // so this call does read the file.
  sdk->Fetch([&] { done = true; });
  sdk->WaitForFetches();
  main_.Drain();
  ASSERT_TRUE(done);

  WriteSource(R"({"k":"new"})");
  clock_.Clock().Advance(30.0);
  // Only 30 of the 60 seconds have passed, so the file is not read and the activation below finds
  // nothing new.
  sdk->Fetch([] {});
  sdk->WaitForFetches();
  main_.Drain();
  ActivateAndWait(*sdk);
  EXPECT_EQ(sdk->Value("k").AsString(), "old");

  FetchAndWait(*sdk, 0);
  ActivateAndWait(*sdk);
  EXPECT_EQ(sdk->Value("k").AsString(), "new");
}

TEST_F(RemoteConfigSdkTest, AMalformedFileFailsTheFetchAndKeepsActiveValues) {
  WriteSource(R"({"k":"good"})");
  auto sdk = MakeSdk();
  FetchAndWait(*sdk, 0);
  ActivateAndWait(*sdk);

  ScopedLogCapture log;
  // The closing brace is missing, so the file cannot be parsed.
  WriteSource(R"({"k": "broken")");
  FetchAndWait(*sdk, 0);
  EXPECT_EQ(sdk->Info().lastFetchStatus, FetchStatus::Failure);
  EXPECT_EQ(sdk->Info().failureReason, "error");
  EXPECT_TRUE(log.Sink().Contains("Cannot fetch"));
  // The failed fetch must not overwrite the stored values, so activating after it still leaves
  // good in place.
  ActivateAndWait(*sdk);
  EXPECT_EQ(sdk->Value("k").AsString(), "good");
}

TEST_F(RemoteConfigSdkTest, InjectedFailuresCarryTheirReason) {
  auto settings = Settings();
  // The file below is valid, so the failure can come only from this setting, and its text is
  // reported as the reason.
  settings.failFetchReason = "throttled";
  WriteSource(R"({"k":"v"})");
  auto sdk = MakeSdk(settings);
  FetchAndWait(*sdk, 0);
  EXPECT_EQ(sdk->Info().lastFetchStatus, FetchStatus::Failure);
  EXPECT_EQ(sdk->Info().failureReason, "throttled");
}

TEST_F(RemoteConfigSdkTest, FetchedAndActiveValuesSurviveARestart) {
  WriteSource(R"({"a":"1"})");
  {
    auto sdk = MakeSdk();
    FetchAndWait(*sdk, 0);
    ActivateAndWait(*sdk);
    WriteSource(R"({"a":"2"})");
    FetchAndWait(*sdk, 0);  // fetched, not activated in this run
  }
  // The new SDK reads no source here: the fetch status, the active 1 and the fetched 2 that awaits
  // activation come from the state directory.
  auto restarted = MakeSdk();
  EXPECT_EQ(restarted->Info().lastFetchStatus, FetchStatus::Success);
  EXPECT_EQ(restarted->Value("a").AsString(), "1");
  EXPECT_TRUE(ActivateAndWait(*restarted));
  EXPECT_EQ(restarted->Value("a").AsString(), "2");
}

TEST_F(RemoteConfigSdkTest, AnUnreadableCacheIsIgnoredWithALogLine) {
  std::filesystem::create_directories(directory_.Path() / "state");
  // The broken cache has to be in place before the SDK is made, because the constructor is what
  // reads it. The SDK then starts as if it had never fetched.
  directory_.WriteFile("state/remote_config_cache.json", "{not json");
  ScopedLogCapture log;
  auto sdk = MakeSdk();
  EXPECT_EQ(sdk->Info().lastFetchStatus, FetchStatus::Pending);
  EXPECT_TRUE(log.Sink().Contains("unreadable cache"));
}

TEST_F(RemoteConfigSdkTest, ALastOwnerLettingGoInsideAListenerEndsTheWatcherCleanly) {
  WriteSource(R"({"a":"1"})");
  RemoteConfigSettings settings = Settings();
  // The short interval lets the watcher notice the change by itself, as this test does not call
  // PollSourceNow.
  settings.realtimePollMs = 5;
  // The only owner lives in the listener, so letting go there destroys the SDK on its watcher.
  auto owner = std::make_shared<std::shared_ptr<RemoteConfigSdk>>(std::make_shared<RemoteConfigSdk>(settings, main_.Post()));
  std::promise<void> released;
  RemoteConfigSdk& sdk = **owner;
  sdk.SubscribeUpdates([owner, &released](UpdateError, const std::vector<std::string>&) {
    // A further call after the reset must stop here, since setting the promise twice would throw.
    if (!*owner) return;
    owner->reset();
    released.set_value();
  });
  // Drops the test's own hold on the cell. The listener's copy keeps the SDK alive until the
  // changed file makes the watcher call it.
  owner.reset();
  WriteSource(R"({"a":"2"})");
  // The destructor runs on the watcher's own thread, which cannot join itself. The wait is limited
  // so that a hang fails the test instead of blocking it.
  EXPECT_EQ(released.get_future().wait_for(std::chrono::seconds(10)), std::future_status::ready);
}

TEST_F(RemoteConfigSdkTest, TheWatcherReportsChangedKeysOnItsOwnThread) {
  WriteSource(R"({"same":"x","changed":"1"})");
  auto sdk = MakeSdk();
  FetchAndWait(*sdk, 0);
  ActivateAndWait(*sdk);

  // Both vectors are filled on the watcher thread without a lock. That works because PollSourceNow
  // returns only after the listener has run.
  std::vector<std::pair<UpdateError, std::vector<std::string>>> calls;
  std::vector<std::thread::id> threads;
  sdk->SubscribeUpdates([&](UpdateError error, const std::vector<std::string>& keys) {
    calls.emplace_back(error, keys);
    threads.push_back(std::this_thread::get_id());
  });

  sdk->PollSourceNow();
  EXPECT_TRUE(calls.empty()) << "an unchanged file raises nothing";

  WriteSource(R"({"same":"x","changed":"2","added":"3"})");
  sdk->PollSourceNow();
  ASSERT_EQ(calls.size(), 1U);
  EXPECT_EQ(calls[0].first, UpdateError::None);
  // Only keys that are new or differ are listed, in sorted order; same is left out.
  EXPECT_EQ(calls[0].second, (std::vector<std::string>{"added", "changed"}));
  EXPECT_NE(threads[0], std::this_thread::get_id());
  EXPECT_EQ(sdk->Value("changed").AsString(), "1") << "stored as fetched, not active";
  EXPECT_TRUE(ActivateAndWait(*sdk));
  EXPECT_EQ(sdk->Value("changed").AsString(), "2");

  WriteSource("{broken");
  sdk->PollSourceNow();
  ASSERT_EQ(calls.size(), 2U);
  // A broken file is reported to listeners as an error, and the active values stay as they were.
  EXPECT_EQ(calls[1].first, UpdateError::InvalidMessage);
  EXPECT_EQ(sdk->Value("changed").AsString(), "2");
}

}  // namespace
}  // namespace stage::sdk
