/*
 * Runs one set of tests over both the gem and the coin prompt, since they share the same rule: a
 * prompt takes one choice, and an accepted one runs the opener's action after the prompt has
 * hidden. Make connects a counter to that action and returns while the fade is still running, so
 * each test decides how many frames pass. The texts differ between the prompts and are tested
 * apart.
 */
#include "Varnhold/Dialog/Menu/WatchMoreDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "MenuDialogsWorld.h"
#include "Varnhold/Dialog/Menu/DialogWatchMore.h"
#include "Varnhold/Dialog/Menu/DialogWatchMoreCoins.h"

namespace Varnhold::Dialog::Testing {
namespace {

using ::testing::ElementsAre;

// The base members are reached through this-> in the typed tests, because a dependent base is not
// searched for plain names.
template <typename T>
class WatchMoreTest : public MenuDialogsTest {
 protected:
  // The prompt made and shown, with the opener's action counting into `accepted_`; the show fade
  // is still running.
  T& Make() {
    // A fatal ASSERT cannot be used here, as it returns void and this function returns a
    // reference.
    T* prompt = T::Create();
    EXPECT_NE(prompt, nullptr);
    prompt->OnMoreWatchOK.Connect([this] { ++accepted_; });
    prompt->Show(*this->canvas_);
    return *prompt;
  }
  int accepted_ = 0;
};
using Prompts = ::testing::Types<DialogWatchMore, DialogWatchMoreCoins>;
TYPED_TEST_SUITE(WatchMoreTest, Prompts);

TYPED_TEST(WatchMoreTest, AcceptRunsTheOpenersActionOnceAfterThePromptHid) {
  TypeParam& prompt = this->Make();
  this->Frames(6);
  prompt.buttonOK->onClick.Raise();
  // The second tap arrives while the prompt is hiding and must not count, so the total after the
  // fade is 1, not 2.
  prompt.buttonOK->onClick.Raise();
  EXPECT_EQ(this->accepted_, 0) << "not before the prompt has hidden";
  this->Frames(8);
  EXPECT_EQ(this->accepted_, 1);
}

TYPED_TEST(WatchMoreTest, TheAcceptButtonWaitsForTheShowFade) {
  TypeParam& prompt = this->Make();
  EXPECT_FALSE(prompt.buttonOK->Interactable());
  this->Frames(6);
  EXPECT_TRUE(prompt.buttonOK->Interactable());
}

TYPED_TEST(WatchMoreTest, CloseSendsItsClickAndLeavesNoChoiceToAccept) {
  TypeParam& prompt = this->Make();
  this->Frames(6);
  this->journal_.clear();
  prompt.buttonClose->onClick.Raise();
  // Closing has already used up the choice, so accepting during the fade does nothing.
  prompt.buttonOK->onClick.Raise();
  this->Frames(8);
  EXPECT_EQ(this->accepted_, 0);
  ASSERT_FALSE(this->journal_.empty());
  EXPECT_EQ(this->journal_.front(), "track_click category=" + std::string(std::is_same_v<TypeParam, DialogWatchMore>
                                                                              ? "display_watch_more_gem"
                                                                              : "display_watch_more_coin") +
                                        " button_name=btn_close");
}

// A tap outside closes through the base; the accept button must not fire from the fading prompt.
TYPED_TEST(WatchMoreTest, AnOutsideTapAlsoCountsAsTheChoice) {
  TypeParam& prompt = this->Make();
  this->Frames(6);
  prompt.OnClickOutSide();
  prompt.buttonOK->onClick.Raise();
  this->Frames(8);
  EXPECT_EQ(this->accepted_, 0);
}

class WatchMoreTextsTest : public MenuDialogsTest {};

TEST_F(WatchMoreTextsTest, TheGemPromptShowsTheCataloguesFreeGemsAndTheCoinPromptItsOpenersAmount) {
  DialogWatchMore& gems = Open<DialogWatchMore>();
  // The expected amount is read from the catalogue, so a changed package does not break the test.
  EXPECT_EQ(gems.amountText->GetText(), "+" + std::to_string(store_->GetGemsPackage(1).Amount));
  EXPECT_EQ(gems.description->GetText(), "Watch a video to get more gems!");
  DialogWatchMoreCoins* coins = DialogWatchMoreCoins::Create();
  ASSERT_NE(coins, nullptr);
  // The prompt is never shown here: Initialize alone must fill in the amount.
  coins->Initialize(4000);
  EXPECT_EQ(coins->amountText->GetText(), "+4000");
  EXPECT_EQ(coins->description->GetText(), "Watch a video to get more coins!");
}

}  // namespace
}  // namespace Varnhold::Dialog::Testing
