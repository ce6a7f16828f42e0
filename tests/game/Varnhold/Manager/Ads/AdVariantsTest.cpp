// The variants the game does not construct: the do-nothing service and the reload helper.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "game/Omberlyn/LibraryTestSupport.h"
#include "Varnhold/Manager/Ads/AdHelper.h"
#include "Varnhold/Manager/Ads/NullAds.h"
#include "Varnhold/Manager/Config/NullConfigManager.h"

namespace Varnhold::Manager {
namespace {

using ::testing::ElementsAre;

// The interstitial answers NotInitialized and the null callback adds no entry, so three show calls
// leave two results.
TEST(NullAdsTest, VideosSucceedAndNothingElseIsEverAvailable) {
  stage::ScopedLogCapture log;
  NullConfigManager config;
  // This default is the text that Initialize is expected to write to the log.
  config.SetDefaultString("qv_ads_config", "{\"ads\":0}");
  NullAds ads(config);
  auto started = ads.Initialize();
  ASSERT_TRUE(started.IsDone());
  EXPECT_TRUE(started.Result());
  EXPECT_TRUE(log.Sink().Contains("{\"ads\":0}"));

  std::vector<AdsResult> results;
  ads.ShowRewardedAd([&results](AdsResult result) { results.push_back(result); });
  ads.ShowInterstitial([&results](AdsResult result) { results.push_back(result); });
  ads.ShowRewardedAd(nullptr);
  EXPECT_THAT(results, ElementsAre(AdsResult::ShowSuccess, AdsResult::NotInitialized));
  EXPECT_TRUE(ads.IsRewardedVideoAvailable());
  EXPECT_FALSE(ads.IsInterstitialReady());
  EXPECT_FALSE(ads.HasBannerAd(AdSpaceId::BottomBanner));
  EXPECT_FALSE(ads.BannerShowed());
  EXPECT_THROW((void)ads.GetBannerSizeInPixels(AdSpaceId::BottomBanner), std::logic_error);
}

class AdHelperTest : public ::testing::Test {
 protected:
  // The loader's calls, as seconds since the test began.
  std::vector<double> loads_;
  Omberlyn::test::FrameDriver frames_;
  // The loader reads start_, which is declared further down and set after helper_ is built. That
  // works because the loader first runs when a test calls Load or a reload comes due.
  std::optional<AdHelper> helper_{std::in_place, [this] { loads_.push_back(frames_.NowSeconds() - start_); }, nullptr,
                                  nullptr};
  double start_ = frames_.NowSeconds();
};

// The first failure comes at 0 s and reloads after 2 s. The second comes at 20 s and waits 4 s, so
// it loads at 24 s. The third comes at 40 s and waits 8 s, so it loads at 48 s. The tolerance
// leaves room for a reload that has to wait for the next frame.
TEST_F(AdHelperTest, EachFailureWaitsTwiceAsLongAndASuccessStartsOver) {
  helper_->Load();
  for (int failure = 0; failure < 3; ++failure) {
    helper_->LoadFailed();
    frames_.Advance(20.0);
  }
  EXPECT_THAT(loads_, ElementsAre(0.0, ::testing::DoubleNear(2.0, 0.11), ::testing::DoubleNear(24.0, 0.11),
                                  ::testing::DoubleNear(48.0, 0.11)));
  EXPECT_FALSE(helper_->IsLoaded());

  helper_->LoadSuccess();
  EXPECT_TRUE(helper_->IsLoaded());
  EXPECT_EQ(helper_->PauseMs(), AdHelper::kFirstPauseMs);
  // No frames pass between these failures, so the pause grows from its first value to the cap
  // without any reload running.
  for (int failure = 0; failure < 8; ++failure) helper_->LoadFailed();
  EXPECT_EQ(helper_->PauseMs(), AdHelper::kMaxPauseMs);
}

TEST_F(AdHelperTest, AReloadIsDroppedOnceTheHelperIsGone) {
  helper_->LoadFailed();
  helper_.reset();
  // Three seconds is longer than the first pause of about 2 s, so a reload that outlived the
  // helper would show up in loads_.
  frames_.Advance(3.0);
  EXPECT_TRUE(loads_.empty());
}

}  // namespace
}  // namespace Varnhold::Manager
