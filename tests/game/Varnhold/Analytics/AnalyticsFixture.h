// A small world for the analytics tests: an in-memory preference store, a fixed calendar clock
// in a zone one hour ahead of UTC, an empty registry with a recording analytics service, a level
// store whose last level the test sets, and fresh player-record modules.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "Varnhold/Analytics/AnalyticParameter.h"
#include "Varnhold/Manager/Analytics/AnalyticsManager.h"
#include "Varnhold/Manager/Analytics/FunctionLogger.h"
#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "Varnhold/Manager/PlayerRecord/Module.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/task/TaskScheduler.h"

namespace Varnhold::Analytics {

inline void PrintTo(const AnalyticParameter& parameter, std::ostream* out) {
  if (parameter.IsString()) {
    *out << "S\"" << parameter.GetStringValue() << "\"";
  } else {
    *out << "I" << parameter.GetIntValue();
  }
}

}  // namespace Varnhold::Analytics

namespace Varnhold::Analytics::Testing {

// One tracked event as a plain value. The defaulted equality compares name and parameters
// together, and the friend PrintTo lets a failed comparison print the whole event instead of raw
// bytes.
struct RecordedEvent {
  std::string name;
  AnalyticParameters parameters;
  friend bool operator==(const RecordedEvent&, const RecordedEvent&) = default;
  friend void PrintTo(const RecordedEvent& event, std::ostream* out) {
    *out << event.name << " {";
    for (const auto& [key, value] : event.parameters) {
      *out << key << ": ";
      // Resolves to the PrintTo for AnalyticParameter above, through the namespace of the value's
      // type.
      PrintTo(value, out);
      *out << ", ";
    }
    *out << "}";
  }
};

// Moves the calendar clock on by 1 ms at every event, so events built from separate readings of
// the clock carry different ids.
class RecordingAnalyticsManager final : public Manager::AnalyticsManager {
 public:
  // Keeps a reference to the clock, so the clock must outlive this service; in the fixture both
  // end with the test.
  explicit RecordingAnalyticsManager(stage::VirtualClock& clock) : clock_(clock) {}
  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  void TrackEvent(const std::string& action, const AnalyticParameters& parameters) override {
    events.push_back({action, parameters});
    // The step comes after the event is stored, so code that reads the clock before and after a
    // TrackEvent call sees two different times. Three events leave the clock 3 ms past its start.
    clock_.SetUtcTicks(clock_.UtcNowTicks() + stage::kTicksPerMillisecond);
  }
  // Conversions go to their own list and, unlike events, leave the clock where it is.
  void TrackConversion(const std::string& eventName) override { conversions.push_back(eventName); }

  std::vector<RecordedEvent> events;
  std::vector<std::string> conversions;

 private:
  stage::VirtualClock& clock_;
};

class RecordingFunctionLogger final : public Manager::FunctionLogger {
 public:
  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  void Log(const std::string& message, const std::string& memberName, const std::string& sourceFilePath,
           int sourceLineNumber) override {
    // Stores the finished text from FormatLine, so tests compare the rendered line and not the
    // four separate arguments.
    lines.push_back(FormatLine(message, memberName, sourceFilePath, sourceLineNumber));
  }
  std::vector<std::string> lines;
};

// Only the last level matters to analytics; the rest answers neutral values.
class FakeLevelStore final : public Manager::LevelStoreManager {
 public:
  [[nodiscard]] stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  [[nodiscard]] std::int32_t GetLevelCost() const override { return 0; }
  [[nodiscard]] std::int32_t UpgradePoints() const override { return 0; }
  // The number setters drop their argument: after SetUpgradePoints(5), UpgradePoints() still
  // answers 0. A test that needs a value to be read back has to add a field here first.
  void SetUpgradePoints(std::int32_t) override {}
  [[nodiscard]] std::int32_t ViewCount() const override { return 0; }
  void SetViewCount(std::int32_t) override {}
  [[nodiscard]] std::int32_t SpeedCount() const override { return 0; }
  void SetSpeedCount(std::int32_t) override {}
  [[nodiscard]] std::int32_t LowLevel() const override { return 0; }
  [[nodiscard]] const UnlockLevels& LevelsUnlock() const override { return unlock_; }
  [[nodiscard]] bool IsPlayingTutorial() const override { return tutorial; }
  void SetIsPlayingTutorial(bool value) override { tutorial = value; }
  [[nodiscard]] std::int32_t GetBackgroundIndex() const override { return 0; }
  // The tutorial flag wins over the stored level: with lastLevel 3 and tutorial true the answer is
  // 0, and clearing the flag brings the 3 back.
  [[nodiscard]] std::int32_t GetLastLevel() const override { return tutorial ? 0 : lastLevel; }
  void FinishLevel(std::int32_t) override {}
  void CheckToResetViewCount() override {}
  void StartGame() override {}
  void EndGame() override {}
  [[nodiscard]] std::int32_t GetBonusCoins(bool) const override { return 0; }
  [[nodiscard]] std::int32_t GetTutorialBonusGems() const override { return 0; }
  [[nodiscard]] bool HadWiner() const override { return false; }
  [[nodiscard]] Engine::Entities::EntityType NewTroopUnlock() const override { return Engine::Entities::EntityType::Unknown; }
  void SetNewTroopUnlock(Engine::Entities::EntityType) override {}
  [[nodiscard]] Engine::Strategy::BoosterType NewBoosterUnlock() const override {
    return Engine::Strategy::BoosterType::Unknown;
  }
  void SetNewBoosterUnlock(Engine::Strategy::BoosterType) override {}
  void Setlevel(std::int32_t) override {}
  void SetLevelJsonTest(bool) override {}
  [[nodiscard]] bool LevelJsonTest() const override { return false; }
  void SetEnableDebug(bool) override {}
  [[nodiscard]] bool EnableDebug() const override { return false; }
  // The callback is kept only so that the getter can return it. Nothing in this class calls it,
  // SetEnableDebug included.
  void SetOnEnableDebugChanged(std::function<void()> callback) override { onDebug_ = std::move(callback); }
  [[nodiscard]] const std::function<void()>& OnEnableDebugChanged() const override { return onDebug_; }

