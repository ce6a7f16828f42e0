/*
 * Checks what the service sends to the typed vendor after its dependency check succeeds or fails.
 * Each test starts the service with a chosen status, pumps the main scheduler so the check can
 * finish, and compares the vendor's records in order. A successful start writes two settings
 * before any event; a failed one writes none and blocks events, but not conversions.
 */
#include "Varnhold/Manager/Analytics/NimbusAnalyticsManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "stage/base/Json.h"
#include "stage/sdk/StandIns.h"
#include "stage/task/TaskScheduler.h"

namespace Varnhold::Manager {
namespace {

using Analytics::AnalyticParameter;

class NimbusAnalyticsManagerTest : public ::testing::Test {
 protected:
  // Starts the service over a dependency check with the given outcome.
  stage::Task<bool> Start(stage::sdk::DependencyStatus status) {
    stage::sdk::StandInSettings settings;
    settings.dependencies.status = status;
    // Installed before the service is created, so that its start meets the chosen status.
    standIns_ = std::make_unique<stage::sdk::ScopedStandIns>(settings);
    manager_ = std::make_unique<NimbusAnalyticsManager>(nimbus_);
    auto started = manager_->Initialize();
    stage::TaskScheduler::Main().DrainPosted();
    stage::TaskScheduler::Main().RunDue();
    return started;
  }
  // The typed vendor's records without their time stamps.
  static std::vector<stage::Json> Records() {
    std::vector<stage::Json> records;
    for (auto record : stage::sdk::StandIns::TypedAnalytics().Sink().Records()) {
      // The time differs between runs, so it is removed from the copy to allow comparing whole
      // records.
      record.erase("t");
      records.push_back(record);
    }
    return records;
  }

  std::unique_ptr<stage::sdk::ScopedStandIns> standIns_;
  NimbusManager nimbus_;
  std::unique_ptr<NimbusAnalyticsManager> manager_;
};

TEST_F(NimbusAnalyticsManagerTest, AStartedServiceCollectsWithAHalfHourSessionAndTypedParameters) {
  const auto started = Start(stage::sdk::DependencyStatus::Available);
  ASSERT_TRUE(started.IsDone());
  EXPECT_TRUE(started.Result());
  manager_->TrackEvent("track_click", {{"category", AnalyticParameter(std::string("display_menu"))},
                                       {"level", AnalyticParameter(12)}});
  manager_->TrackConversion("conversion_scene_menu");
  const auto records = Records();
  // Two settings from the start, then one event and one conversion.
  ASSERT_EQ(records.size(), 4U);
  EXPECT_EQ(records[0], stage::Json::parse(R"({"setting":"analytics_collection_enabled","value":true})"));
  // Half an hour in seconds: 30 * 60 = 1800.
  EXPECT_EQ(records[1], stage::Json::parse(R"({"setting":"session_timeout_seconds","value":1800})"));
  // The integer 12 arrives as a JSON number marked int64, not as text, and the parameters keep
  // their order.
  EXPECT_EQ(records[2], stage::Json::parse(R"({"name":"track_click","params":[
      {"k":"category","type":"string","v":"display_menu"},{"k":"level","type":"int64","v":12}]})"));
  EXPECT_EQ(records[3], stage::Json::parse(R"({"name":"conversion_scene_menu","params":[]})"));
}

TEST_F(NimbusAnalyticsManagerTest, WithoutThePlatformNoEventIsSentButConversionsAre) {
  const auto started = Start(stage::sdk::DependencyStatus::UnavailableOther);
  ASSERT_TRUE(started.IsDone());
  EXPECT_FALSE(started.Result());
  manager_->TrackEvent("track_click", {});
  manager_->TrackConversion("conversion_scene_menu");
  const auto records = Records();
  // One record in all, so the failed start wrote no settings and the event was dropped rather than
  // queued.
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0]["name"], "conversion_scene_menu");
}

}  // namespace
}  // namespace Varnhold::Manager
