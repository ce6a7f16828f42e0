/*
 * Checks that the attribution service starts its vendor, sends parameters as text and lets only
 * certain conversions through. The tests read the vendor's records after each step, without
 * pumping a scheduler, because the start completes within the call. Conversions made before the
 * start are lost, so the order of the calls matters.
 */
#include "Varnhold/Manager/Analytics/TrailmarkManager.h"

#include <gtest/gtest.h>

#include <string>

#include "stage/base/Json.h"
#include "stage/sdk/StandIns.h"

namespace Varnhold::Manager {
namespace {

using Analytics::AnalyticParameter;

class TrailmarkManagerTest : public ::testing::Test {
 protected:
  // The attribution vendor's records, compact.
  static std::vector<std::string> Records() {
    std::vector<std::string> lines;
    for (const auto& record : stage::sdk::StandIns::Attribution().Sink().Records()) {
      stage::Json line = record;
      line.erase("t");
      lines.push_back(stage::DumpCompact(line));
    }
    return lines;
  }

  stage::sdk::ScopedStandIns standIns_{{}};
  TrailmarkManager manager_{"attributionkey0000000"};
};

TEST_F(TrailmarkManagerTest, StartsTheVendorOnceAndSendsEventsAsTexts) {
  auto first = manager_.Initialize();
  // A repeated start is harmless and answers true as well.
  auto second = manager_.Initialize();
  ASSERT_TRUE(first.IsDone());
  EXPECT_TRUE(first.Result());
  EXPECT_TRUE(second.Result());
  EXPECT_TRUE(stage::sdk::StandIns::Attribution().Started());

  manager_.TrackEvent("track_click", {{"category", AnalyticParameter(std::string("display_menu"))},
                                      {"level", AnalyticParameter(12)}});
  const auto records = Records();
  ASSERT_FALSE(records.empty());
  EXPECT_NE(records.back().find(R"("track_click")"), std::string::npos) << records.back();
  // The integer 12 must appear in quotes, unlike at the typed vendor, where it stays a number.
  EXPECT_NE(records.back().find(R"("12")"), std::string::npos) << "integers as text: " << records.back();
  for (const auto& record : records) EXPECT_EQ(record.find("attributionkey0000000"), std::string::npos);
}

TEST_F(TrailmarkManagerTest, OnlyListedConversionsAndOnlyOnceStarted) {
  // Comes before the start and is dropped, not held back: the count below leaves no room for a
  // late delivery.
  manager_.TrackConversion("retention_D1");
  (void)manager_.Initialize();
  // The start may write records of its own, so later ones are counted from here.
  const std::size_t afterStart = Records().size();
  manager_.TrackConversion("conversion_scene_menu");
  manager_.TrackConversion("retention_D1");
  const auto records = Records();
  // Of the two conversions after the start just one is sent; "conversion_scene_menu" is filtered
  // out.
  ASSERT_EQ(records.size(), afterStart + 1);
  EXPECT_NE(records.back().find(R"("retention_D1")"), std::string::npos) << records.back();
}

}  // namespace
}  // namespace Varnhold::Manager
