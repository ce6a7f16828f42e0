// Fakes for the ads tests: a recording analytics manager, scriptable ads and bridges, and a
// bridge that makes them.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Omberlyn/Ads/IAdBridge.h"
#include "Omberlyn/Ads/IBannerAdBridge.h"
#include "Omberlyn/Ads/IFullScreenAdBridge.h"
#include "Omberlyn/Ads/NullBannerAd.h"
#include "Omberlyn/Ads/ObservableAd.h"
#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "stage/task/CompletionSource.h"

namespace Omberlyn::test {

struct RecordedEvent {
  std::string name;
  Parameters parameters;
};

// Starts at once and keeps named events and ad revenue in the order they arrive. Screens, pushed
// parameters and events logged as IAnalyticsEvent objects leave no record, so tests can't look for
// them here.
class RecordingAnalytics final : public IAnalyticsManager {
 public:
  [[nodiscard]] stage::Task<void> Initialize(float) override { return stage::Task<void>::Completed(); }
  void PushScreen(const std::string&) override {}
  bool PopScreen() override { return false; }
  void PushParameter(const std::string&, Value) override {}
  bool PopParameter(const std::string&) override { return false; }
  void LogEvent(const std::string& name) override { events.push_back({name, {}}); }
  void LogEvent(const std::string& name, Parameters& parameters) override { events.push_back({name, parameters}); }
  void LogEvent(const IAnalyticsEvent&) override {}
  void LogAdRevenue(AdNetwork mediationNetwork, const std::string& monetizationNetwork, double revenue,
                    const std::string& currencyCode, AdFormat format, const std::string& adUnit) override {
    // The values fill Revenue by position, so its fields must keep the order of these arguments;
    // swapping two of the strings there would still compile.
    revenues.push_back({mediationNetwork, monetizationNetwork, revenue, currencyCode, format, adUnit});
  }
  using IAnalyticsManager::LogEvent;

  struct Revenue {
    AdNetwork mediationNetwork;
    std::string monetizationNetwork;
    double revenue;
    std::string currencyCode;
    AdFormat format;
    std::string adUnit;
  };

  // Lets a test compare the whole sequence of events at once, so an extra or misplaced one fails
  // too.
  [[nodiscard]] std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& event : events) names.push_back(event.name);
    return names;
  }

  std::vector<RecordedEvent> events;
  std::vector<Revenue> revenues;
};

// What a fake ad did, kept outside it so tests can look after the ad has gone.
struct FakeAdLog {
  int initializeCalls = 0;
  int loadCalls = 0;
  int showCalls = 0;
  // Changed by AnswerLoad or directly by a test. A show does not clear it, so a test that needs a
  // used-up ad must do that itself.
  bool loaded = false;
};

// A full-screen ad whose loads and shows the test answers.
class FakeFullScreenAd final : public Internal::ObservableAd<Internal::IFullScreenAd> {
 public:
  explicit FakeFullScreenAd(std::shared_ptr<FakeAdLog> log) : log_(std::move(log)) {}
  [[nodiscard]] bool IsLoaded() const override { return log_->loaded; }
  void Initialize() override { ++log_->initializeCalls; }
  // Each call starts a new completion source, so the answer methods below reach only the latest
  // load, and a test must answer one load before the next begins.
  [[nodiscard]] stage::Task<bool> Load() override {
    ++log_->loadCalls;
    load_ = stage::CompletionSource<bool>();
    return load_.GetTask();
  }
  // Works like Load, with a new source for each show. It does not look at the loaded flag, so a
  // show of an unloaded ad is counted and waits for its answer too.
  [[nodiscard]] stage::Task<AdOutcome> Show() override {
    ++log_->showCalls;
    show_ = stage::CompletionSource<AdOutcome>();
    return show_.GetTask();
  }
  void Dispose() override {}

  [[nodiscard]] const FakeAdLog& Log() const { return *log_; }
  // The flag changes before the task ends, because code waiting on the task may ask IsLoaded as
  // soon as it resumes. Observers are not told.
  void AnswerLoad(bool loaded) {
    log_->loaded = loaded;
    load_.TrySetResult(loaded);
  }
  // Ends the load with an exception instead of a false answer, for testing callers against a load
  // that throws; the loaded flag stays as it was.
  void FailLoad() { load_.TrySetException(std::make_exception_ptr(std::runtime_error("load broke"))); }
  void AnswerShow(AdOutcome outcome) { show_.TrySetResult(std::move(outcome)); }
  void FailShow() { show_.TrySetException(std::make_exception_ptr(std::runtime_error("show broke"))); }

