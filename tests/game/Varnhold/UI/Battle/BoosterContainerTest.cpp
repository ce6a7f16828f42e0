/*
 * Tests the booster bar alone, with callbacks in place of the battle and the shop. A tap ends in
 * one of two ways: the bar spends a booster and calls the apply callback, or it refuses and leaves
 * the stock as it was. The tests tell these apart by the stock, the journal lines and the
 * recommend callback. Others cover the buttons a level shows, the slide of the strip and the fill
 * of a running booster.
 */
#include "Varnhold/UI/Battle/BoosterContainer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "BoosterBarWorld.h"
#include "Engine/Components/Creating.h"
#include "Engine/Strategy/IDBooster.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {
namespace {

using Engine::Entities::EntityType;
using Engine::Strategy::IDBooster;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

class BoosterContainerTest : public Testing::BoosterBarTest {
 protected:
  // Lists the types of the visible buttons in the bar's own order, so comparing the result checks
  // the order as well.
  [[nodiscard]] std::vector<BoosterType> Shown() const {
    std::vector<BoosterType> shown;
    for (const auto& button : bar_->buttons) {
      if (button->GetObject().ActiveSelf()) shown.push_back(button->Type());
    }
    return shown;
  }
  // The fragment may stand anywhere in a line, so one event name picks out its lines whatever
  // parameters follow.
  [[nodiscard]] std::vector<std::string> Lines(const std::string& fragment) const {
    std::vector<std::string> lines;
    for (const auto& line : journal_) {
      if (line.find(fragment) != std::string::npos) lines.push_back(line);
    }
    return lines;
  }
  // Uses the type's number as the index, so the buttons must stand in the order of the enum.
  void Tap(BoosterType type) { bar_->buttons[static_cast<std::size_t>(type)]->OnClicked(); }
};

// The width is 123 plus 63 for each button shown: one gives 186, three give 312 and nine give 690.
TEST_F(BoosterContainerTest, TheLevelDecidesTheButtonsAndTheOpenWidth) {
  struct Case {
    int level;
    std::vector<BoosterType> shown;
    float width;
  };
  const std::vector<Case> cases{
      {0, {}, 123.0F},
      {1, {BoosterType::MinerHarder}, 186.0F},
      {4, {BoosterType::MinerHarder, BoosterType::SwordRage, BoosterType::RainArrow}, 312.0F},
      {10,
       {BoosterType::MinerHarder, BoosterType::SwordRage, BoosterType::Healer, BoosterType::RainArrow,
        BoosterType::SpearMadness, BoosterType::GoldenSpear, BoosterType::StatueTurret, BoosterType::Griffon,
        BoosterType::Ambush},
       690.0F},
  };
  for (const Case& c : cases) {
    // The log is cleared for each case, so the count of 1 below holds for a single call.
    log_.Sink().Clear();
    bar_->SetButtonsWithLevel(c.level);
    EXPECT_EQ(Shown(), c.shown) << "level " << c.level;
    EXPECT_FLOAT_EQ(bar_->ContainerLength(), c.width) << "level " << c.level;
    EXPECT_EQ(log_.Sink().Count("no unlock level for Training"), 1U) << "the button without an entry is hidden, said once";
  }
}

TEST_F(BoosterContainerTest, TheStripSlidesOpenAndShutAndAnOpenBarAnswersAtOnce) {
  bar_->SetButtonsWithLevel(4);
  int opened = 0;
  bar_->OpenContainer([&opened] { ++opened; });
  EXPECT_TRUE(bar_->IsOpen());
  // Four frames end inside the slide and twelve are enough to finish it, so the two checks stand
  // on either side of its end.
  Frames(4);
  EXPECT_EQ(opened, 0) << "the callback waits for the end of the slide";
  Frames(8);
  EXPECT_EQ(opened, 1);
  EXPECT_EQ(bar_->Container->SizeDelta(), stage::Vector2(312.0F, 100.0F));
  EXPECT_FLOAT_EQ(bar_->buttonShop->AnchoredPosition().x, 312.0F);
  EXPECT_EQ(bar_->buttonShop->SizeDelta(), stage::Vector2(90.0F, 90.0F));

  bar_->OpenContainer([&opened] { ++opened; });
  EXPECT_EQ(opened, 2) << "an open bar calls back at once, with no slide";

  bar_->CloseContainer();
  Frames(12);
  EXPECT_FALSE(bar_->Container->GetObject().ActiveSelf());
  EXPECT_EQ(bar_->Container->SizeDelta(), stage::Vector2(0.0F, 0.0F));
  EXPECT_EQ(bar_->buttonShop->SizeDelta(), stage::Vector2(80.0F, 80.0F));
}

// Nothing is owned at the start, so the tap has to report the shop and the recommendation without
// reaching the apply callback.
TEST_F(BoosterContainerTest, ATapWithoutStockOpensTheShopOnThatBoosterAndTakesNothing) {
  int recommended = 0;
  bar_->SetOnRecommendCallback([&recommended] { ++recommended; });
  Tap(BoosterType::SwordRage);
  EXPECT_EQ(recommended, 1);
  EXPECT_THAT(journal_, Contains("shop SwordRage"));
  EXPECT_THAT(journal_, Not(Contains(HasSubstr("apply"))));
  EXPECT_THAT(Lines("track_click"), ElementsAre(HasSubstr("button_name=Shop Button")));
  EXPECT_EQ(Owned(BoosterType::SwordRage), 0);
}

TEST_F(BoosterContainerTest, ATapSpendsOneBoosterAndHasTheBattleApplyIt) {
  Own(BoosterType::MinerHarder, 2);
  Tap(BoosterType::MinerHarder);
  EXPECT_EQ(Owned(BoosterType::MinerHarder), 1);
  EXPECT_EQ(bar_->ButtonOf(BoosterType::MinerHarder)->boosterText->GetText(), "1");
  EXPECT_THAT(journal_, Contains("apply MinerHarder"));
  EXPECT_THAT(Lines("track_booster"), ElementsAre(HasSubstr("result=booster_used")));
}

TEST_F(BoosterContainerTest, ABoosterMissingFromTheTableIsRefusedBeforeTheStockIsTaken) {
  // The booster is owned but missing from the table, so an unchanged stock shows that the table is
  // checked before anything is spent.
  table_.erase(BoosterType::SwordRage);
  Own(BoosterType::SwordRage, 1);
  Tap(BoosterType::SwordRage);
  EXPECT_EQ(Owned(BoosterType::SwordRage), 1) << "no booster lost to one that cannot be applied";
  EXPECT_THAT(journal_, Not(Contains(HasSubstr("apply"))));
}

TEST_F(BoosterContainerTest, TrainingWaitsForItsOwnBoosterToEndWhateverItsFillShows) {
  // The set-up leaves Training out of the table, and without this line the tap would be refused
  // for that reason instead.
  table_.insert(BoosterType::Training);
  Own(BoosterType::Training, 2);
  BoosterBattleButton& training = *bar_->ButtonOf(BoosterType::Training);
  // A full fill looks like a running booster, but the control state says that none is running, so
  // the tap goes through and leaves 1 of 2.
  training.process->SetFillAmount(1.0F);
  Tap(BoosterType::Training);
  EXPECT_EQ(Owned(BoosterType::Training), 1) << "a stale fill does not block the booster";

  // Now the two are swapped: the effect runs while the fill is empty, and the tap must be refused.
  ally_.EnableBooster(EntityType::Miner, IDBooster::SpeedTraining, 30);
  training.process->SetFillAmount(0.0F);
  int recommended = 0;
  bar_->SetOnRecommendCallback([&recommended] { ++recommended; });
  // Removes the "apply" line of the first tap, which would make the last check fail.
  journal_.clear();
  Tap(BoosterType::Training);
  EXPECT_EQ(Owned(BoosterType::Training), 1) << "a running training booster refuses a second";
  EXPECT_EQ(recommended, 1);
  EXPECT_THAT(journal_, Not(Contains(HasSubstr("apply"))));
}

TEST_F(BoosterContainerTest, TrainingCutsThePlayersOwnQueuesOnly) {
  table_.insert(BoosterType::Training);
  Own(BoosterType::Training, 1);
  auto& allied = stage::Object::Create("AllySword").AddComponent<Engine::Components::Creating>();
  allied.IsAlly = true;
  auto& enemy = stage::Object::Create("EnemySword").AddComponent<Engine::Components::Creating>();
  // The battle switches the effect on as it applies the booster.
  bar_->SetOnBoosterClicked([this](BoosterType) { ally_.EnableBooster(EntityType::Miner, IDBooster::SpeedTraining, 25); });
  Tap(BoosterType::Training);
  EXPECT_EQ(allied.Reduce, 0.25F);
  EXPECT_FALSE(enemy.Reduce.has_value()) << "the opponent's training keeps its pace";
  EXPECT_TRUE(log_.Sink().Contains("AllySword"));
}

// The value passed in is the part used up. At 0.25 the fill is 0.75, with red at 0.25 and green at
// 0.75.
TEST_F(BoosterContainerTest, ARunningBoosterShrinksItsFillFromGreenToRedOrShowsItsEffect) {
  BoosterBattleButton& plain = *bar_->ButtonOf(BoosterType::SwordRage);
  bar_->UpdateProcess(BoosterType::SwordRage, 0.25F);
  EXPECT_FLOAT_EQ(plain.process->FillAmount(), 0.75F);
  EXPECT_FLOAT_EQ(plain.process->GetColor().r, 0.25F);
  EXPECT_FLOAT_EQ(plain.process->GetColor().g, 0.75F);
  EXPECT_TRUE(plain.IsProcessing());

  BoosterBattleButton& withEffect = *bar_->ButtonOf(BoosterType::Healer);
  stage::Object& effect = withEffect.GetObject().AddChild("Effect");
  // With an effect set, the button shows progress by switching that object on and off instead of
  // colouring the fill.
  withEffect.m_Effect = &effect;
  const stage::Color before = withEffect.process->GetColor();
  bar_->UpdateProcess(BoosterType::Healer, 0.5F);
  EXPECT_TRUE(effect.ActiveSelf());
  bar_->UpdateProcess(BoosterType::Healer, 0.95F);
  EXPECT_FALSE(effect.ActiveSelf()) << "5% left is below the effect's threshold";
  EXPECT_EQ(withEffect.process->GetColor(), before) << "with an effect the fill keeps its colour";
  // At 1.0 nothing is left, so the button no longer counts as processing.
  bar_->UpdateProcess(BoosterType::Healer, 1.0F);
  EXPECT_FALSE(withEffect.IsProcessing());
}

}  // namespace
}  // namespace Varnhold::UI
