#include <gtest/gtest.h>

#include "stage/base/TempDirectory.h"
#include "stage/base/Log.h"
#include "stage/sdk/AttributionVendor.h"
#include "stage/sdk/CrashReporter.h"
#include "stage/sdk/JsonLinesSink.h"
#include "stage/sdk/KeyMask.h"
#include "stage/sdk/StartOnlyVendor.h"
#include "stage/sdk/TypedAnalyticsVendor.h"

namespace stage::sdk {
namespace {

using Json = nlohmann::ordered_json;

TEST(KeyMaskTest, HidesAllButTheLastFourOfLongKeys) {
  const struct {
    std::string_view key;
    // Eight characters are still hidden in full, while nine show the last four: abcdefghi becomes
    // ****fghi. The run of four stars does not grow with a longer key.
    std::string_view masked;
  } cases[] = {{"", ""}, {"abc", "****"}, {"abcdefgh", "****"}, {"abcdefghi", "****fghi"}, {"K3yS3cr3tV4lu3XYZ", "****3XYZ"}};
  for (const auto& c : cases) EXPECT_EQ(MaskKey(c.key), c.masked) << c.key;
}

TEST(TypedAnalyticsVendorTest, RecordsKeepOrderAndKinds) {
  const test::TempDirectory directory;
  TypedAnalyticsVendor vendor(directory.Path());
  vendor.LogEvent("plain");
  vendor.LogEvent("one", "count", std::int32_t{1});
  // The names are out of alphabetical order, so storing them in a sorted map would fail the
  // comparison below.
  vendor.LogEvent("list", {{"z", std::int64_t{7}}, {"a", 1.5}, {"m", std::string("text")}});

  const auto records = vendor.Sink().Records();
  ASSERT_EQ(records.size(), 3U);
  EXPECT_EQ(records[0]["name"], "plain");
  EXPECT_TRUE(records[0]["params"].empty());
  EXPECT_EQ(records[1]["params"], Json::parse(R"([{"k":"count","type":"int32","v":1}])"));
  EXPECT_EQ(records[2]["params"],
            Json::parse(R"([{"k":"z","type":"int64","v":7},{"k":"a","type":"double","v":1.5},{"k":"m","type":"string","v":"text"}])"));
  EXPECT_TRUE(records[2].contains("t"));

  EXPECT_EQ(JsonLinesSink::ReadFile(directory.Path() / "typed.jsonl"), records);
}

TEST(AttributionVendorTest, WritesOperationsWithTheKeyMasked) {
  const test::TempDirectory directory;
  ScopedLogCapture log;
  AttributionVendor vendor(directory.Path(), true);
  vendor.Init("SECRET-DEV-KEY-1234", "");
  vendor.SetDebug(false);
  vendor.Start();
  vendor.LogAdRevenue({"LocalTestNetwork", MediationKind::Adnook, 0.0125, "USD"}, {{"ad_type", "Rewarded"}, {"ad_unit", "unit-1"}});

  const auto records = JsonLinesSink::ReadFile(directory.Path() / "attribution.jsonl");
  // Init, SetDebug, Start and LogAdRevenue write one record each, which puts the revenue at index
  // 3.
  ASSERT_EQ(records.size(), 4U);
  EXPECT_EQ(records[0]["op"], "init");
  EXPECT_EQ(records[0]["devKey"], "****1234");
  EXPECT_EQ(records[3]["kind"], "Adnook");
  EXPECT_EQ(records[3]["params"].dump(), R"({"ad_type":"Rewarded","ad_unit":"unit-1"})");
  EXPECT_TRUE(vendor.Started());
  EXPECT_FALSE(log.Sink().Contains("SECRET-DEV-KEY"));
  EXPECT_TRUE(log.Sink().Contains("****1234"));
}

TEST(StartOnlyVendorTest, StartingLogsOneLineWithTheSettingsAndTheKeyMasked) {
  const test::TempDirectory directory;
  ScopedLogCapture log;
  StartOnlyVendor vendor(directory.Path());
  // Build ends the chain and starts the vendor; no separate start call follows.
  StartOnlyVendor::Builder(vendor).WithCrashReporting(true).WithReportLocation(true).WithAppVersion("1.2").Build("API-KEY-ABCDEFGH");

  EXPECT_TRUE(vendor.Started());
  EXPECT_EQ(log.Sink().Count("[StartOnlyAnalytics] started"), 1U);
  EXPECT_FALSE(log.Sink().Contains("API-KEY"));
  const auto records = JsonLinesSink::ReadFile(directory.Path() / "start_only.jsonl");
  ASSERT_EQ(records.size(), 1U);
  EXPECT_EQ(records[0]["apiKey"], "****EFGH");
  EXPECT_EQ(records[0]["appVersion"], "1.2");
}

TEST(CrashReporterTest, BreadcrumbsAreAppendedVerbatim) {
  const test::TempDirectory directory;
  CrashReporter reporter(directory.Path());
  // The braces and quotes are part of the text and must come back as one string, not as a nested
  // object.
  reporter.Log("File:43: Load: {\"a\":1}");
  reporter.Log("second");
  const auto records = JsonLinesSink::ReadFile(directory.Path() / "crash_breadcrumbs.jsonl");
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0]["text"], "File:43: Load: {\"a\":1}");
  EXPECT_EQ(reporter.Sink().Records(), records);
}

TEST(JsonLinesSinkTest, WithoutADirectoryKeepsRecordsInMemoryOnly) {
  JsonLinesSink sink({}, "x.jsonl");
  sink.Write({{"a", 1}});
  EXPECT_TRUE(sink.Path().empty());
  ASSERT_EQ(sink.Records().size(), 1U);
  EXPECT_EQ(sink.Records()[0]["a"], 1);
}

TEST(JsonLinesSinkTest, MemoryKeepsTheLatestRecordsAndTheFileKeepsThemAll) {
  const test::TempDirectory directory;
  JsonLinesSink sink(directory.Path(), "x.jsonl");
  // Five more than memory holds, so records 0 to 4 drop out: the oldest one kept is 5 and the
  // newest is written - 1. The file still has them all.
  const int written = static_cast<int>(JsonLinesSink::kCapturedRecords) + 5;
  for (int i = 0; i < written; ++i) sink.Write({{"i", i}});
  const auto kept = sink.Records();
  ASSERT_EQ(kept.size(), JsonLinesSink::kCapturedRecords);
  EXPECT_EQ(kept.front()["i"], 5);
  EXPECT_EQ(kept.back()["i"], written - 1);
  EXPECT_EQ(JsonLinesSink::ReadFile(sink.Path()).size(), static_cast<std::size_t>(written));
}

}  // namespace
}  // namespace stage::sdk
