/*
 * Drives the booster recommender through simulated battle time and checks when its tip appears,
 * which booster it names and when it goes away. A stub level manager and a stub gold manager
 * supply the battle state, while stock and bar come from the shared booster bar fixture. A test
 * sets level and stock, calls Start, then lets time pass with Run and reads the tip, the bar and
 * the remembered booster.
 */
#include "Varnhold/Recommend/RecommendBooster.h"

#include <gtest/gtest.h>

#include "Engine/Manager/IGoldManager.h"
#include "game/Engine/NullLevelManager.h"
#include "game/Varnhold/UI/Battle/BoosterBarWorld.h"

namespace Varnhold::Recommend {
namespace {

using Engine::Strategy::BoosterType;

// A battle where every booster's moment has come unless a test says otherwise.
class BattleMoment final : public Engine::testing::NullLevelManager {
 public:
  // One above the level at which Griffon opens. Start passes it to the bar, so a test that needs
  // another level must set it first.
  int level = 10;
  bool swordsFight = true;
  [[nodiscard]] int CurrentLevel() const override { return level; }
  [[nodiscard]] Engine::Manager::PopulationCount GetPopulationCount() const override { return {3, 5}; }
  [[nodiscard]] int GetAllyTypeCount(EntityType /*type*/) const override { return 1; }
  [[nodiscard]] int GetEnemyTypeCount(EntityType /*type*/) const override { return 2; }
  [[nodiscard]] Engine::Manager::MatchPoint GetMatchPoint() const override { return {1.0F, 2.0F}; }
  [[nodiscard]] bool SwordIsFight() const override { return swordsFight; }
  [[nodiscard]] float GetStatuePercentHealth(FactionType /*faction*/) const override { return 0.3F; }
};

class BattleGolds final : public Engine::Manager::IGoldManager {
 public:
  // Hands out the stored array itself, so a caller can change the amounts through the reference.
  std::array<int, 2>& Golds() override { return golds_; }
  void SetGolds(const std::array<int, 2>& golds) override { golds_ = golds; }
  void Spawn(Engine::Entities::FactionType /*faction*/, int /*amount*/) override {}

 private:
  std::array<int, 2> golds_{10, 50};
};

class RecommendBoosterTest : public UI::Testing::BoosterBarTest {
 protected:
  void Start() {
    recommend_->Init(golds_, moment_, true);
    bar_->SetButtonsWithLevel(moment_.level);
  }
  // Frames of the real frame time until `seconds` have passed.
  void Run(float seconds) {
    // The time is rounded up to whole steps, and float rounding may add one more. Tests therefore
    // keep some distance from the 30 s and 3 s marks.
    for (float passed = 0.0F; passed < seconds; passed += kStep) {
      recommend_->Step(kStep);
      Frame(kStep);
    }
  }
  [[nodiscard]] bool TipShown() const { return recommend_->widget->ActiveSelf(); }

  static constexpr float kStep = 0.1F;
  BattleMoment moment_;
  BattleGolds golds_;
};

TEST_F(RecommendBoosterTest, TheMostOwnedSuitableBoosterWinsAndTiesKeepTheCandidateOrder) {
  struct Case {
    int griffons;
    int minerHarders;
    BoosterType expected;
  };
  // With 3 against 1 the larger stock wins. At 2 against 2 the earlier candidate wins, which shows
  // that MinerHarder stands before Griffon.
  for (const Case& c : {Case{3, 1, BoosterType::Griffon}, Case{2, 2, BoosterType::MinerHarder}}) {
    // Both rows share one fixture, so the first row's stock must be emptied or it would add to the
    // counts of the second.
    for (BoosterType type : {BoosterType::Griffon, BoosterType::MinerHarder}) {
      while (Owned(type) > 0) stock_->TakeBooster(type);
    }
    Own(BoosterType::Griffon, c.griffons);
    Own(BoosterType::MinerHarder, c.minerHarders);
    // The first row ends with its tip showing; it is taken away so that the second row starts
    // afresh.
    recommend_->HideRecommend();
    Start();
    // Just past the first check at 30 s. The further second below still ends before the repeat
    // check 3 s after the tip appears.
    Run(30.2F);
    EXPECT_EQ(recommend_->PrevRecommend(), c.expected) << c.griffons << " griffons, " << c.minerHarders << " miners";
    Run(1.0F);
    EXPECT_TRUE(TipShown());
    EXPECT_TRUE(bar_->IsOpen());
  }
}

TEST_F(RecommendBoosterTest, ALockedBoosterIsNeverRecommended) {
  moment_.level = 8;  // Griffon opens at 9
  Own(BoosterType::Griffon, 5);
  Start();
  Run(31.0F);
  EXPECT_EQ(recommend_->PrevRecommend(), BoosterType::Unknown);
  EXPECT_FALSE(TipShown());
  // Griffon still leads by 5 to 1, so picking SwordRage shows that locked boosters are passed over
  // before stocks are compared.
  Own(BoosterType::SwordRage, 1);
  Run(30.0F);
  EXPECT_EQ(recommend_->PrevRecommend(), BoosterType::SwordRage) << "an open booster behind the locked one is found";
}

TEST_F(RecommendBoosterTest, TheSameBoosterFoundAgainTakesTheTipAwayAndItMayComeBackLater) {
  Own(BoosterType::SwordRage, 1);
  Start();
  Run(29.0F);
  EXPECT_FALSE(TipShown()) << "the first check waits its 30 s";
  Run(2.0F);
  EXPECT_TRUE(TipShown());
  Run(1.5F);
  EXPECT_TRUE(TipShown()) << "a shown tip is checked again after 3 s";
  Run(1.5F);
  EXPECT_FALSE(TipShown()) << "found again: hidden, not shown twice in a row";
  EXPECT_FALSE(bar_->IsOpen());
  // The tip went at about 33 s, so the next check falls at about 63 s. The clock goes from 34 to
  // 63 here, just short of it, and then to 65.
  Run(29.0F);
  EXPECT_FALSE(TipShown());
  Run(2.0F);
  EXPECT_TRUE(TipShown()) << "30 s later it may show again";
}

TEST_F(RecommendBoosterTest, WithoutBoostersTheTipStaysHiddenAndTheBarClosed) {
  Start();
  // Opened by hand, so that a closed bar at the end cannot simply be one that nobody opened.
  bar_->OpenContainer(nullptr);
  Run(31.0F);
  EXPECT_FALSE(TipShown());
  EXPECT_FALSE(bar_->IsOpen());
}

TEST_F(RecommendBoosterTest, TipsDoNothingUntilInitialised) {
  // The first battle's tutorial never initialises them, though the pause dialog may switch them on.
  Own(BoosterType::SwordRage, 3);
  recommend_->SetEnable(true);
  // Long enough for two waits of 30 s, so a late first tip would be noticed too.
  Run(61.0F);
  EXPECT_FALSE(TipShown());
  EXPECT_EQ(recommend_->PrevRecommend(), BoosterType::Unknown);
}

TEST_F(RecommendBoosterTest, ATapOnTheBarTakesTheTipAway) {
  Own(BoosterType::SwordRage, 1);
  Start();
  Run(31.0F);
  ASSERT_TRUE(TipShown());
  // The tap goes to the bar, not to the recommender, so this covers the link between them. The
  // remembered booster is cleared along with the tip.
  bar_->OnBoosterContainerClicked();
  EXPECT_FALSE(TipShown());
  EXPECT_EQ(recommend_->PrevRecommend(), BoosterType::Unknown);
}

}  // namespace
}  // namespace Varnhold::Recommend
