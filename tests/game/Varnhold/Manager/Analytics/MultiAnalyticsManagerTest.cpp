/*
 * Checks that one combined manager sends game events to the typed vendor alone and conversions to
 * both vendors, once per install. Most tests use recording bridges that append to vectors in the
 * fixture, so the calls of several managers in one test add up, while the preference store carries
 * the list of tracked conversions from one manager to the next. Delivery depends on order: the
 * bridges' starts must be answered and a frame pumped before anything arrives. The closing tests
 * cover the breadcrumb loggers, whose copy to the crash log depends on the outcome of a dependency
 * check.
 */
#include "Varnhold/Manager/Analytics/MultiAnalyticsManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/Varnhold/Analytics/AnalyticsFixture.h"
#include "Omberlyn/RemoteConfig/NimbusInitializer.h"
#include "Omberlyn/Runtime/Manager/BaseAnalyticsManager.h"
#include "Varnhold/Manager/Analytics/DefaultFunctionLogger.h"
#include "Varnhold/Manager/Analytics/MultiFunctionLogger.h"
#include "Varnhold/Manager/Analytics/NimbusFunctionLogger.h"
#include "Varnhold/Manager/Analytics/NimbusManager.h"
#include "Varnhold/Manager/Storage/SaveKeys.h"
#include "stage/sdk/StandIns.h"
#include "stage/task/CompletionSource.h"

namespace Varnhold::Analytics::Testing {
namespace {

using Manager::MultiAnalyticsManager;

struct BridgeCall {
  std::string name;
  Omberlyn::Parameters parameters;
};

// A vendor whose start the test answers, keeping every event it receives.
class RecordingBridge final : public Omberlyn::Internal::IAnalyticsBridge {
 public:
  explicit RecordingBridge(std::vector<BridgeCall>& calls) : calls_(calls) {}
  // The task stays pending until the test completes the source, which lets a test act between
  // Initialize() and the vendor's answer.
  [[nodiscard]] stage::Task<bool> Initialize() override { return started.GetTask(); }
  void LogScreen(const std::optional<std::string>&) override {}
  void LogEvent(const std::string& name, const Omberlyn::Parameters& parameters) override {
    calls_.push_back({name, parameters});
  }
  void LogAdRevenue(Omberlyn::AdNetwork, const std::string&, double, const std::string&, Omberlyn::AdFormat,
                    const std::string&, const Omberlyn::Parameters&) override {}

  stage::CompletionSource<bool> started;

 private:
  // Refers to a vector of the fixture, so the calls outlive the bridge and can be read after the
  // manager that owned it is gone.
  std::vector<BridgeCall>& calls_;
};

class MultiAnalyticsManagerTest : public AnalyticsFixture {
 protected:
  // A new process's manager over the same preference store.
  std::unique_ptr<MultiAnalyticsManager> Start(bool answerStart = true) {
    auto typedBridge = std::make_unique<RecordingBridge>(typed_);
    auto attributionBridge = std::make_unique<RecordingBridge>(attribution_);
    // The sources are copied before the bridges move into the manager; completing a copy also
    // completes the task that the bridge handed out.
    typedStart_ = typedBridge->started;
    attributionStart_ = attributionBridge->started;
    auto manager = std::make_unique<MultiAnalyticsManager>(
        std::make_shared<Omberlyn::Internal::BaseAnalyticsManager>(std::move(typedBridge)),
        std::make_shared<Omberlyn::Internal::BaseAnalyticsManager>(std::move(attributionBridge)));
    // Kept in the fixture because the start is still pending here when answerStart is false.
    started_ = manager->Initialize();
    if (answerStart) AnswerStarts();
    return manager;
  }
  void AnswerStarts() {
    (void)typedStart_.TrySetResult(true);
    (void)attributionStart_.TrySetResult(true);
    // Answering alone delivers nothing to the test; the work waiting on the answer runs when the
    // main scheduler is pumped.
    Frame();
  }
  static void Frame() {
    auto& scheduler = stage::TaskScheduler::Main();
    scheduler.DrainPosted();
    scheduler.RunDue();
    // Due work may post more work, so a second drain lets it finish within the same frame.
    scheduler.DrainPosted();
  }
  [[nodiscard]] static std::string SavedList() {
    // Reads the store directly instead of asking the manager, so it proves what was saved.
    // "<absent>" tells a missing key from an empty list, which would read "[]".
    return Manager::SaveKeys::Direct(MultiAnalyticsManager::KeyTrackedEvent)
        .GetString(MultiAnalyticsManager::KeyTrackedEvent, "<absent>");
  }
  [[nodiscard]] static std::vector<std::string> Names(const std::vector<BridgeCall>& calls) {
    std::vector<std::string> names;
    for (const auto& call : calls) names.push_back(call.name);
    return names;
  }

