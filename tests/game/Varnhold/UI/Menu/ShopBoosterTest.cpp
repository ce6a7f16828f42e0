/*
 * Exercises the booster panel through its button handlers and checks the stores, the labels and
 * the journal afterwards. A purchase goes from the tap, through a confirmation the first time, to
 * gems taken and stock added as one saved change, then to the report. Being short of gems or coins
 * leads to a callback instead. Other tests cover the table of prices and descriptions, locked
 * tiles, the tabs, the debug controls and the copy of the panel used over a battle. The panel is
 * built on first use, so most tests prepare the stores before asking for it.
 */
#include "Varnhold/UI/Menu/ShopBooster.h"

#include <gmock/gmock.h>

#include <memory>
#include <stdexcept>

#include "Content/LaunchArt.h"
#include "Content/Menu/BoosterPanel.h"
#include "Varnhold/Dialog/Menu/DialogLangue.h"
#include "Varnhold/Dialog/Menu/DialogSettings.h"
#include "Varnhold/Manager/PlayerData/BoosterStoreManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "game/Varnhold/UI/Menu/MenuWorld.h"
#include "stage/core/SceneManager.h"
#include "stage/core/Time.h"
#include "stage/locale/Localization.h"

namespace Varnhold::UI::Testing {
namespace {

using Engine::Strategy::BoosterType;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A booster stock whose additions fail, as a storage fault in the middle of a purchase would.
class FailingStock final : public Manager::BoosterStoreManager {
 public:
  // Holds the working stock by reference and passes everything on except additions, so the wrapped
  // stock must outlive it.
  explicit FailingStock(Manager::BoosterStoreManager& inner) : inner_(inner) {}
  stage::Task<bool> Initialize() override { return stage::Task<bool>::FromResult(true); }
  std::int32_t GetBoosterValue(BoosterType type) const override { return inner_.GetBoosterValue(type); }
  // Throws when the purchase is already under way, which is the moment when gems could be lost
  // without a booster in return.
  void AddBooster(BoosterType) override { throw std::runtime_error("disk full"); }
  void TakeBooster(BoosterType type) override { inner_.TakeBooster(type); }
  const Manager::BoosterStock& GetBoosters() const override { return inner_.GetBoosters(); }
  void SetEnableRecommend(bool value) override { inner_.SetEnableRecommend(value); }
  bool EnableRecommend() const override { return inner_.EnableRecommend(); }

 private:
  Manager::BoosterStoreManager& inner_;
};

class ShopBoosterTest : public MenuTest {
 protected:
  // MinerHarder costs 20 gems in the built-in table.
  static constexpr std::int32_t kMinerHarderPrice = 20;

  // Building is put off until the first call, so stores set before it are what the panel starts
  // from. That first call also empties the journal; later calls return the same panel and leave
  // the journal alone.
  ShopBooster& Panel() {
    if (panel_ == nullptr) panel_ = &BuildPanel();
    return *panel_;
  }

