#include <gtest/gtest.h>

#include "stage/base/TempDirectory.h"
#include "stage/base/Log.h"
#include "stage/sdk/StandIns.h"

namespace stage::sdk {
namespace {

TEST(StandInSettingsTest, AFileAndArgumentsOverrideTheDefaults) {
  const test::TempDirectory directory;
  directory.WriteFile("standins.json", R"({"realtime_poll_ms": 250, "fail_fetch": true, "minimum_fetch_interval_s": 3600,
    "dependency_status": "missing", "dependency_check_delay_ms": "not a number", "verbose": true, "remote_config_path": "a.json"})");
  StandInSettings settings;
  ASSERT_TRUE(settings.ApplyFile(directory.Path() / "standins.json"));
  EXPECT_EQ(settings.remoteConfig.realtimePollMs, 250);
  EXPECT_EQ(settings.remoteConfig.failFetchReason, "error");
  EXPECT_EQ(settings.remoteConfig.minimumFetchIntervalSeconds, 3600);
  EXPECT_EQ(settings.dependencies.status, DependencyStatus::UnavailableMissing);
  EXPECT_EQ(settings.dependencies.delayMs, 0) << "a mistyped member keeps its value";
  EXPECT_TRUE(settings.verbose);
  EXPECT_EQ(settings.remoteConfig.sourcePath, "a.json");

  // The value is the argument after its flag, so /tmp/remote.json replaces the a.json taken from
  // the file. --frames ends the list with nothing after it, and parsing must cope with that.
  settings.ApplyArguments({"varnhold", "--headless", "--remote-config", "/tmp/remote.json", "--frames"});
  EXPECT_EQ(settings.remoteConfig.sourcePath, "/tmp/remote.json");
}

TEST(StandInSettingsTest, AnUnreadableFileChangesNothing) {
  const test::TempDirectory directory;
  directory.WriteFile("bad.json", "{\"verbose\": tru");
  ScopedLogCapture log;
  StandInSettings settings;
  EXPECT_FALSE(settings.ApplyFile(directory.Path() / "bad.json"));
  EXPECT_FALSE(settings.ApplyFile(directory.Path() / "missing.json"));
  EXPECT_FALSE(settings.verbose);
  EXPECT_EQ(log.Sink().Count("Ignoring the settings file"), 2U);
}

TEST(StandInsTest, VendorFilesGoToTheStandInDirectory) {
  const test::TempDirectory directory;
  StandInSettings settings;
  settings.dataDirectory = directory.Path();
  const ScopedStandIns standIns(settings);
  StandIns::TypedAnalytics().LogEvent("e");
  StandIns::Crash().Log("crumb");
  EXPECT_EQ(StandIns::StandInDirectory(), directory.Path() / "standins");
  EXPECT_TRUE(std::filesystem::exists(directory.Path() / "standins" / "typed.jsonl"));
  EXPECT_TRUE(std::filesystem::exists(directory.Path() / "standins" / "crash_breadcrumbs.jsonl"));
  EXPECT_EQ(StandIns::RemoteConfig()->CachePath(), directory.Path() / "remote_config_cache.json");
}

TEST(StandInSamplesTest, TheSampleFilesAreUsable) {
  const auto samples = std::filesystem::path(VARNHOLD_SOURCE_DIR) / "stage/sdk/samples";
  StandInSettings settings;
  ASSERT_TRUE(settings.ApplyFile(samples / "standins.sample.json"));
  EXPECT_EQ(settings.dependencies.status, DependencyStatus::Available);

  const auto values = ReadRemoteConfigSource(samples / "remote-config.sample.json");
  ASSERT_TRUE(std::holds_alternative<RemoteValues>(values));
  const auto& remote = std::get<RemoteValues>(values);
  EXPECT_TRUE(remote.contains("debug_level_config"));
  // The general_config value is a string that itself holds JSON, hence the second parse.
  EXPECT_EQ(Json::parse(remote.at("general_config")).at("begin_coins"), 8000);
}

}  // namespace
}  // namespace stage::sdk