  std::vector<BridgeCall> typed_;
  std::vector<BridgeCall> attribution_;
  stage::CompletionSource<bool> typedStart_;
  stage::CompletionSource<bool> attributionStart_;
  stage::Task<bool> started_;
};

TEST_F(MultiAnalyticsManagerTest, AConversionReachesEachVendorOncePerInstallAcrossRestarts) {
  auto first = Start();
  ASSERT_TRUE(started_.IsDone());
  EXPECT_TRUE(started_.Result());
  first->TrackConversion("conversion_scene_menu");
  first->TrackConversion("conversion_scene_menu");
  // A name of blanks is neither saved nor sent; the saved list below would show it.
  first->TrackConversion("   ");
  EXPECT_EQ(SavedList(), R"(["conversion_scene_menu"])");

  // The second manager has fresh bridges and knows of the first one's conversion through the saved
  // list alone.
  auto second = Start();
  second->TrackConversion("conversion_scene_menu");
  second->TrackConversion("retention_D1");
  // Both managers wrote to the same vector, so a repeat by either would show as another
  // "conversion_scene_menu".
  EXPECT_EQ(Names(typed_), (std::vector<std::string>{"conversion_scene_menu", "retention_D1"}));
  EXPECT_EQ(Names(attribution_), (std::vector<std::string>{"conversion_scene_menu", "retention_D1"}));
  EXPECT_EQ(SavedList(), R"(["conversion_scene_menu","retention_D1"])");
}

TEST_F(MultiAnalyticsManagerTest, AConversionBeforeTheVendorsStartIsSavedAtOnceAndDeliveredLater) {
  auto manager = Start(false);
  manager->TrackConversion("conversion_tutorial_completed");
  // Saved while both starts are still open, so the record of the conversion does not wait for a
  // vendor.
  EXPECT_EQ(SavedList(), R"(["conversion_tutorial_completed"])");
  EXPECT_TRUE(typed_.empty());
  AnswerStarts();
  EXPECT_EQ(Names(typed_), std::vector<std::string>{"conversion_tutorial_completed"});
  EXPECT_EQ(Names(attribution_), std::vector<std::string>{"conversion_tutorial_completed"});
}

TEST_F(MultiAnalyticsManagerTest, GameEventsGoToTheTypedVendorOnlyWithKindsKeptAndTheScreenLast) {
  auto manager = Start();
  manager->Bridge()->PushScreen("display_shop");
  // The same digits go in once as an integer and once as a string, so a conversion of either kind
  // would break the comparison below.
  manager->TrackEvent("track_play", {{"level", AnalyticParameter(12)}, {"result", AnalyticParameter(std::string("12"))}});
  manager->TrackConversion("conversion_display_settings");

  ASSERT_EQ(Names(typed_), (std::vector<std::string>{"track_play", "conversion_display_settings"}));
  // Parameters compare in order and by type: the int stays a 32-bit integer, the text stays text,
  // and the screen follows the caller's own entries.
  const Omberlyn::Parameters expected{{"level", std::int32_t{12}}, {"result", std::string("12")},
                                      {"screen", std::string("display_shop")}};
  EXPECT_EQ(typed_[0].parameters, expected);
  // "track_play" is missing here, as game events do not reach the attribution vendor.
  EXPECT_EQ(Names(attribution_), std::vector<std::string>{"conversion_display_settings"});
  // Each library manager keeps its own screen stack, fed through the combined manager.
  EXPECT_EQ(typed_[1].parameters, (Omberlyn::Parameters{{"screen", std::string("display_shop")}}));
  EXPECT_EQ(attribution_[0].parameters, (Omberlyn::Parameters{{"screen", std::string("display_shop")}}));
}

TEST_F(MultiAnalyticsManagerTest, AnUnreadableSavedListStartsEmptyAndIsOverwritten) {
  // In turn: an object instead of a list, a list of numbers, a list cut off after a valid entry,
  // and plain text. The cut-off list is dropped whole, so "ok" is not kept.
  for (const char* text : {"{\"a\":1}", "[1,2]", "[\"ok\",", "not json"}) {
    SCOPED_TRACE(text);
    (void)Manager::SaveKeys::Direct(MultiAnalyticsManager::KeyTrackedEvent).SetString(MultiAnalyticsManager::KeyTrackedEvent, text);
    auto manager = Start();
    EXPECT_TRUE(manager->Tracked().empty());
    manager->TrackConversion("conversion_watch_ad");
    // The new list replaces the bad text completely, so the next start reads valid JSON.
    EXPECT_EQ(SavedList(), R"(["conversion_watch_ad"])");
  }
}

// Over the vendor stand-ins, as the game builds it.
TEST_F(MultiAnalyticsManagerTest, TheBuiltManagerStartsAllThreeVendorsAndKeepsGameEventsFromAttribution) {
  Omberlyn::Internal::NimbusInitializer::Reset();
  stage::sdk::ScopedStandIns standIns({});
  MultiAnalyticsManager manager(Manager::AnalyticsKeys{"START0NLYKEY00000000", "attributionkey0000000"});
  // This vendor is already started by the constructor, before Initialize() is called.
  EXPECT_TRUE(stage::sdk::StandIns::StartOnly().Started());
  auto started = manager.Initialize();
  for (int frame = 0; frame < 5 && !started.IsDone(); ++frame) Frame();
  ASSERT_TRUE(started.IsDone());
  manager.TrackEvent("track_click", {{"category", AnalyticParameter(std::string("display_menu"))}});
  manager.TrackConversion("conversion_scene_menu");
  Frame();

  const auto mentions = [](stage::sdk::JsonLinesSink& sink, const std::string& text) {
    int count = 0;
    // Counts records, not occurrences: a record that holds the text twice adds 1. The quotes in
    // the searched names make a match cover a whole JSON string, so a longer name does not count.
    for (const auto& record : sink.Records()) count += stage::DumpCompact(record).find(text) != std::string::npos ? 1 : 0;
    return count;
  };
  auto& typedSink = stage::sdk::StandIns::TypedAnalytics().Sink();
  auto& attributionSink = stage::sdk::StandIns::Attribution().Sink();
  EXPECT_EQ(mentions(typedSink, "\"track_click\""), 1);
  EXPECT_EQ(mentions(typedSink, "\"conversion_scene_menu\""), 1);
  EXPECT_EQ(mentions(attributionSink, "\"track_click\""), 0);
  EXPECT_EQ(mentions(attributionSink, "\"conversion_scene_menu\""), 1);
  EXPECT_EQ(mentions(attributionSink, "attributionkey0000000"), 0) << "the key is never written in the clear";
  Omberlyn::Internal::NimbusInitializer::Reset();
}

// The directory is cut from the path, and an empty message leaves out its colon as well; a
// message, when present, comes after the function name.
TEST(FunctionLoggerTest, BreadcrumbLines) {
  EXPECT_EQ(Manager::FunctionLogger::FormatLine("", "TrackEventClick", "/src/Varnhold/Analytics/AnalyticsController.cpp", 127),
            "AnalyticsController.cpp:127: TrackEventClick");
  EXPECT_EQ(Manager::FunctionLogger::FormatLine("tapped", "OnClick", "Dialog.cpp", 9), "Dialog.cpp:9: OnClick: tapped");
}

// Runs the engine logger and the crash logger behind one combined logger. nimbus_ is declared
// before logger_, so it outlives the logger that was given it.
class CrashBreadcrumbTest : public ::testing::Test {
 protected:
  // Starts the loggers of the start-up over a dependency check with the given outcome.
  bool StartLoggers(stage::sdk::DependencySettings dependencies) {
    stage::sdk::StandInSettings settings;
    settings.dependencies = dependencies;
    standIns_ = std::make_unique<stage::sdk::ScopedStandIns>(settings);
    std::vector<std::unique_ptr<Manager::FunctionLogger>> loggers;
    loggers.push_back(std::make_unique<Manager::DefaultFunctionLogger>());
    loggers.push_back(std::make_unique<Manager::NimbusFunctionLogger>(nimbus_));
    logger_ = std::make_unique<Manager::MultiFunctionLogger>(std::move(loggers));
    auto started = logger_->Initialize();
    // The dependency check finishes through the main scheduler, so the start is done only after
    // this pump.
    stage::TaskScheduler::Main().DrainPosted();
    stage::TaskScheduler::Main().RunDue();
    EXPECT_TRUE(started.IsDone());
    return started.Result();
  }
  [[nodiscard]] static std::size_t CrashLines() { return stage::sdk::StandIns::Crash().Sink().Records().size(); }

