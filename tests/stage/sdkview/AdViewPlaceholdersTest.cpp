/*
 * Checks that an ad view which is loaded and visible gets a placeholder at the right place in the
 * window. The network is told to create and show a banner, frames are run until it has loaded, and
 * the drawn pixels are then sampled inside and just outside the expected rectangle. Hiding the
 * view must remove the placeholder again.
 */
#include "stage/sdkview/AdViewPlaceholders.h"

#include "StandInViewsFixture.h"

namespace stage::sdkview::test {
namespace {

using sdk::AdNetworkFormat;

constexpr Color kFace{0.9F, 0.92F, 0.96F, 1.0F};

// The network's screen against the 800 x 600 window: a bottom-centre banner of 320 x 50 network
// pixels lands bottom-centre, scaled by window / network size.
TEST_F(StandInViewsTest, VisibleLoadedViewsAreDrawnWhereTheNetworkPlacedThem) {
  struct Case {
    float networkWidth;
    float networkHeight;
    RectF expected;  // in window pixels
  };
  // The second screen is twice the window, so everything halves: 320 x 50 becomes 160 x 25, at x =
  // (800 - 160) / 2 = 320 and y = 600 - 25 = 575.
  const std::vector<Case> cases = {
      {800.0F, 600.0F, {240.0F, 550.0F, 320.0F, 50.0F}},
      {1600.0F, 1200.0F, {320.0F, 575.0F, 160.0F, 25.0F}},
  };
  for (const auto& [networkWidth, networkHeight, expected] : cases) {
    SCOPED_TRACE(networkWidth);
    sdk::AdNetworkSettings settings;
    settings.screenWidth = networkWidth;
    settings.screenHeight = networkHeight;
    Install(settings, {});
    Network().ViewCreate(AdNetworkFormat::Banner, kUnit, sdk::AdViewPosition::BottomCentre);
    Network().ViewShow(AdNetworkFormat::Banner, kUnit);
    Frame();
    EXPECT_EQ(views_->Placeholders()->PlaceholderCount(), 0U) << "nothing before the view has loaded";
    // Long enough for the fixture's load delay of 100 ms.
    FramesFor(0.2);
    EXPECT_EQ(views_->Placeholders()->PlaceholderCount(), 1U);
    const Color inside = Pixel(expected.x + 6.0F, expected.y + expected.h / 2.0F);
    EXPECT_TRUE(testing::Near(inside, kFace)) << inside.r << "," << inside.g << "," << inside.b;
    EXPECT_TRUE(testing::Near(Pixel(expected.x - 4.0F, expected.y + expected.h / 2.0F), Color::Black));
    EXPECT_TRUE(testing::Near(Pixel(expected.x + 6.0F, expected.y - 4.0F), Color::Black));

    Network().ViewHide(AdNetworkFormat::Banner, kUnit);
    Frame();
    EXPECT_EQ(views_->Placeholders()->PlaceholderCount(), 0U);
    EXPECT_TRUE(testing::Near(Pixel(expected.x + 6.0F, expected.y + expected.h / 2.0F), Color::Black));
  }
}

}  // namespace
}  // namespace stage::sdkview::test
