// What the notification tests share: an engine on a virtual clock with the notification
// stand-ins in a temporary data directory, and an analytics manager that records events.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Omberlyn/Runtime/Manager/IAnalyticsManager.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/core/Engine.h"
#include "stage/sdk/NotificationStandIn.h"
#include "stage/base/TempDirectory.h"

namespace Omberlyn::Notifications::test {

struct RecordedEvent {
  std::string name;
  std::vector<AnalyticsParameter> parameters;
};

// The two overloads that take a name record an empty parameter list, even when the caller passes a
// map; only the overload for event objects keeps what it was given. A test can therefore check
// parameters only on events logged as IAnalyticsEvent.
class RecordingAnalyticsManager final : public IAnalyticsManager {
 public:
  [[nodiscard]] stage::Task<void> Initialize(float) override { co_return; }
  void PushScreen(const std::string&) override {}
  bool PopScreen() override { return true; }
  void PushParameter(const std::string&, Value) override {}
  bool PopParameter(const std::string&) override { return true; }
  void LogEvent(const std::string& name) override { events.push_back({name, {}}); }
  void LogEvent(const std::string& name, Parameters&) override { events.push_back({name, {}}); }
  void LogEvent(const IAnalyticsEvent& analyticsEvent) override {
    events.push_back({analyticsEvent.Name(), analyticsEvent.AnalyticsParameters()});
  }
  void LogAdRevenue(AdNetwork, const std::string&, double, const std::string&, AdFormat, const std::string&) override {}

  std::vector<RecordedEvent> events;
};

class EngineTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the directory's path already exists when
  // Settings() reads it.
  EngineTest() { stage::sdk::NotificationStandIn::Install(Settings()); }
  ~EngineTest() override { stage::sdk::NotificationStandIn::Uninstall(); }

  [[nodiscard]] stage::sdk::NotificationSettings Settings() const {
    stage::sdk::NotificationSettings settings;
    settings.dataDirectory = directory_.Path();
    return settings;
  }

  // Frames of 100 ms until `seconds` have passed.
  void Advance(double seconds) {
    // The 1e-9 absorbs rounding: ten steps of 0.1 add up to 0.9999999999999999, and without it
    // Advance(1.0) would run an eleventh frame.
    for (double passed = 0.0; passed + 1e-9 < seconds; passed += 0.1) {
      clock_.Clock().Advance(0.1);
      engine_->Tick(0.1);
    }
  }

  // Declaration order matters here: members are destroyed in reverse, so the engine goes first,
  // while the clock, the log capture and the directory still exist.
  stage::ScopedVirtualClock clock_;
  stage::ScopedLogCapture log_;
  stage::test::TempDirectory directory_;
  std::unique_ptr<stage::Engine> engine_ = std::make_unique<stage::Engine>();
};

}  // namespace Omberlyn::Notifications::test
