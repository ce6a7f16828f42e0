/*
 * Covers the bar that shows gems and coins: setting values, counting up to them, following the
 * wallet, opening the shop and receiving flying icons. Bar() builds the menu panel on first use
 * and then returns the same bar, so the helpers that read texts and scale all look at one object.
 * Wallet changes reach a bar through callbacks registered under a StoreDialog key, and the shop is
 * opened or refused by the last level in levels_. Frames are stepped by hand, so the animations
 * can be checked half-way.
 */
#include "Varnhold/UI/Menu/GemBar.h"

#include <gmock/gmock.h>

#include "game/Varnhold/UI/Menu/MenuWorld.h"
#include "stage/core/Object.h"
#include "stage/core/Time.h"

namespace Varnhold::UI::Testing {
namespace {

using Manager::StoreDialog;
using ::testing::ElementsAre;

class GemBarTest : public MenuTest {
 protected:
  GemBar& Bar() {
    if (bar_ == nullptr) bar_ = BuildPanel().GetGemBar();
    return *bar_;
  }
  [[nodiscard]] std::string GemsShown() { return Bar().gemsText->GetText(); }
  [[nodiscard]] std::string CoinsShown() { return Bar().coinsText->GetText(); }
  [[nodiscard]] float CoinsScale() { return Bar().coinsText->GetTransform().LocalScale().x; }

