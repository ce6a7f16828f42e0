/*
 * Tests the wrapper that keeps a full-screen ad loaded, by answering a fake ad's loads and shows
 * by hand while frames pass. A false answer is retried after pauses that double from 2 s up to 64
 * s, while a fault ends the loop. Callers of Load() share the running loop, and the end of a show
 * starts a new one.
 */
#include "Omberlyn/Ads/AutoLoadFullScreenAd.h"

#include <gtest/gtest.h>

#include <cmath>

#include "AdsTestSupport.h"
#include "Omberlyn/Ads/AdExtensions.h"
#include "game/Omberlyn/LibraryTestSupport.h"

namespace Omberlyn::test {
namespace {

class AutoLoadAdTest : public ::testing::Test {
 protected:
  AutoLoadAdTest() {
    auto ad = std::make_unique<FakeFullScreenAd>(log_);
    // Not an owner: the fake lives and dies with ad_. The log is shared, so its counts can still
    // be read after ad_.reset().
    fake_ = ad.get();
    ad_ = Internal::AdExtensions::AutoLoad(std::unique_ptr<Internal::IFullScreenAd>(std::move(ad)));
  }

  // Lets frames pass until the wrapped ad is asked to load again; the seconds it took.
  double SecondsToNextAttempt() {
    // The count is taken on entry, so the answer that starts the pause must come before this call.
    // The 200 s cap ends the wait if no retry comes.
    const int before = log_->loadCalls;
    const double start = frames_.NowSeconds();
    while (log_->loadCalls == before && frames_.NowSeconds() - start < 200.0) frames_.Advance(0.1);
    return std::round(frames_.NowSeconds() - start);
  }

  FrameDriver frames_;
  std::shared_ptr<FakeAdLog> log_ = std::make_shared<FakeAdLog>();
  FakeFullScreenAd* fake_ = nullptr;
  std::unique_ptr<Internal::IFullScreenAd> ad_;
};

TEST_F(AutoLoadAdTest, RetryPausesDoubleUpToSixtyFourSeconds) {
  ad_->Initialize();
  ASSERT_EQ(log_->loadCalls, 1) << "Initialize starts the first load";
  std::vector<double> pauses;
  for (int attempt = 0; attempt < 8; ++attempt) {
    fake_->AnswerLoad(false);
    pauses.push_back(SecondsToNextAttempt());
  }
  EXPECT_EQ(pauses, (std::vector<double>{2, 4, 8, 16, 32, 64, 64, 64}));
}

TEST_F(AutoLoadAdTest, ThreeFailuresThenASuccessCompleteEveryWaitingCallerOnce) {
  ad_->Initialize();
  auto first = ad_->Load();
  auto second = ad_->Load();
  EXPECT_EQ(log_->loadCalls, 1) << "callers join the running loop";
  std::vector<double> pauses;
  for (int attempt = 0; attempt < 3; ++attempt) {
    fake_->AnswerLoad(false);
    pauses.push_back(SecondsToNextAttempt());
  }
  EXPECT_EQ(pauses, (std::vector<double>{2, 4, 8}));
  EXPECT_FALSE(first.IsDone());
  fake_->AnswerLoad(true);
  ASSERT_TRUE(first.IsDone());
  EXPECT_TRUE(first.Result());
  EXPECT_TRUE(second.Result());
  // The first load and three retries. The failures in between are not passed on to the waiting
  // callers.
  EXPECT_EQ(log_->loadCalls, 4);
}

TEST_F(AutoLoadAdTest, EveryShowEndStartsANewLoad) {
  ad_->Initialize();
  fake_->AnswerLoad(true);
  for (const bool faulted : {false, false, true}) {
    const int loadsBefore = log_->loadCalls;
    auto show = ad_->Show();
    if (faulted) {
      fake_->FailShow();
      EXPECT_TRUE(show.IsFaulted()) << "the fault reaches the caller";
    } else {
      fake_->AnswerShow({AdResult::Canceled, "Canceled"});
      EXPECT_EQ(show.Result().first, AdResult::Canceled);
    }
    EXPECT_EQ(log_->loadCalls, loadsBefore + 1);
    fake_->AnswerLoad(true);
  }
}

TEST_F(AutoLoadAdTest, AFaultingLoadEndsTheLoopAndTheNextLoadStartsAfresh) {
  ad_->Initialize();
  auto waiting = ad_->Load();
  fake_->FailLoad();
  EXPECT_TRUE(waiting.IsFaulted());
  auto fresh = ad_->Load();
  // Started at once: a fault leaves no retry pause behind, unlike a false answer.
  EXPECT_EQ(log_->loadCalls, 2);
  fake_->AnswerLoad(true);
  EXPECT_TRUE(fresh.Result());
}

TEST_F(AutoLoadAdTest, TheLoopStopsWhenTheAdGoesAway) {
  ad_->Initialize();
  fake_->AnswerLoad(false);
  ad_.reset();
  // A live loop would try again after 2 s. The 130 s even outlast all the growing pauses together,
  // 2 + 4 + 8 + 16 + 32 + 64 = 126 s.
  frames_.Advance(130.0);
  EXPECT_EQ(log_->loadCalls, 1) << "no attempt after the decorator died";
}

TEST_F(AutoLoadAdTest, DisposeStopsTheLoop) {
  ad_->Initialize();
  fake_->AnswerLoad(false);
  ad_->Dispose();
  frames_.Advance(10.0);
  EXPECT_EQ(log_->loadCalls, 1);
}

}  // namespace
}  // namespace Omberlyn::test
