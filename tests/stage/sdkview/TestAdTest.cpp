/*
 * Checks the full-screen test ad from the moment it is shown until its show ends. The fixture's
 * Show loads an ad and presents it, and the network's events land in seen_ in the order raised:
 * displayed and revenue come with the first frame, reward when the countdown ends, hidden on
 * closing. The ad is closed by its button, by Escape or by removing the views, and input below it
 * is blocked meanwhile. The last test compares pixels at two window sizes.
 */
#include <SDL2/SDL_keycode.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "StandInViewsFixture.h"
#include "stage/base/TempDirectory.h"
#include "stage/ui/InputBlocker.h"

namespace stage::sdkview::test {
namespace {

using sdk::AdNetworkFormat;
using Events = std::vector<std::string>;

const Events kRewarded{"displayed", "revenue", "reward", "hidden"};
const Events kNoReward{"displayed", "revenue", "hidden"};

enum class CloseBy { Button, Escape };

class TestAdTest : public StandInViewsTest {
 protected:
  void CloseAd(CloseBy how) {
    if (how == CloseBy::Escape) {
      Key(SDLK_ESCAPE);
      return;
    }
    const auto close = CentreOf(Ad()->GetObject(), "Close");
    ASSERT_TRUE(close.has_value());
    Tap(*close);
  }
};

TEST_F(TestAdTest, DisplayedOnTheFirstDrawnFrameThenCountsDownInRealTime) {
  Show(AdNetworkFormat::Rewarded);
  ASSERT_NE(Ad(), nullptr);
  EXPECT_TRUE(seen_.empty()) << "nothing is displayed before a frame is drawn";
  Frame();
  EXPECT_EQ(seen_, (Events{"displayed", "revenue"}));
  EXPECT_EQ(Ad()->SecondsLeft(), 15);
  // The count is rounded up: 15 - 10.5 = 4.5 s shows as 5. Another 4.6 s brings the total to 15.1
  // s, just past the end.
  FramesFor(10.5);
  EXPECT_EQ(Ad()->SecondsLeft(), 5);
  EXPECT_FALSE(Ad()->CountdownEnded());
  FramesFor(4.6);
  EXPECT_TRUE(Ad()->CountdownEnded());
  EXPECT_EQ(seen_, (Events{"displayed", "revenue", "reward"})) << "the reward comes at 0, before any close";
}

TEST_F(TestAdTest, ClosingEarlyGivesNoRewardAndClosingLateGivesItBeforeHidden) {
  struct Case {
    AdNetworkFormat format;
    double watchSeconds;
    CloseBy how;
    Events expected;
  };
  const std::vector<Case> cases = {
      {AdNetworkFormat::Rewarded, 16.0, CloseBy::Button, kRewarded},
      {AdNetworkFormat::Rewarded, 16.0, CloseBy::Escape, kRewarded},
      {AdNetworkFormat::Rewarded, 5.0, CloseBy::Button, kNoReward},
      {AdNetworkFormat::Rewarded, 5.0, CloseBy::Escape, kNoReward},
      {AdNetworkFormat::RewardedInterstitial, 1.0, CloseBy::Escape, kNoReward},
      {AdNetworkFormat::Interstitial, 6.0, CloseBy::Button, kNoReward},
  };
  for (const auto& [format, watchSeconds, how, expected] : cases) {
    SCOPED_TRACE(std::string(sdk::AdNetworkFormatKey(format)) + " after " + std::to_string(watchSeconds) + " s");
    // Show connects its handlers afresh each round. Without this, a format shown before would have
    // its events noted twice.
    connections_.clear();
    Show(format);
    FramesFor(watchSeconds);
    CloseAd(how);
    // Checked before the next frame, so closing must raise hidden at once; the view itself and its
    // input blocker are gone a frame later.
    EXPECT_EQ(seen_, expected);
    Frame();
    EXPECT_EQ(Ad(), nullptr);
    EXPECT_FALSE(Network().IsReady(format, kUnit));
    EXPECT_EQ(InputBlocker::ActiveCount(), 0U);
  }
}

TEST_F(TestAdTest, InputBelowTheAdIsBlockedUntilItCloses) {
  Canvas& game = MakeCanvas("Game");
  int clicks = 0;
  // Covers the window's centre, where the last tap lands and counts. That tap shows that the
  // earlier one at the same point was held back by the ad and did not simply miss.
  MakeButton(game.GetObject(), "Play", {0.0F, 0.0F}, {300.0F, 200.0F}, testing::kGrey, &clicks);
  Show(AdNetworkFormat::Interstitial);
  Frame();
  Tap({400.0F, 300.0F});
  Tap({20.0F, 580.0F});
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(InputBlocker::ActiveCount(), 1U);

  Key(SDLK_ESCAPE);
  Frame();
  Tap({400.0F, 300.0F});
  EXPECT_EQ(clicks, 1);
}

TEST_F(TestAdTest, RemovingTheViewsClosesTheAdSoTheShowEnds) {
  Show(AdNetworkFormat::Rewarded);
  Frame();
  views_.reset();
  EXPECT_EQ(seen_, kNoReward);
  Frame();
  EXPECT_EQ(InputBlocker::ActiveCount(), 0U);
}

// The interactive test ad over a small scene, saved as a PNG in the test's directory (and in
// VARNHOLD_SCREENSHOT_DIR when set, for a look by eye) at a landscape and a portrait size.
TEST_F(TestAdTest, ScreenshotOverASceneShowsTheAdScaledToTheWindow) {
  const stage::test::TempDirectory directory;
  const char* keep = std::getenv("VARNHOLD_SCREENSHOT_DIR");
  for (const auto& [width, height] : {std::pair{800, 600}, std::pair{360, 960}}) {
    SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
    // These views were built over the current UI, so they go before Start sets up the new size;
    // Install then builds new ones.
    views_.reset();
    Frame();
    Start(width, height);
    Install({}, {});
    Canvas& scene = MakeCanvas("Scene");
    scene.SetMatchWidthOrHeight(0.5F);
    Image& field = Box(scene.GetObject(), "Field", {}, {2000.0F, 2000.0F}, testing::kGreen);
    field.SetRaycastTarget(false);
    Show(AdNetworkFormat::Rewarded);
    FramesFor(3.0);

    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    // The ad is expected to scale by the geometric mean of the window's two ratios to 800 x 600.
    // At 360 x 960 that is sqrt(0.45 x 1.6), about 0.85.
    const float scale = std::sqrt((w / 800.0F) * (h / 600.0F));
    EXPECT_TRUE(testing::Near(Pixel(4.0F, h / 2.0F), Color{0.06F, 0.08F, 0.15F, 1.0F})) << "backdrop over the scene";
    EXPECT_TRUE(testing::Near(Pixel(w - 24.0F * scale, 24.0F * scale), Color{0.86F, 0.2F, 0.24F, 1.0F}))
        << "close button in the top-right corner";
    EXPECT_TRUE(
        testing::Near(Pixel(w / 2.0F - 150.0F * scale, h / 2.0F - 30.0F * scale), Color{0.15F, 0.21F, 0.38F, 1.0F}))
        << "the card in the middle";
    int sceneShowing = 0;
    // Samples 16 x 16 points. The green field is larger than either window, so a gap in the ad at
    // one of them would show green.
    for (float y = 1.0F; y < h; y += h / 16.0F) {
      for (float x = 1.0F; x < w; x += w / 16.0F) sceneShowing += testing::Near(Pixel(x, y), testing::kGreen) ? 1 : 0;
    }
    EXPECT_EQ(sceneShowing, 0) << "the ad covers the whole scene";

    const std::string name = "test-ad-" + std::to_string(width) + "x" + std::to_string(height) + ".png";
    ASSERT_TRUE(render_->SaveScreenshot((directory.Path() / name).string()));
    EXPECT_GT(std::filesystem::file_size(directory.Path() / name), 0U);
    if (keep != nullptr) {
      EXPECT_TRUE(render_->SaveScreenshot((std::filesystem::path(keep) / name).string()));
    }
    Key(SDLK_ESCAPE);
  }
}

}  // namespace
}  // namespace stage::sdkview::test