  GemBar* bar_ = nullptr;
};

TEST_F(GemBarTest, SettingAValueShowsItAtOnceAndTheSameValueIsIgnored) {
  Bar().SetGems(1500);
  EXPECT_EQ(GemsShown(), "1,500");
  EXPECT_EQ(Bar().PrevGems(), 1500);
  // A text the bar would never write itself; it survives only if the second call leaves the label
  // alone.
  Bar().gemsText->SetText("marker");
  Bar().SetGems(1500);
  EXPECT_EQ(GemsShown(), "marker");
}

TEST_F(GemBarTest, ValuesAboveSixteenMillionAreShownExactly) {
  Bar().SetCoins(16'777'216);
  // A float holds whole numbers exactly only up to 16,777,216. If the count passed through one,
  // this value would be shown as the one before it.
  Bar().SetCoins(16'777'217);
  EXPECT_EQ(CoinsShown(), "16,777,217");
}

TEST_F(GemBarTest, ACoinIncreaseCountsUpBetweenTwoPulsesAndEndsOnTheBalance) {
  Bar().SetCoins(1000);
  Bar().SetCoinsAnimate(1250);
  Frames(4);  // 0.2 s: the pulse out, nothing counted yet
  EXPECT_NEAR(CoinsScale(), GemBar::kPulseScale, 0.01F);
  EXPECT_EQ(CoinsShown(), "1,000");
  Frames(10);  // half-way through the 1 s count
  const std::string midway = CoinsShown();
  EXPECT_NE(midway, "1,000");
  EXPECT_NE(midway, "1,250");
  // At 0.05 s a frame this makes 24 frames, 1.2 s: 0.2 s for the first pulse and 1 s for the
  // count. The five frames after it let the closing pulse settle.
  Frames(10);
  EXPECT_EQ(CoinsShown(), "1,250");
  Frames(5);
  EXPECT_NEAR(CoinsScale(), 1.0F, 0.01F);
  EXPECT_EQ(Bar().PrevCoins(), 1250);
}

TEST_F(GemBarTest, TheCountUpIgnoresTheGameTimeScale) {
  Bar().SetCoins(0);
  stage::Time::SetTimeScale(0.0);
  Bar().SetCoinsAnimate(300);
  // 30 frames are 1.5 s of real time, enough for pulse and count, while game time stands still.
  Frames(30);
  EXPECT_EQ(CoinsShown(), "300");
}

TEST_F(GemBarTest, AChangeDuringACountUpHeadsStraightForTheNewBalance) {
  const auto shown = [this] {
    std::string digits;
    for (const char c : CoinsShown()) {
      // std::stoi stops at the first comma and would read "1,250" as 1, so the separators are
      // removed first.
      if (c != ',') digits += c;
    }
    return std::stoi(digits);
  };
  Bar().SetCoins(1000);
  Bar().SetCoinsAnimate(2000);
  // Half a second: the pulse is over and the count has run for about 0.3 s, so the text stands
  // between the two balances.
  Frames(10);
  // The wallet drops to 1,100 while 2,000 is still being counted towards: from here on the bar
  // only comes down, and never below the new balance.
  Bar().SetCoinsAnimate(1100);
  // Taken after the change of direction, so the loop compares only values from the way down.
  int previous = shown();
  for (int frame = 0; frame < 40; ++frame) {
    Frame(kFrameSeconds);
    EXPECT_LE(shown(), previous);
    EXPECT_GE(shown(), 1100);
    previous = shown();
  }
  EXPECT_EQ(CoinsShown(), "1,100");
  EXPECT_EQ(Bar().PrevCoins(), 1100);
}

TEST_F(GemBarTest, WalletChangesAnimateEveryRegisteredKeyAndRemovingOneKeepsTheOthers) {
  GemBar& panelBar = Bar();
  stage::Object& other = stage::Object::Create("OtherBar");
  GemBar& shopBar = other.AddComponent<GemBar>();
  shopBar.SetOnGemsCoinsChanged(StoreDialog::DialogShop);
  store_->SetGems(40);
  EXPECT_EQ(panelBar.Gems(), 40);
  EXPECT_EQ(shopBar.Gems(), 40);
  // The panel's bar is registered under this key and the other bar under DialogShop. Removing one
  // leaves the first bar at 40 while the second goes on to 55.
  panelBar.RemoveOnGemsCoinsChanged(StoreDialog::ShopBooster);
  store_->SetGems(55);
  EXPECT_EQ(panelBar.Gems(), 40);
  EXPECT_EQ(shopBar.Gems(), 55);
}

TEST_F(GemBarTest, ADestroyedBarDropsItsKeysAndIsNeverCalledAgain) {
  stage::Object& other = stage::Object::Create("ShortLivedBar");
  GemBar& bar = other.AddComponent<GemBar>();
  bar.SetOnGemsCoinsChanged(StoreDialog::DialogCoins);
  bar.SetCoinsAnimate(10);
  // The bar goes while its count is running and its key is still registered. The wallet change and
  // the frames after it would reach the dead bar if either were left behind, so getting to the end
  // is the check.
  other.Destroy();
  Frame();
  store_->SetCoins(store_->Coins() + 5);
  Frames(30);
  SUCCEED();
}

TEST_F(GemBarTest, TheShopOpenersDoNothingUntilTheShopIsUnlocked) {
  struct Case {
    std::int32_t lastLevel;
    bool opens;
  };
  for (const Case row : {Case{2, false}, Case{3, true}}) {
    SCOPED_TRACE(row.lastLevel);
    levels_->Setlevel(row.lastLevel);
    journal_.clear();
    bool hidden = false;
    GemBar::OpenShopCoins("display_menu", *canvas_, [&hidden] { hidden = true; });
    if (!row.opens) {
      // Level 2 is still locked, and the refused opener doesn't even record the click.
      EXPECT_TRUE(journal_.empty());
      continue;
    }
    EXPECT_THAT(Lines("show"), ElementsAre("show DialogShop"));
    EXPECT_TRUE(Lines("jump").empty());
    // The jump to the coins comes one frame after the dialog is shown, so it is missing before
    // this frame and present after it.
    Frame();
    EXPECT_THAT(Lines("jump"), ElementsAre("jump coins"));
    EXPECT_THAT(Lines("track_click"), ElementsAre("track_click category=display_menu button_name=Coins Button"));
    Shown("DialogShop")->Hide();
    Frames(10);
    EXPECT_TRUE(hidden);
  }
}

TEST_F(GemBarTest, TheBarsButtonsFollowTheShopUnlock) {
  for (const auto& [lastLevel, enabled] : {std::pair{2, false}, std::pair{3, true}}) {
    levels_->Setlevel(lastLevel);
    // Built anew for each row, because Bar() would return the one made for the first level.
    GemBar& bar = *BuildPanel().GetGemBar();
    EXPECT_EQ(bar.gemButton->Interactable(), enabled);
    EXPECT_EQ(bar.coinPlus->ActiveSelf(), enabled);
  }
}

TEST_F(GemBarTest, FlyingGemsLandThirtyIconsOnTheGemIconAndCallBackOnce) {
  GemBar& bar = Bar();
  stage::RectTransform& from = stage::RectTransform::Create("RewardSource", canvas_->GetObject());
  stage::Object& flight = stage::Object::Create("Flight");
  int calls = 0;
  bar.DoFlyObject(FlyObject::FlyGems, from, flight, [&calls] { ++calls; });
  EXPECT_EQ(flight.GetTransform().ChildCount(), GemBar::kFlyCount);
  EXPECT_THAT(Lines("sound"), ElementsAre("sound 29", "sound 29"));
  // 50 frames are 2.5 s, long enough for the last of the staggered icons to land, after which the
  // callback has run just once.
  Frames(50);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(flight.GetTransform().ChildCount(), 0);
}

}  // namespace
}  // namespace Varnhold::UI::Testing