  std::int32_t lastLevel = 0;
  bool tutorial = false;

 private:
  UnlockLevels unlock_{};
  std::function<void()> onDebug_;
};

// Installs its world in process-wide places (clocks, scheduler, preferences, service locator,
// modules) in the constructor and takes it out again in the destructor, so no state passes from
// one test to the next. Derived fixtures can already use analytics_, levels_ and logger_ in their
// own constructors.
class AnalyticsFixture : public ::testing::Test {
 protected:
  // 2026-01-01 10:00 UTC, 11:00 local.
  static constexpr std::int64_t kStartTicks =
      stage::kUnixEpochTicks + (1'767'225'600LL + 10 * 3600) * stage::kTicksPerSecond;
  // The offset puts the local date change at 23:00 UTC, so AdvanceHours(13) from the start lands
  // exactly on local midnight while the UTC date is still the old one.
  static constexpr std::int32_t kOffsetSeconds = 3600;

  AnalyticsFixture() : clock_(kStartTicks, kOffsetSeconds) {
    // One object fills both clock roles, so a single Advance moves them together. It goes first so
    // that the steps below already run on test time.
    stage::Clocks::Use(&clock_, &clock_);
    stage::TaskScheduler::Main().Reset();
    Manager::PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
    // Clears what an earlier test may have registered before this test's own services go in.
    Manager::ServiceLocator::Reset();
    Manager::Module::Reset();
    auto analytics = std::make_unique<RecordingAnalyticsManager>(clock_);
    // The raw pointer has to be taken before the move on the next line, since a moved-from
    // unique_ptr is null. The level store and the logger below follow the same order.
    analytics_ = analytics.get();
    Manager::ServiceLocator::Register(std::move(analytics));
    auto levels = std::make_unique<FakeLevelStore>();
    levels_ = levels.get();
    Manager::ServiceLocator::Register(std::move(levels));
    auto logger = std::make_unique<RecordingFunctionLogger>();
    logger_ = logger.get();
    Manager::ServiceLocator::Register(std::move(logger));
  }
  // Modules and services go first, while the preferences and the clock are still installed, and
  // the clock goes last. The members are destroyed only after this body, so clock_ still exists
  // while it is being uninstalled.
  ~AnalyticsFixture() override {
    Manager::Module::Reset();
    Manager::ServiceLocator::Reset();
    Manager::PlayerPrefs::Use(nullptr);
    stage::TaskScheduler::Main().Reset();
    stage::Clocks::Use(nullptr, nullptr);
  }

  // Advance takes seconds, so half an hour is AdvanceHours(0.5), or 1800.0.
  void AdvanceHours(double hours) { clock_.Advance(hours * 3600.0); }

  stage::VirtualClock clock_;
  // As a member it captures from before the constructor's body until after the destructor's body,
  // so messages logged during setup and teardown are caught too.
  stage::ScopedLogCapture log_;
  // These three pointers do not own anything: ownership moved to the service locator in the
  // constructor. Do not delete them, and do not use them once the locator has been reset.
  RecordingAnalyticsManager* analytics_ = nullptr;
  FakeLevelStore* levels_ = nullptr;
  RecordingFunctionLogger* logger_ = nullptr;
};

}  // namespace Varnhold::Analytics::Testing
