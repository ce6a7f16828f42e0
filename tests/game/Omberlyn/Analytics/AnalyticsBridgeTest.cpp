/*
 * Checks what the analytics managers hand to their vendors, by comparing the JSON records that
 * each vendor's sink captured. Several tests log through one fan-out over a typed vendor and an
 * attribution vendor, because the same call takes a different form on each side or is dropped by
 * one of them. The others cover builder settings, number texts under other locales, a start
 * without its dependencies and the files that mirror the captures. The sinks also hold what the
 * start recorded, so a test clears them where it wants only its own calls.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <stdexcept>

#include "game/Omberlyn/LibraryTestSupport.h"
#include "Omberlyn/Analytics/FlurryAnalyticsManager.h"
#include "Omberlyn/Analytics/NimbusAnalyticsManager.h"
#include "Omberlyn/Analytics/TrailmarkBridge.h"
#include "Omberlyn/Analytics/TrailmarkManager.h"
#include "Omberlyn/Runtime/Manager/MultiAnalyticsManager.h"
#include "stage/sdk/JsonLinesSink.h"

namespace Omberlyn {
namespace {

using stage::Json;
using stage::sdk::JsonLinesSink;
using stage::sdk::StandIns;

// The records without their time stamps.
std::vector<Json> Untimed(const std::vector<Json>& records) {
  std::vector<Json> result;
  // Each record is copied, so taking out the stamp leaves the sink's own data whole.
  for (auto record : records) {
    record.erase("t");
    result.push_back(std::move(record));
  }
  return result;
}

class AnalyticsBridgeTest : public test::LibraryTest {
 protected:
  // The game's pair: the typed vendor and the attribution vendor behind one fan-out.
  MultiAnalyticsManager StartGamePair() {
    std::shared_ptr<IAnalyticsManager> typed = NimbusAnalyticsManager::Builder().Build();
    std::shared_ptr<IAnalyticsManager> attribution =
        TrailmarkManager::Builder().SetDevKey("DEVKEY-1234567890").SetAppId("").SetIsDebug(false).Build();
    MultiAnalyticsManager multi({typed, attribution});
    const auto start = multi.Initialize(2.0F);
    // One frame lets the start finish. The check below is an EXPECT because ASSERT cannot be used
    // in a function that returns a value.
    frames_.Frame();
    EXPECT_TRUE(start.IsDone());
    return multi;
  }

  static std::vector<Json> Typed() { return Untimed(StandIns::TypedAnalytics().Sink().Records()); }
  static std::vector<Json> Attribution() { return Untimed(StandIns::Attribution().Sink().Records()); }
};

TEST_F(AnalyticsBridgeTest, AdRevenueShapesForEachVendor) {
  auto multi = StartGamePair();
  // Drops the five records of the start. The typed vendor has none at this point and needs no
  // clearing.
  StandIns::Attribution().Sink().Clear();
  multi.PushParameter("cohort", 3);
  multi.LogAdRevenue(AdNetwork::Adwave, "LocalTestNetwork", 0.0125, "USD", AdFormat::RewardedInterstitial, "unit-r");
  multi.LogAdRevenue(AdNetwork::Ironwell, "LocalTestNetwork", 0.0, "USD", AdFormat::Banner, "unit-b");
  multi.LogAdRevenue(AdNetwork::Adnook, "LocalTestNetwork", 0.5, "EUR", AdFormat::AppOpen, "unit-a");
  multi.LogAdRevenue(AdNetwork::Liftwing, " ", 0.5, "EUR", AdFormat::Interstitial, "unit-i");

  // Three of the four calls arrive here; the one for Adnook is left out. A revenue of 0.0 or a
  // blank network name turns ad_impression into ad_impression_error, and Liftwing is reported as
  // Others.
  EXPECT_EQ(Typed(), (std::vector<Json>{
                         Json::parse(R"({"name":"ad_impression","params":[
                           {"k":"ad_platform","type":"string","v":"Adwave"},{"k":"ad_source","type":"string","v":"LocalTestNetwork"},
                           {"k":"ad_unit","type":"string","v":"unit-r"},{"k":"ad_format","type":"string","v":"Rewarded Interstitial"},
                           {"k":"value","type":"double","v":0.0125},{"k":"currency","type":"string","v":"USD"}]})"),
                         Json::parse(R"({"name":"ad_impression_error","params":[
                           {"k":"ad_platform","type":"string","v":"Ironwell"},{"k":"ad_source","type":"string","v":"LocalTestNetwork"},
                           {"k":"ad_unit","type":"string","v":"unit-b"},{"k":"ad_format","type":"string","v":"Banner"},
                           {"k":"value","type":"double","v":0.0},{"k":"currency","type":"string","v":"USD"}]})"),
                         Json::parse(R"({"name":"ad_impression_error","params":[
                           {"k":"ad_platform","type":"string","v":"Others"},{"k":"ad_source","type":"string","v":" "},
                           {"k":"ad_unit","type":"string","v":"unit-i"},{"k":"ad_format","type":"string","v":"Interstitial"},
                           {"k":"value","type":"double","v":0.5},{"k":"currency","type":"string","v":"EUR"}]})"),
                     }));
  // This side takes the Adnook call and drops the ones with zero revenue or a blank name. The
  // pushed cohort travels only here, and as text: 3 becomes "3".
  EXPECT_EQ(Attribution(), (std::vector<Json>{
                               Json::parse(R"({"op":"log_ad_revenue","monetizationNetwork":"LocalTestNetwork","kind":"Adwave",
                                 "revenue":0.0125,"currency":"USD","params":{"ad_type":"Rewarded Interstitial","ad_unit":"unit-r","cohort":"3"}})"),
                               Json::parse(R"({"op":"log_ad_revenue","monetizationNetwork":"LocalTestNetwork","kind":"Adnook",
                                 "revenue":0.5,"currency":"EUR","params":{"ad_type":"App Open","ad_unit":"unit-a","cohort":"3"}})"),
                           }));
}

TEST_F(AnalyticsBridgeTest, EventAndScreenShapesOnTheTypedVendor) {
  auto multi = StartGamePair();
  multi.LogEvent("plain");
  multi.LogEvent("one_bool", Parameters{{"won", true}});
  multi.LogEvent("one_int", Parameters{{"level", 4}});
  multi.LogEvent("one_float", Parameters{{"ratio", 0.5F}});
  multi.LogEvent("several", Parameters{{"won", false}, {"level", 4}, {"ratio", 0.5F}, {"name", std::string("x")}});
  multi.PushScreen("menu");
  multi.PopScreen();

  // A lone bool or integer goes out as int32, but among several parameters as int64: level 4 is
  // int32 in one_int and int64 in several. Bools become 1 or 0 and floats become doubles; 0.5 has
  // an exact binary form, so it compares equal. Popping the last screen still sends a screen_view,
  // with no name in it.
  EXPECT_EQ(Typed(), (std::vector<Json>{
                         Json::parse(R"({"name":"plain","params":[]})"),
                         Json::parse(R"({"name":"one_bool","params":[{"k":"won","type":"int32","v":1}]})"),
                         Json::parse(R"({"name":"one_int","params":[{"k":"level","type":"int32","v":4}]})"),
                         Json::parse(R"({"name":"one_float","params":[{"k":"ratio","type":"double","v":0.5}]})"),
                         Json::parse(R"({"name":"several","params":[{"k":"won","type":"int64","v":0},{"k":"level","type":"int64","v":4},
                           {"k":"ratio","type":"double","v":0.5},{"k":"name","type":"string","v":"x"}]})"),
                         Json::parse(R"({"name":"screen_view","params":[{"k":"screen_name","type":"string","v":"menu"}]})"),
                         Json::parse(R"({"name":"screen_view","params":[]})"),
                     }));
}

TEST_F(AnalyticsBridgeTest, TheAttributionVendorGetsTextsAndNoScreens) {
  auto multi = StartGamePair();
  const auto starts = Attribution();
  ASSERT_EQ(starts.size(), 5U);
  // The key is recorded only as four stars and its last four characters. The five records also pin
  // the order of the start, with both debug settings made before the final start.
  EXPECT_EQ(starts[0], Json::parse(R"({"op":"init","devKey":"****7890","appId":""})"));
  EXPECT_EQ(starts[1]["op"], "set_debug");
  EXPECT_EQ(starts[2]["op"], "revenue_start");
  EXPECT_EQ(starts[3]["op"], "revenue_set_debug");
  EXPECT_EQ(starts[4]["op"], "start");
  StandIns::Attribution().Sink().Clear();

  multi.PushScreen("shop");
  multi.LogEvent("conversion_level_5", Parameters{{"on", true}, {"big", std::int64_t{-5'000'000'000}}, {"f", 1.5F}, {"s", std::string("t")}});
  // PushScreen leaves no record of its own here but adds the screen to the next event. The values
  // are all texts: true is "1", and a number below the 32-bit range keeps its digits.
  EXPECT_EQ(Attribution(), (std::vector<Json>{Json::parse(R"({"op":"send_event","name":"conversion_level_5",
              "params":{"on":"1","big":"-5000000000","f":"1.5","s":"t","screen":"shop"}})")}));
  EXPECT_FALSE(log_.Sink().Contains("DEVKEY-1234567890"));
}

TEST(TrailmarkValueTextTest, NumbersUseAPointWhateverTheLocale) {
  const char* previous = std::setlocale(LC_ALL, nullptr);
  // Copied at once, because a later setlocale call may overwrite the text that the pointer refers
  // to.
  const std::string saved = previous != nullptr ? previous : "C";
  for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "C.UTF-8"}) {
    // Stops at the first locale that is installed. The German and French ones write a decimal
    // comma, so a text that followed the locale would be 1,5 here. Under C.UTF-8 that difference
    // cannot show.
    if (std::setlocale(LC_ALL, locale) != nullptr) break;
  }
  EXPECT_EQ(Internal::TrailmarkBridge::ValueText(1.5F), "1.5");
  EXPECT_EQ(Internal::TrailmarkBridge::ValueText(0.1F), "0.1");
  EXPECT_EQ(Internal::TrailmarkBridge::ValueText(true), "1");
  EXPECT_EQ(Internal::TrailmarkBridge::ValueText(false), "0");
  EXPECT_EQ(Internal::TrailmarkBridge::ValueText(std::int32_t{-12}), "-12");
  EXPECT_FALSE(Internal::TrailmarkBridge::ValueText(Value{}).has_value());
  // The locale belongs to the whole process, so later tests would inherit it. The checks above are
  // EXPECTs, so a failing one still reaches this line.
  std::setlocale(LC_ALL, saved.c_str());
}

TEST_F(AnalyticsBridgeTest, BuildersCheckTheirSettings) {
  try {
    (void)TrailmarkManager::Builder().SetAppId("app").Build();
    FAIL() << "no error";
  } catch (const std::invalid_argument& error) {
    EXPECT_STREQ(error.what(), "DevKey is null");
  }

  auto startOnly = FlurryAnalyticsManager::Builder().SetAndroidApiKey("FLURRY-KEY-ABCDEF").Build();
  EXPECT_TRUE(StandIns::StartOnly().Started()) << "the start-only vendor starts at Build";
  EXPECT_EQ(log_.Sink().Count("[StartOnlyAnalytics] started"), 1U);
  EXPECT_FALSE(log_.Sink().Contains("FLURRY-KEY"));
  (void)startOnly->Initialize(2.0F);
  startOnly->LogEvent("ignored");
  // The one record comes from the start at Build; neither Initialize nor LogEvent adds another.
  EXPECT_EQ(StandIns::StartOnly().Sink().Records().size(), 1U);
}

TEST_F(AnalyticsBridgeTest, UnavailableDependenciesDropEveryTypedCall) {
  auto settings = DefaultSettings();
  settings.dependencies.status = stage::sdk::DependencyStatus::UnavailableMissing;
  // Has to come before Build() and Initialize(), so that the manager meets the unavailable status
  // when it starts.
  InstallStandIns(settings);
  auto typed = NimbusAnalyticsManager::Builder().Build();
  typed->LogEvent("before");
  (void)typed->Initialize(2.0F);
  frames_.Frame();
  typed->LogEvent("after");
  // The event logged before Initialize is dropped as well, not held back and sent later.
  EXPECT_TRUE(Typed().empty());
}

TEST_F(AnalyticsBridgeTest, TheJsonLinesFilesOfAShortRunHoldWhatTheCapturesHold) {
  {
    auto multi = StartGamePair();
    multi.PushScreen("display_shop");
    multi.LogEvent("track_click", Parameters{{"category", std::string("shop")}, {"button", std::string("buy")}});
    multi.LogAdRevenue(AdNetwork::Adwave, "LocalTestNetwork", 0.0125, "USD", AdFormat::Rewarded, "rewarded-1");
    multi.PopScreen();
    auto startOnly = FlurryAnalyticsManager::Builder().SetAndroidApiKey("FLURRY-KEY-ABCDEF").Build();
  }
  // Both managers went out of scope with the block above, so the files are read after the run is
  // over.
  const auto directory = StandIns::StandInDirectory();
  for (const auto& [file, sink] : {std::pair{"typed.jsonl", &StandIns::TypedAnalytics().Sink()},
                                   std::pair{"attribution.jsonl", &StandIns::Attribution().Sink()},
                                   std::pair{"start_only.jsonl", &StandIns::StartOnly().Sink()}}) {
    const auto records = JsonLinesSink::ReadFile(directory / file);
    // Two empty lists would compare equal below, so a file that was never filled has to fail here.
    EXPECT_FALSE(records.empty()) << file;
    // Compared with the time stamps left in, unlike the checks that go through Untimed, so the
    // file must match the capture in full.
    EXPECT_EQ(records, sink->Records()) << file;
  }
}

}  // namespace
}  // namespace Omberlyn