 private:
  std::shared_ptr<FakeAdLog> log_;
  stage::CompletionSource<bool> load_;
  stage::CompletionSource<AdOutcome> show_;
};

// A network adapter over fake full-screen ads and null banners, started when the test says.
class FakeAdBridge final : public Internal::IAdBridge {
 public:
  // The list is held by reference and must outlive the bridge.
  explicit FakeAdBridge(std::vector<FakeFullScreenAd*>& made) : made_(made) {}

  // Stays pending until the test completes the start member, so a test can look at what happens
  // before the network is up. The listener is not kept, so no revenue is reported through it.
  [[nodiscard]] stage::Task<bool> Initialize(Internal::IAdListener&) override { return start.GetTask(); }
  [[nodiscard]] stage::Task<void> OpenInspector() override { return stage::Task<void>::Completed(); }
  [[nodiscard]] std::unique_ptr<Internal::IBannerAd> CreateBannerAd() override {
    return std::make_unique<Internal::NullBannerAd>();
  }
  [[nodiscard]] std::unique_ptr<Internal::IBannerAd> CreateRectAd() override {
    return std::make_unique<Internal::NullBannerAd>();
  }
  // The four full-screen formats are made alike, so a test tells them apart by the order in which
  // they were added to the list.
  [[nodiscard]] std::unique_ptr<Internal::IFullScreenAd> CreateAppOpenAd() override { return Make(); }
  [[nodiscard]] std::unique_ptr<Internal::IFullScreenAd> CreateInterstitialAd() override { return Make(); }
  [[nodiscard]] std::unique_ptr<Internal::IFullScreenAd> CreateRewardedInterstitialAd() override { return Make(); }
  [[nodiscard]] std::unique_ptr<Internal::IFullScreenAd> CreateRewardedAd() override { return Make(); }

  stage::CompletionSource<bool> start;

 private:
  std::unique_ptr<Internal::IFullScreenAd> Make() {
    auto ad = std::make_unique<FakeFullScreenAd>(std::make_shared<FakeAdLog>());
    // The raw pointer is noted before ownership goes to the caller, and it dangles once that owner
    // destroys the ad. A test that looks later should hold the shared log instead.
    made_.push_back(ad.get());
    return ad;
  }
  std::vector<FakeFullScreenAd*>& made_;
};

// A banner view that records what the ad object asks of it.
class FakeBannerBridge final : public Internal::IBannerAdBridge {
 public:
  // Held jointly by the bridge and the test, as the banner owns the bridge. The test sets loaded
  // and size; the bridge fills the callback and the three lists.
  struct Calls {
    std::vector<bool> visible;
    std::vector<AdPosition> relative;
    std::vector<stage::Vector2> pixels;
    LoadCallback callback;
    bool loaded = false;
    stage::Vector2 size{320.0F, 50.0F};
  };
  explicit FakeBannerBridge(std::shared_ptr<Calls> calls) : calls_(std::move(calls)) {}

  // Kept so that the test can play load results through it; until this call the callback is empty.
  void Initialize(LoadCallback loadCallback) override { calls_->callback = std::move(loadCallback); }
  [[nodiscard]] bool IsLoaded() const override { return calls_->loaded; }
  [[nodiscard]] stage::Vector2 Size() const override { return calls_->size; }
  void SetVisible(bool visible) override { calls_->visible.push_back(visible); }
  // Named places and pixel places go to separate lists, so a test can see which kind of placement
  // the banner used.
  void SetPosition(AdPosition position) override { calls_->relative.push_back(position); }
  void SetPosition(stage::Vector2 position) override { calls_->pixels.push_back(position); }
  void Dispose() override {}

 private:
  std::shared_ptr<Calls> calls_;
};

// A full-screen format whose loads and shows the test answers.
class FakeFullScreenBridge final : public Internal::IFullScreenAdBridge {
 public:
  // Unlike FakeFullScreenAd, this fake keeps the same sources from call to call, so a test that
  // loads or shows twice must assign a new source in between. Answering a load does not set the
  // loaded flag either.
  void Initialize() override { initialized = true; }
  [[nodiscard]] bool IsLoaded() const override { return loaded; }
  [[nodiscard]] stage::Task<Internal::AdLoadAnswer> Load() override { return load.GetTask(); }
  [[nodiscard]] stage::Task<AdOutcome> Show() override { return show.GetTask(); }
  void Dispose() override {}

  bool initialized = false;
  bool loaded = false;
  stage::CompletionSource<Internal::AdLoadAnswer> load;
  stage::CompletionSource<AdOutcome> show;
};

}  // namespace Omberlyn::test
