// What the library's tests share: a virtual clock with frames driven by hand, a log capture and
// a fresh set of vendor stand-ins in a temporary data directory.
#pragma once

#include <string_view>

#include <gtest/gtest.h>

#include "Omberlyn/RemoteConfig/NimbusInitializer.h"
#include "stage/base/Clock.h"
#include "stage/base/Log.h"
#include "stage/base/TempDirectory.h"
#include "stage/sdk/StandIns.h"
#include "stage/task/TaskScheduler.h"

namespace Omberlyn::test {

class FrameDriver {
 public:
  FrameDriver() {
    stage::TaskScheduler::Main().Reset();
    Frame();
  }
  ~FrameDriver() { stage::TaskScheduler::Main().Reset(); }
  FrameDriver(const FrameDriver&) = delete;
  FrameDriver& operator=(const FrameDriver&) = delete;

  // One frame's main-thread phases at the clock's current time.
  void Frame() {
    auto& scheduler = stage::TaskScheduler::Main();
    scheduler.DrainPosted();
    scheduler.SetTimes(clock_.Clock().NowSeconds(), clock_.Clock().NowSeconds());
    scheduler.RunDue();
    scheduler.DrainPosted();
  }

  // Frames of 100 ms until `seconds` have passed.
  void Advance(double seconds) {
    constexpr double kStepSeconds = 0.1;
    for (double passed = 0.0; passed + 1e-9 < seconds; passed += kStepSeconds) {
      clock_.Clock().Advance(kStepSeconds);
      Frame();
    }
  }

  [[nodiscard]] double NowSeconds() { return clock_.Clock().NowSeconds(); }

 private:
  stage::ScopedVirtualClock clock_;
};

// Frames, logs and stand-ins for one test; the stand-ins read remote values from remote.json in
// the data directory.
class LibraryTest : public ::testing::Test {
 protected:
  LibraryTest() { InstallStandIns(DefaultSettings()); }
  ~LibraryTest() override {
    stage::sdk::StandIns::Uninstall();
    Internal::NimbusInitializer::Reset();
  }

  [[nodiscard]] stage::sdk::StandInSettings DefaultSettings() const {
    stage::sdk::StandInSettings settings;
    settings.dataDirectory = directory_.Path();
    settings.remoteConfig.sourcePath = directory_.Path() / "remote.json";
    return settings;
  }

  // A new process's view: the dependency answer is forgotten, persisted files stay.
  void InstallStandIns(stage::sdk::StandInSettings settings) {
    Internal::NimbusInitializer::Reset();
    stage::sdk::StandIns::Install(std::move(settings));
  }

  void WriteRemote(std::string_view text) const { directory_.WriteFile("remote.json", text); }

  // Lets the SDK's fetch workers finish and their completions run.
  void SettleFetches() {
    stage::sdk::StandIns::RemoteConfig()->WaitForFetches();
    frames_.Frame();
  }

  FrameDriver frames_;
  stage::test::TempDirectory directory_;
  stage::ScopedLogCapture log_;
};

}  // namespace Omberlyn::test
