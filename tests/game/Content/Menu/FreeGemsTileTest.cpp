// The battle's free-gems tile on the battle screen built from its scene, on a real offscreen
// screen over the game's own services after a full start-up: where it stands, and a video taken
// in the battle with the bar sliding in and the offer of another.
#include "Content/Menu/FreeGemsTile.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "Content/LaunchContent.h"
#include "Varnhold/Dialog/Battle/DialogVictory.h"
#include "Varnhold/Dialog/Menu/DialogWatchMore.h"
#include "Varnhold/UI/Battle/GoldBar.h"
#include "Varnhold/UI/Battle/LevelScene.h"
#include "Varnhold/UI/Menu/GemShopFreeGamePlay.h"
#include "game/Content/StartedScreenFixture.h"

namespace Content::Menu {
namespace {

using Varnhold::UI::GemShopFreeGamePlay;
using Varnhold::UI::LevelScene;

class FreeGemsTileTest : public Testing::StartedScreenTest {
 protected:
  // A campaign battle past its begin-game banner, running.
  LevelScene& OpenBattle() {
    Levels().SetIsPlayingTutorial(false);
    Levels().Setlevel(3);
    Store().SetCoins(Levels().GetLevelCost());
    Store().SetIsHadRating(true);
    return OpenRunningBattle();
  }
  template <typename T>
  static T* Showing() {
    return stage::SceneManager::Main().FindFirstObjectOfType<T>();
  }
  static GemShopFreeGamePlay& Tile() {
    auto* tile = Showing<GemShopFreeGamePlay>();
    EXPECT_NE(tile, nullptr);
    return *tile;
  }
};

TEST_F(FreeGemsTileTest, TheTileStandsInTheTopLeftCornerAndAVideoShowsTheGemsOnTheBarThenOffersAnother) {
  for (const auto& size : {std::pair{1280, 720}, std::pair{2340, 1080}}) {
    AnswerVideos({stage::sdk::AdShowMode::AutoComplete});
    Start(size.first, size.second);
    LevelScene& scene = OpenBattle();
    GemShopFreeGamePlay& tile = Tile();
    ASSERT_TRUE(tile.GetObject().ActiveInHierarchy());
    const stage::RectF card = RectOf(tile);
    ExpectInside(card);
    EXPECT_LT(card.x, static_cast<float>(screenWidthPx_) * 0.2F) << "on the left";
    EXPECT_FALSE(Overlap(card, RectOf(*scene.goldBar))) << "clear of the gold counter";
    EXPECT_EQ(tile.amountText->GetText(), "+5");
    EXPECT_EQ(tile.remainText->GetText(), "(0/5)");
    ShootSized("battle_free_gems");

    Frames(60);  // the video loads
    const int gems = Store().Gems();
    Tap(CentreOf(*tile.adsButton));
    EXPECT_TRUE(scene.Pause()) << "paused for the video";
    for (int frame = 0; frame < 300 && Store().Gems() == gems; ++frame) Frame();
    ASSERT_EQ(Store().Gems(), gems + 5);
    EXPECT_FALSE(scene.Pause()) << "running while the bar shows the gems";
    Frames(36);  // slid in, and counted up
    ASSERT_TRUE(tile.gemBar->GetObject().ActiveInHierarchy());
    ExpectInside(RectOf(*tile.gemBar));
    EXPECT_EQ(tile.gemBar->Gems(), gems + 5);
    EXPECT_EQ(tile.gemBar->gemsText->GetText(), std::to_string(gems + 5));
    ShootSized("battle_free_gems_bar");
    Frames(24);
    auto* more = Showing<Varnhold::Dialog::DialogWatchMore>();
    ASSERT_NE(more, nullptr);
    EXPECT_TRUE(scene.Pause()) << "paused while the offer is open";
    EXPECT_FALSE(tile.gemBar->GetObject().ActiveInHierarchy());
    Frames(10);
    ShootSized("battle_free_gems_more");
    Tap(CentreOf(*more->buttonClose));
    Frames(10);
    EXPECT_FALSE(scene.Pause()) << "closing the offer resumes the battle";
    TearDown();
  }
}

TEST_F(FreeGemsTileTest, ABattleThatEndsWhileTheBarShowsStaysPausedWhenTheOfferCloses) {
  AnswerVideos({stage::sdk::AdShowMode::AutoComplete});
  Start(1280, 720);
  LevelScene& scene = OpenBattle();
  GemShopFreeGamePlay& tile = Tile();
  Frames(60);  // the video loads
  const int gems = Store().Gems();
  tile.OnAdsButtonClicked();
  for (int frame = 0; frame < 300 && Store().Gems() == gems; ++frame) Frame();
  ASSERT_FALSE(scene.Pause());
  scene.ShowVictory();  // the battle runs on while the bar slides
  for (int frame = 0; frame < 600 && Showing<Varnhold::Dialog::DialogVictory>() == nullptr; ++frame) Frame();
  ASSERT_TRUE(scene.GetIsEnd());
  ASSERT_TRUE(scene.Pause()) << "the end has paused the battle";
  auto* more = Showing<Varnhold::Dialog::DialogWatchMore>();
  ASSERT_NE(more, nullptr) << "the offer came while the battle ended";
  more->OnCloseButtonCliced();
  Frames(10);
  EXPECT_TRUE(scene.Pause()) << "an ended battle is not resumed";
}

}  // namespace
}  // namespace Content::Menu
