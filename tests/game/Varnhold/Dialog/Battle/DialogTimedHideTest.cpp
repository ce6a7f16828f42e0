/*
 * Checks dialogs that end a battle without asking for a choice. The victory and defeat banners
 * share one typed test that steps time past their three seconds and counts the did-hide action,
 * while the tutorial victory dialog is closed by its Next button.
 */
#include "Varnhold/Dialog/Battle/DialogTimedHide.h"

#include <gtest/gtest.h>

#include "BattleDialogsWorld.h"
#include "Varnhold/Dialog/Battle/DialogDefeatedAnim.h"
#include "Varnhold/Dialog/Battle/DialogVictoryAnim.h"
#include "Varnhold/Dialog/Battle/DialogVictoryTutorial.h"

namespace Varnhold::Dialog::Testing {
namespace {

template <typename T>
class DialogTimedHideTest : public BattleDialogsTest {};
using Banners = ::testing::Types<DialogVictoryAnim, DialogDefeatedAnim>;
TYPED_TEST_SUITE(DialogTimedHideTest, Banners);

TYPED_TEST(DialogTimedHideTest, TheBannerHidesItselfAfterThreeSecondsAndTheSceneGoesOn) {
  TypeParam* banner = TypeParam::Create();
  ASSERT_NE(banner, nullptr);
  int hidden = 0;
  banner->OnDidHide([&hidden] { ++hidden; });
  banner->Show(*this->canvas_);
  // A tap outside must not shorten the wait; the zero count below would catch it.
  banner->OnClickOutSide();
  this->Frames(58);  // 2.9 s
  EXPECT_EQ(hidden, 0);
  // This brings the total to 68 frames, or 3.4 s, which covers the three seconds and the fade-out
  // after them.
  this->Frames(10);
  EXPECT_EQ(hidden, 1);
  this->Frames(40);
  EXPECT_EQ(hidden, 1);
}

class DialogVictoryTutorialTest : public BattleDialogsTest {};

TEST_F(DialogVictoryTutorialTest, TheRewardHeaderGivesWayAndNextRunsOnce) {
  DialogVictoryTutorial& dialog = Open<DialogVictoryTutorial>();
  int nexts = 0;
  dialog.SetOnNextLevelCallback([&nexts] { ++nexts; });
  dialog.SetHeaderReward();
  EXPECT_FALSE(dialog.headers[0]->ActiveSelf());
  EXPECT_TRUE(dialog.headers[1]->ActiveSelf());
  EXPECT_FALSE(dialog.rewardText->GetObject().ActiveSelf());
  // The outside tap comes first to show that it neither closes the dialog nor uses up the single
  // Next.
  dialog.OnClickOutSide();
  dialog.OnNextLevelClicked();
  dialog.OnNextLevelClicked();
  Frames(8);
  EXPECT_EQ(nexts, 1);
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
