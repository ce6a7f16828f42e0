/*
 * Tests the banner shown before a battle: its texts, and when a tap outside may close it. The same
 * tap is sent twice, first during the fade-in and then once the banner is open.
 */
#include "Varnhold/Dialog/Battle/DialogBeginGame.h"

#include <gtest/gtest.h>

#include <vector>

#include "BattleDialogsWorld.h"

namespace Varnhold::Dialog::Testing {
namespace {

class DialogBeginGameTest : public BattleDialogsTest {};

TEST_F(DialogBeginGameTest, ATapOutsideHidesTheBannerOnlyOnceItHasOpenedAndSilently) {
  DialogBeginGame* banner = DialogBeginGame::Create();
  ASSERT_NE(banner, nullptr);
  int resumed = 0;
  banner->SetTitle("Battle Mode").SetDescription("Destroy the enemy statue!");
  // The banner accepts taps only after DoOpen, which runs here when showing has finished; one
  // frame in, that has not happened yet.
  banner->OnDidShow([banner] { banner->DoOpen(); });
  banner->OnDidHide([&resumed] { ++resumed; });
  banner->Show(*canvas_);
  EXPECT_EQ(banner->title->GetText(), "Battle Mode");
  EXPECT_EQ(banner->description->GetText(), "Destroy the enemy statue!");
  Frames(1);
  banner->OnClickOutSide();
  Frames(8);
  ASSERT_TRUE(Showing<DialogBeginGame>()) << "a tap during the fade-in does nothing";
  journal_.clear();
  banner->OnClickOutSide();
  Frames(8);
  EXPECT_FALSE(Showing<DialogBeginGame>());
  EXPECT_EQ(resumed, 1);
  EXPECT_FALSE(Logged("track_click"));
  EXPECT_FALSE(Logged("sound"));
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
