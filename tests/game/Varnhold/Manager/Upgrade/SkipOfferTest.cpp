/*
 * Checks the panel and gem price offered for skipping an upgrade's wait, and the text that shows
 * the time left. Both tests walk a table of inputs chosen around the limits, so a shifted bound
 * fails on its own row.
 */
#include <gtest/gtest.h>

#include "Varnhold/Manager/Upgrade/SkipOffer.h"

namespace Varnhold::Manager {
namespace {

using stage::TimeSpan;

TEST(SkipOfferTest, OfferByLevelAndTimeLeftAtTheEdges) {
  struct Case {
    int level;
    double secondsLeft;
    SkipPanel panel;
    int gems;
  };
  // From level 2 on, more than 600 seconds asks for gems, 60 to 600 offers ads or gems, and less
  // than 60 leaves ads alone. The price is in whole minutes: 630 seconds cost 10 gems, not 11.
  const Case cases[] = {
      {0, 3000.0, SkipPanel::Free, 0},    {1, 30.0, SkipPanel::Free, 0},
      {2, 630.0, SkipPanel::Gems, 10},    {2, 3600.0, SkipPanel::Gems, 60},
      {2, 600.0, SkipPanel::AdsOrGems, 10}, {2, 300.0, SkipPanel::AdsOrGems, 5},
      {2, 60.0, SkipPanel::AdsOrGems, 1}, {2, 59.0, SkipPanel::Ads, 0},
      {5, 0.0, SkipPanel::Ads, 0},
  };
  for (const Case& c : cases) {
    const SkipOffer offer = ChooseSkipOffer(c.level, TimeSpan::FromSeconds(c.secondsLeft));
    EXPECT_EQ(offer.panel, c.panel) << c.level << " " << c.secondsLeft;
    EXPECT_EQ(offer.gems, c.gems) << c.level << " " << c.secondsLeft;
    if (offer.panel == SkipPanel::Gems || offer.panel == SkipPanel::AdsOrGems) {
      EXPECT_GT(offer.gems, 0);
    }
  }
  EXPECT_FALSE(ChooseSkipOffer(2, TimeSpan::FromSeconds(300)).ShowsCountdown());
  EXPECT_TRUE(ChooseSkipOffer(2, TimeSpan::FromSeconds(30)).ShowsCountdown());
}

TEST(SkipOfferTest, TimeLeftTexts) {
  struct Case {
    double seconds;
    const char* text;
  };
  // Parts are not zero padded and leading zero parts are dropped: 307 seconds are 5 * 60 + 7,
  // hence "5:7s". Negative time reads as zero.
  const Case cases[] = {
      {3630.0, "1:0:30s"}, {307.0, "5:7s"}, {42.0, "42s"}, {0.0, "0s"}, {-5.0, "0s"},
      {26.0 * 3600.0 + 61.0, "26:1:1s"},  // a day or more keeps its hours
  };
  for (const Case& c : cases) EXPECT_EQ(FormatTimeLeft(TimeSpan::FromSeconds(c.seconds)), c.text) << c.seconds;
}

}  // namespace
}  // namespace Varnhold::Manager
