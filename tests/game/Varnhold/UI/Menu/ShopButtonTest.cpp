/*
 * Checks that the menu's shop button stays locked until the unlock level has been passed, and that
 * its locked label is translated when the language changes. Make brings the shared level store to
 * the wanted progress, wires a new button to its parts by hand and runs a frame before a test
 * reads the result.
 */
#include "Varnhold/UI/Menu/ShopButton.h"

#include <gtest/gtest.h>

#include "Varnhold/Manager/PlayerData/LevelStoreManager.h"
#include "game/Varnhold/UI/Menu/ShopWorld.h"
#include "stage/locale/Localization.h"

namespace Varnhold::UI::Testing {
namespace {

class ShopButtonTest : public ShopTest {
 protected:
  // The button with its parts and a bar with its "+" signs, started at `lastLevel`.
  ShopButton& Make(std::int32_t lastLevel) {
    while (levels_->GetLastLevel() < lastLevel) levels_->FinishLevel(levels_->GetLastLevel());
    // The loop above only moves the progress forward, so a second Make in one test has to ask for
    // a level no lower than the first did.
    stage::Object& object = stage::Object::Create("ShopButton");
    auto& shop = object.AddComponent<ShopButton>();
    shop.button = &object.AddComponent<stage::Button>();
    shop.content = &object.AddChild("Content");
    shop.locked = &object.AddChild("Locked");
    shop.lockedText = &shop.locked->AddComponent<stage::Text>();
    stage::Object& bar = stage::Object::Create("Bar");
    shop.gemBar = &bar.AddComponent<GemBar>();
    shop.gemBar->gemPlus = &bar.AddChild("GemPlus");
    shop.gemBar->coinPlus = &bar.AddChild("CoinPlus");
    Frame();
    return shop;
  }
};

TEST_F(ShopButtonTest, TheShopStaysLockedUntilTheUnlockLevelIsPassed) {
  ASSERT_EQ(Manager::LevelStoreManager::ShopUnlock, 2);
  // With the unlock level at 2, a last level of 2 is still locked and 3 is the first open one, so
  // the two halves test both sides of the limit.
  ShopButton& atTwo = Make(2);
  EXPECT_TRUE(atTwo.CheckLocked());
  EXPECT_FALSE(atTwo.button->Interactable());
  EXPECT_FALSE(atTwo.content->ActiveSelf());
  EXPECT_TRUE(atTwo.locked->ActiveSelf());
  EXPECT_EQ(atTwo.lockedText->GetText(), "Complete level 2");
  EXPECT_FALSE(atTwo.gemBar->gemPlus->ActiveSelf());

  // A second button on the same store, which goes on from 2 to 3. The first button is not looked
  // at again.
  ShopButton& atThree = Make(3);
  EXPECT_FALSE(atThree.CheckLocked());
  EXPECT_TRUE(atThree.button->Interactable());
  EXPECT_TRUE(atThree.content->ActiveSelf());
  EXPECT_FALSE(atThree.locked->ActiveSelf());
  EXPECT_TRUE(atThree.gemBar->coinPlus->ActiveSelf());
}

TEST_F(ShopButtonTest, TheLockedLabelFollowsTheLanguage) {
  ShopButton& shop = Make(1);
  stage::Localization::Main().SetLocale("de");
  // No frame runs after SetLocale, so the new text has to be there without one.
  EXPECT_EQ(shop.lockedText->GetText(), "Schließe Level 2 ab");
}

}  // namespace
}  // namespace Varnhold::UI::Testing
