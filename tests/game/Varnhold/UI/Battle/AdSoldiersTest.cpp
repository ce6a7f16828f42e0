/*
 * Tests the battle widget that offers soldiers for a watched video: which offer it picks, when it
 * may show itself, and how a request runs from pause to reward or message. The base fixture plays
 * the ads and the dialogs, and pauses, resumes and rewards end up in one journal. The order of its
 * lines shows that a pause is released once, and at the right moment.
 */
#include "Varnhold/UI/Battle/AdSoldiers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "Varnhold/Manager/Ads/AdsResult.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "game/Engine/NullLevelManager.h"
#include "BattleOfferWorld.h"
#include "stage/base/Random.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {
namespace {

using Engine::Entities::EntityType;
using Manager::AdsResult;
using ::testing::Contains;
using ::testing::ElementsAre;

// Kinds other than the miner count as zero, so the miner number alone steers the choice of offer.
class Army final : public Engine::testing::NullLevelManager {
 public:
  int miners = 3;
  [[nodiscard]] int GetAllyTypeCount(EntityType type) const override { return type == EntityType::Miner ? miners : 0; }
};

class AdSoldiersTest : public Testing::BattleOfferTest {
 protected:
  void SetUp() override {
    BattleOfferTest::SetUp();
    stage::Object& object = stage::Object::Create("AdSoldiers");
    widget_ = &object.AddComponent<AdSoldiers>();
    widget_->amount = &object.AddChild("Amount").AddComponent<stage::Text>();
    widget_->canvasDialog = canvas_;
    widget_->pauseBattle = PauseJournal();
    // Enabled first, then given a frame to start, and only then shown with the army and the reward
    // callback. The journal is cleared last, so tests see only what they cause themselves.
    widget_->SetIsEnable(true);
    Frame();
    widget_->Show(army_, [this](EntityType kind, std::int32_t count) {
      journal_.push_back("reward " + Engine::Entities::EntityTypeNames().Name(kind) + " " + std::to_string(count));
    });
    journal_.clear();
  }
  [[nodiscard]] std::vector<std::string> Battle() const { return BattleOfferTest::Battle({"reward"}); }

  // A fixed seed makes the drawn offers the same on each run.
  stage::ScopedRandom random_{11};
  Army army_;
  AdSoldiers* widget_ = nullptr;
};

// Index 0 is the miners' offer, forced while the army has no miner or one. From two miners on the
// draw covers 1 to 4, and 200 draws are plenty to meet all four; only index 1 gives four soldiers
// instead of two.
TEST_F(AdSoldiersTest, TheOfferStartsWithWizardsAndTurnsToMinersWhileTheArmyHasAtMostOne) {
  EXPECT_EQ(widget_->SoldierIndex(), 4);
  EXPECT_EQ(widget_->amount->GetText(), "+2");
  for (int miners : {0, 1}) {
    army_.miners = miners;
    widget_->RandomSoldier();
    EXPECT_EQ(widget_->SoldierIndex(), 0) << miners << " miners";
  }
  army_.miners = 2;
  std::set<int> drawn;
  for (int draw = 0; draw < 200; ++draw) {
    widget_->RandomSoldier();
    drawn.insert(widget_->SoldierIndex());
    EXPECT_EQ(widget_->amount->GetText(), widget_->SoldierIndex() == 1 ? "+4" : "+2");
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 2, 3, 4})) << "every soldier offer, never miners, never past the table";
}

TEST_F(AdSoldiersTest, AWidgetFirstShownWithTheMinersOfferKeepsIt) {
  stage::Object& object = stage::Object::Create("HiddenAdSoldiers");
  auto& hidden = object.AddComponent<AdSoldiers>();
  hidden.SetIsEnable(true);
  // Switched off before its first frame, so the widget starts only when ShowMiner brings it up,
  // after the offer has been chosen. A start normally sets index 4 and here has to leave the 0
  // alone.
  object.SetActive(false);
  Frame();
  hidden.ShowMiner();
  Frame();
  EXPECT_EQ(hidden.SoldierIndex(), 0) << "its start does not put the wizards back";
}

// The switch outranks both ways of showing, even when the lack of miners would call for the offer.
TEST_F(AdSoldiersTest, SwitchedOffTheWidgetNeverShowsEvenWithoutMiners) {
  widget_->Hide();
  widget_->SetIsEnable(false);
  army_.miners = 0;
  widget_->ShowMiner();
  widget_->Show();
  EXPECT_FALSE(widget_->GetObject().ActiveSelf());
}

// The second tap comes while the first request is still waiting, so there is one video, one pause
// and one resume. The battle resumes before the reward is handed over.
TEST_F(AdSoldiersTest, AWatchedVideoGivesTheOfferOnceAndReleasesThePauseOnce) {
  army_.miners = 0;
  widget_->ShowMiner();
  widget_->WatchAdsForSoldiers();
  widget_->WatchAdsForSoldiers();
  Frames(10);
  EXPECT_EQ(ads_->shows, 1) << "a second tap waits for the first video's outcome";
  ads_->Answer(AdsResult::ShowSuccess);
  Frames(2);
  EXPECT_THAT(Battle(), ElementsAre("pause", "resume", "reward Miner 2"));
  EXPECT_THAT(journal_, Contains("conversion conversion_reward_ad_hire_troop"));
  EXPECT_FALSE(widget_->GetObject().ActiveSelf());
  EXPECT_EQ(widget_->SoldierIndex(), 0) << "still no miners: miners again";
  EXPECT_FALSE(widget_->Waiting());
}

// Here the resume hangs on the message and not on the ad's answer. Both rows use the same widget,
// so the second can only pass if the first left it ready for a new request.
TEST_F(AdSoldiersTest, AMissingOrCancelledVideoResumesWhenItsMessageCloses) {
  struct Case {
    bool available;
    AdsResult result;
  };
  for (const Case& c : {Case{false, AdsResult::NotLoaded}, Case{true, AdsResult::ShowCancel}}) {
    journal_.clear();
    ads_->available = c.available;
    widget_->WatchAdsForSoldiers();
    // Long enough for the controller to give up waiting for a video that never loads.
    Frames(170);
    ads_->Answer(c.result);
    Frames(10);
    EXPECT_THAT(Battle(), ElementsAre("pause")) << "the message holds the pause";
    CloseMessage();
    EXPECT_THAT(Battle(), ElementsAre("pause", "resume"));
    EXPECT_FALSE(widget_->Waiting()) << "a new request may follow";
  }
}

}  // namespace
}  // namespace Varnhold::UI