  ShopBooster* panel_ = nullptr;
};

TEST_F(ShopBoosterTest, TheFirstPurchaseAsksFirstAndLaterOnesBuyAtOnce) {
  store_->SetGems(100);
  ShopBooster& panel = Panel();
  panel.OnBuyButtonClicked(BoosterType::MinerHarder);
  EXPECT_TRUE(panel.buyConfirm->ActiveSelf());
  // While the question is open nothing has been taken or given yet.
  EXPECT_EQ(store_->Gems(), 100);
  EXPECT_EQ(boosters_->GetBoosterValue(BoosterType::MinerHarder), 0);
  // The confirming button carries no type: it buys the booster whose purchase was asked about.
  panel.OnBuyBoosterClicked();
  EXPECT_FALSE(panel.buyConfirm->ActiveSelf());
  EXPECT_EQ(store_->Gems(), 100 - kMinerHarderPrice);
  EXPECT_EQ(boosters_->GetBoosterValue(BoosterType::MinerHarder), 1);
  EXPECT_EQ(panel.TileOf(BoosterType::MinerHarder)->valueText->GetText(), "1");
  // The first purchase is remembered, so this tap skips the question and raises the stock from 1
  // to 2.
  panel.OnBuyButtonClicked(BoosterType::MinerHarder);
  EXPECT_FALSE(panel.buyConfirm->ActiveSelf());
  EXPECT_EQ(boosters_->GetBoosterValue(BoosterType::MinerHarder), 2);
}

TEST_F(ShopBoosterTest, GemsExactlyThePriceBuyAndOneShortBuysNothing) {
  struct Case {
    std::int32_t gems;
    std::int32_t gemsAfter;
    std::int32_t stockAfter;
  };
  // Marks the first purchase as done, so that the taps below buy without asking.
  store_->SetIsHadBuyBooster(true);
  levels_->Setlevel(3);
  // Both rows use the same stock. With 20 gems the price of 20 is met and leaves 0 gems and 1
  // booster; with 19 the gems stay at 19 and the stock stays at 1 from the row before.
  for (const Case row : {Case{kMinerHarderPrice, 0, 1}, Case{kMinerHarderPrice - 1, kMinerHarderPrice - 1, 1}}) {
    SCOPED_TRACE(row.gems);
    store_->SetGems(row.gems);
    journal_.clear();
    Panel().OnBuyButtonClicked(BoosterType::MinerHarder);
    EXPECT_EQ(store_->Gems(), row.gemsAfter);
    EXPECT_EQ(boosters_->GetBoosterValue(BoosterType::MinerHarder), row.stockAfter);
  }
  EXPECT_THAT(journal_, Contains("track_not_enough_gem category=display_menu level= label=mine_harder"));
  EXPECT_THAT(journal_, Contains("conversion conversion_buy_booster_fail"));
  EXPECT_THAT(Lines("callback"), ElementsAre("callback OnNotEnoughGems"));
  // The shop opens because the panel hands the shortage callback an action, and the test world's
  // callback runs it at once.
  EXPECT_THAT(Lines("show"), ElementsAre("show DialogShop"));
}

TEST_F(ShopBoosterTest, APurchaseIsSavedAsOneChangeBeforeItIsReported) {
  store_->SetIsHadBuyBooster(true);
  store_->SetGems(50);
  journal_.clear();
  Panel().OnBuyButtonClicked(BoosterType::MinerHarder);
  // The report marks a completed purchase; without it there would be no point in looking at the
  // saved data.
  const auto report = std::find(journal_.begin(), journal_.end(), "conversion conversion_buy_booster_mine_harder");
  ASSERT_NE(report, journal_.end());
  // Reopening the saved data shows both halves of the purchase.
  Manager::DefaultStoreManager reread(data_, config_);
  ASSERT_TRUE(reread.Initialize().Result());
  // Fresh managers on the same data know only what was saved, so a change held just in the live
  // managers would not pass: 50 - 20 = 30 gems and one booster.
  Manager::DefaultBoosterStoreManager restock(data_);
  ASSERT_TRUE(restock.Initialize().Result());
  EXPECT_EQ(reread.Gems(), 50 - kMinerHarderPrice);
  EXPECT_EQ(restock.GetBoosterValue(BoosterType::MinerHarder), 1);
}

TEST_F(ShopBoosterTest, APurchaseThatFailsHalfWayKeepsTheGems) {
  store_->SetIsHadBuyBooster(true);
  store_->SetGems(50);
  // Registered before the panel is built, so that the panel works with the failing stock from the
  // start. Reads still reach the real one.
  Manager::ServiceLocator::Register<FailingStock>(std::make_unique<FailingStock>(*boosters_));
  journal_.clear();
  Panel().OnBuyButtonClicked(BoosterType::MinerHarder);
  // The gems must be back in the live store as well as in the saved data, which is read again
  // below.
  EXPECT_EQ(store_->Gems(), 50);
  Manager::DefaultStoreManager reread(data_, config_);
  ASSERT_TRUE(reread.Initialize().Result());
  EXPECT_EQ(reread.Gems(), 50);
  // A failed purchase must not be counted as a conversion.
  EXPECT_THAT(Lines("conversion"), IsEmpty());
}

TEST_F(ShopBoosterTest, PlayNeedsTheLevelCostAndTwoQuickTapsPlayOnce) {
  levels_->Setlevel(3);
  ShopBooster& panel = Panel();
  const std::int32_t cost = levels_->GetLevelCost();
  // One coin short, to pin down that the cost itself is the lowest amount that plays.
  store_->SetCoins(cost - 1);
  panel.OnPlayButtonClicked();
  EXPECT_THAT(Lines("callback"), ElementsAre("callback OnNotEnoughCoins"));
  // A refused tap must not leave the panel marked as clicked, or the tap after topping up would be
  // ignored.
  EXPECT_FALSE(panel.IsClicked());
  journal_.clear();
  store_->SetCoins(cost);
  panel.OnPlayButtonClicked();
  // The second tap comes with no frame in between; the mark left by the first one has to stop it.
  panel.OnPlayButtonClicked();
  EXPECT_THAT(Lines("callback"), ElementsAre("callback OnGoToPlay"));
  EXPECT_THAT(Lines("track_play"), ElementsAre("track_play level= result=play_start"));
  EXPECT_TRUE(store_->IsHadShowHand());
  // The tap only checks that the coins are there. It does not take them.
  EXPECT_EQ(store_->Coins(), cost);
}

TEST_F(ShopBoosterTest, DescriptionsTakeTheirArgumentsFromTheRightElements) {
  struct Case {
    BoosterType type;
    std::vector<ElementBooster> elements;
    std::string expected;
  };
  // The four numbers differ, so the text shows which element and which field each argument came
  // from. With the pattern {0}|{1}, "7|17" takes the first number of the first element and the
  // second number of the second, while "11|{1}" fills one place and leaves the other as written.
  const std::vector<ElementBooster> two{{"a", "b", 7, 11}, {"c", "d", 13, 17}};
  const std::vector<Case> cases{
      {BoosterType::MinerHarder, two, "11|{1}"}, {BoosterType::Healer, two, "11|{1}"},
      {BoosterType::SwordRage, two, "7|11"},     {BoosterType::RainArrow, two, "7|11"},
      {BoosterType::Training, two, "7|11"},      {BoosterType::SpearMadness, two, "7|17"},
      {BoosterType::StatueTurret, two, "7|17"},  {BoosterType::GoldenSpear, two, "{0}|{1}"},
      {BoosterType::Griffon, two, "{0}|{1}"},    {BoosterType::Ambush, two, "7|{1}"},
      {BoosterType::SpearMadness, {two[0]}, ""}, {BoosterType::Unknown, two, ""},
  };
  // The last two rows have nothing usable: SpearMadness needs a second element and gets one, and
  // Unknown has no rule. Both give an empty text instead of a half-filled pattern or a read past
  // the end.
  for (const Case& row : cases) {
    SCOPED_TRACE(Engine::Strategy::BoosterTypeNames().Name(row.type));
    EntityBooster info{row.type, "name", "{0}|{1}", 5, row.elements};
    EXPECT_EQ(BoosterTable::GetDescription(info), row.expected);
  }
}

TEST_F(ShopBoosterTest, IncompleteRemoteEntriesFallBackToTheBuiltInOnes) {
  const std::string builtIn =
      R"({"boosters":[{"type":"SpearMadness","price":40,"elements":[{"amount":1},{"time_effect":9}]},)"
      R"({"type":"Ambush","price":30,"elements":[{"amount":4}]}]})";
  // The remote SpearMadness has one element where its description needs two, so its price of 99 is
  // dropped for the built-in 40. The unknown type is skipped, and Ambush, absent from the remote
  // text, keeps its built-in 30.
  const BoosterTable table = BoosterTable::FromTexts(
      R"({"boosters":[{"type":"SpearMadness","price":99,"elements":[{"amount":1}]},{"type":"Nope"}]})", builtIn);
  ASSERT_NE(table.GetBooster(BoosterType::SpearMadness), nullptr);
  EXPECT_EQ(table.GetBooster(BoosterType::SpearMadness)->Price, 40);
  EXPECT_EQ(table.GetBooster(BoosterType::Ambush)->Price, 30);
  // A type found in neither text gives null, so callers have to check before reading a price.
  EXPECT_EQ(table.GetBooster(BoosterType::Griffon), nullptr);
  // Text that cannot be parsed counts as having no entries, and the built-in table serves alone.
  EXPECT_EQ(BoosterTable::FromTexts("not json", builtIn).GetBooster(BoosterType::Ambush)->Price, 30);
}

TEST_F(ShopBoosterTest, TilesUnlockWithTheLastLevel) {
  for (const auto& [lastLevel, unlocked] : {std::pair{1, 1}, std::pair{10, 9}}) {
    SCOPED_TRACE(lastLevel);
    levels_->Setlevel(lastLevel);
    // Builds a new panel for each row instead of reusing the shared one, so that the tiles are set
    // up from the level just stored.
    ShopBooster& panel = BuildPanel();
    int open = 0;
    for (const auto& tile : panel.boosters) open += tile->Locked() ? 0 : 1;
    EXPECT_EQ(open, unlocked);
    // This tile is open at level 1, so a new player has something to buy.
    EXPECT_FALSE(panel.TileOf(BoosterType::MinerHarder)->Locked());
  }
}

TEST_F(ShopBoosterTest, BoostersOfTheSecondTabOpenIt) {
  ShopBooster& panel = Panel();
  // The order goes from the second tab back to the first, so the last rows also show that the
  // second page is hidden again.
  for (const auto& [type, tab] :
       {std::pair{BoosterType::Ambush, 1}, std::pair{BoosterType::Healer, 1}, std::pair{BoosterType::GoldenSpear, 1},
        std::pair{BoosterType::Griffon, 0}, std::pair{BoosterType::MinerHarder, 0}}) {
    panel.GoToTab(type);
    EXPECT_EQ(panel.CurrentTab(), tab);
    EXPECT_EQ(panel.tabSystem->m_Tabs[1]->ActiveSelf(), tab == 1);
  }
}

TEST_F(ShopBoosterTest, BoostersGivenForATypeWithoutATileStillReachTheStock) {
  // Training has no tile to refresh, and the stock must still grow by 2. Healer has one, so its
  // label is checked as well.
  Panel().OnAddBooster(BoosterType::Training, 2);
  Panel().OnAddBooster(BoosterType::Healer, 3);
  EXPECT_EQ(boosters_->GetBoosterValue(BoosterType::Training), 2);
  EXPECT_EQ(Panel().TileOf(BoosterType::Healer)->valueText->GetText(), "3");
}

TEST_F(ShopBoosterTest, TheHiddenStepperTogglesAfterTenQuickTapsOnlyWithTheDebugSwitch) {
  ShopBooster& panel = Panel();
  EXPECT_FALSE(panel.prevButton->ActiveSelf());
  // Two taps more than the toggle needs, to show that without the debug switch no number of quick
  // taps here brings the stepper out.
  for (int tap = 0; tap < 12; ++tap) panel.OnCheatClick();
  EXPECT_FALSE(panel.prevButton->ActiveSelf());
  panel.OnGiveGemsClicked();
  // The gift button is guarded by the same switch: called directly, it still adds nothing.
  EXPECT_EQ(store_->Gems(), 0);

  // Takes effect on the panel already built, without rebuilding it or tapping.
  levels_->SetEnableDebug(true);
  EXPECT_TRUE(panel.prevButton->ActiveSelf());
  EXPECT_TRUE(panel.debugTestButtons->ActiveSelf());
  // Nine taps at 0.1 s apart stop one short of the ten needed, so the pause that follows has a
  // running count to break.
  for (int tap = 0; tap < 9; ++tap) {
    panel.OnCheatClick();
    Frame(0.1);
  }
  Frame(1.5);
  panel.OnCheatClick();  // too late: the count starts again and this tap is not counted
  EXPECT_TRUE(panel.prevButton->ActiveSelf());
  // The stepper is showing because of the debug switch, so ten quick taps in a row now hide it.
  for (int tap = 0; tap < 10; ++tap) {
    panel.OnCheatClick();
    Frame(0.1);
  }
  EXPECT_FALSE(panel.prevButton->ActiveSelf());
  panel.OnGiveGemsClicked();
  EXPECT_EQ(store_->Gems(), ShopBooster::kDebugGift);
}

TEST_F(ShopBoosterTest, TheBattleCopyFadesInAndRunsItsOutActionOnceAfterFadingOut) {
  ShopBooster& panel = Panel();
  // Starts hidden, so fading in has to switch the panel on before it can run.
  panel.GetObject().SetActive(false);
  int ins = 0;
  int outs = 0;
  panel.FadeIn([&ins] { ++ins; }, [&outs] { ++outs; });
  EXPECT_EQ(panel.Category(), ShopBooster::kCategoryPlaying);
  Frames(6);
  EXPECT_EQ(ins, 1);
  // While the panel is shown, its gem bar follows the store.
  store_->SetGems(77);
  EXPECT_EQ(panel.GetGemBar()->Gems(), 77);
  panel.FadeOut();
  // Fading out ends that link at once, before the fade is over, so the bar keeps 77 although the
  // store holds 88.
  store_->SetGems(88);
  EXPECT_EQ(panel.GetGemBar()->Gems(), 77);
  // Three frames are still within the fade, so the action must wait; by the seventh it has run and
  // the panel is off.
  Frames(3);
  EXPECT_EQ(outs, 0);
  Frames(4);
  EXPECT_EQ(outs, 1);
  EXPECT_FALSE(panel.GetObject().ActiveSelf());
  // Showing the panel again without a new fade must not run the old action a second time.
  panel.GetObject().SetActive(true);
  Frames(10);
  EXPECT_EQ(outs, 1);
}

TEST_F(ShopBoosterTest, TheBattleCopyShowsOverThePausedBattleAndItsBackButtonTakesItAway) {
  stage::Object& screen = stage::Object::Create("BattleBoosterCanvas");
  Content::Art::MakeCanvas(screen, 0);
  ShopBooster& panel = Content::Menu::BuildBattleBoosterPanel(screen);
  ShopBoosterCallback callbacks;
  // Ignores the action it is given, unlike the menu's callbacks, so no shop opens and only the
  // call is recorded.
  callbacks.OnNotEnoughGems = [this](std::function<void()>) { journal_.push_back("callback OnNotEnoughGems"); };
  panel.Initialized(*canvas_, std::move(callbacks), false);
  // The whole canvas is off beforehand, so the fade has to bring back the screen and not just the
  // panel on it.
  screen.SetActive(false);
  Frame();
  int outs = 0;
  // The battle is paused, so a fade on scaled time would never end and neither action would run.
  stage::Time::SetTimeScale(0.0);
  panel.GoToTab(BoosterType::Healer);
  // The booster is chosen by the action that runs once the panel is in, and the purchase below
  // relies on that choice.
  panel.FadeIn([&panel] { panel.OnBoosterClicked(BoosterType::Healer); }, [&outs] { ++outs; });
  Frames(6);
  EXPECT_FLOAT_EQ(panel.canvasGroup->Alpha(), 1.0F);
  EXPECT_EQ(panel.BoosterChoice(), BoosterType::Healer);
  EXPECT_THAT(journal_, Contains("track_click category=display_playing button_name=healer Button"));
  store_->SetGems(0);
  panel.OnBuyBoosterClicked();
  EXPECT_THAT(Lines("callback"), ElementsAre("callback OnNotEnoughGems"));
  auto* back = stage::Object::Find("BackButton")->GetComponent<stage::Button>();
  // Raises the button's own event instead of calling a handler, which also proves that the built
  // panel has its back button connected.
  back->onClick.Raise();
  Frames(6);
  EXPECT_EQ(outs, 1);
  // The canvas goes off with the panel, so nothing of it is left over the battle.
  EXPECT_FALSE(screen.ActiveSelf());
}

TEST_F(ShopBoosterTest, TheMenuPanelRelabelsItselfWhenTheLanguageChanges) {
  levels_->Setlevel(4);
  ShopBooster& panel = Panel();
  // The title shows the chosen booster, so one is chosen first to give the language change
  // something to translate.
  panel.OnBoosterClicked(BoosterType::MinerHarder);
  stage::Localization::Main().SetLocale("de");
  // Changing the locale does not by itself tell the panel; this event is what makes it read its
  // texts again.
  Dialog::DialogLangue::EventLangueChanged.Raise();
  EXPECT_EQ(panel.upgradeText->GetText(), "Verbessern");
  EXPECT_EQ(panel.levelText->GetText(), "Stufe 4");
  EXPECT_EQ(panel.boosterTitle->GetText(), "Fleißige Bergleute");
}

TEST_F(ShopBoosterTest, MenuButtonsReportTheirTapAndRaiseTheirCallback) {
  ShopBooster& panel = Panel();
  levels_->Setlevel(5);
  panel.OnShopButtonClicked();
  // The exact list fixes the order as well: the tap is reported, the sound plays, and only then
  // does the callback leave for the shop.
  EXPECT_THAT(journal_, ElementsAre("track_click category=display_menu button_name=Shop Button", "sound 7",
                                    "callback OnGoToShop"));
  journal_.clear();
  panel.OnSettingsButtonClicked();
  EXPECT_EQ(stage::SceneManager::Main().FindObjectsOfType<Dialog::DialogSettings>().size(), 1U);
  journal_.clear();
  panel.OnLikeButtonClicked();
  EXPECT_TRUE(store_->IsHadLike());
  // Opening the page is the only line written: unlike the shop button, this one leaves no click
  // report or sound in the journal.
  EXPECT_THAT(journal_, ElementsAre(std::string("open ") + ShopBooster::kSocialUrl));
}

}  // namespace
}  // namespace Varnhold::UI::Testing