  stage::ScopedLogCapture log_;
  std::unique_ptr<stage::sdk::ScopedStandIns> standIns_;
  Manager::NimbusManager nimbus_;
  std::unique_ptr<Manager::MultiFunctionLogger> logger_;
};

TEST_F(CrashBreadcrumbTest, AvailableDependenciesCopyBreadcrumbsToTheCrashLog) {
  EXPECT_TRUE(StartLoggers({}));
  logger_->Log("", "TrackEventClick", "a/AnalyticsController.cpp", 5);
  // One breadcrumb makes one crash record, and the start itself adds none.
  EXPECT_EQ(CrashLines(), 1U);
  EXPECT_TRUE(log_.Sink().Contains("AnalyticsController.cpp:5: TrackEventClick"));
}

TEST_F(CrashBreadcrumbTest, AFailedCheckAnswersFalseAndSkipsTheCrashCopy) {
  EXPECT_FALSE(StartLoggers({.status = stage::sdk::DependencyStatus::UnavailableMissing}));
  logger_->Log("", "TrackEventClick", "AnalyticsController.cpp", 5);
  EXPECT_EQ(CrashLines(), 0U);
  // Counted after a breadcrumb was logged, so it also shows that logging does not repeat the
  // error.
  EXPECT_EQ(log_.Sink().Count("Could not resolve all Nimbus dependencies: "), 1U);
  EXPECT_TRUE(log_.Sink().Contains("AnalyticsController.cpp:5: TrackEventClick")) << "the engine log still has it";
}

TEST_F(CrashBreadcrumbTest, ACheckThatFailsWithAnErrorAnswersFalseWithoutThrowing) {
  // Here the check itself ends in an error instead of reporting a status; the start turns that
  // into a plain false.
  EXPECT_FALSE(StartLoggers({.fails = true}));
  EXPECT_FALSE(nimbus_.Initialized());
}

}  // namespace
}  // namespace Varnhold::Analytics::Testing
