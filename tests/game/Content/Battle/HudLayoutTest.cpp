// The battle screen's read-outs on a real offscreen screen over the battlefield, at the reference
// size and on a wide phone: a button per slot along the bottom, the counters on top, every button
// and counter wholly on screen, and a mid-battle look (training, units on the field, a locked
// button) shot for review.
#include "Content/Battle/HudLayout.h"

#include <gtest/gtest.h>

#include <string>

#include "HudScreenFixture.h"

namespace Content::Battle {
namespace {

using Engine::Entities::EntityType;

class HudLayoutTest : public Testing::HudScreenTest {
 protected:
  void SetUp() override {
    stage::Object& canvas = OpenHudCanvas();
    BuildClouds(canvas);
    hud_ = BuildHud(canvas, 7);
    Frame();
  }

  HudWidgets hud_;
};

TEST_P(HudLayoutTest, EverySlotHasItsButtonOnScreenWithItsKindsFigure) {
  // Seven matches the slot count given to BuildHud. It is an ASSERT because back() below needs a
  // non-empty list.
  ASSERT_EQ(hud_.createButtons.size(), 7U);
  for (std::size_t index = 0; index < hud_.createButtons.size(); ++index) {
    const auto* button = hud_.createButtons[index];
    ASSERT_TRUE(button->button && button->locked && button->levelUnlock && button->totalPanel && button->totalText &&
                button->costText && button->createProgress && button->cancelButton);
    // Slots count from 1 and the list from 0, so index 0 asks for slot 1 and index 6 for slot 7.
    const EntityType kind = Varnhold::UI::CreateButton::SlotType(static_cast<std::int32_t>(index) + 1);
    EXPECT_EQ(button->GetObject().Name(), "Create" + Engine::Entities::EntityTypeNames().Name(kind));
    ExpectWidgetOnScreen(*button);
    // The first button has no left neighbour, and index - 1 would wrap around on an unsigned zero.
    if (index > 0) {
      EXPECT_GT(RectOf(*button).x, RectOf(*hud_.createButtons[index - 1]).x) << "slots run left to right";
    }
  }
  ASSERT_TRUE(hud_.goldBar && hud_.goldBar->displayText && hud_.soldierCount && hud_.soldierCount->displayText);
  ExpectWidgetOnScreen(*hud_.goldBar);
  ExpectWidgetOnScreen(*hud_.soldierCount);
  for (std::size_t index = 0; index < hud_.commandButtons.size(); ++index) {
    ASSERT_TRUE(hud_.commandButtons[index] && hud_.highLights[index]);
    ExpectWidgetOnScreen(*hud_.commandButtons[index]);
    // Measured from the left edge of the last create button, in screen pixels: if that button
    // starts at x = 800, each order button has to start beyond 900.
    EXPECT_GT(RectOf(*hud_.commandButtons[index]).x, RectOf(*hud_.createButtons.back()).x + 100.0F)
        << "the orders stand clear of the create buttons";
  }
  // The log capture belongs to the fixture and starts before SetUp, so this also covers textures
  // loaded while the clouds and the HUD were built.
  EXPECT_FALSE(log_.Sink().Contains("Could not load texture"));
}

TEST_P(HudLayoutTest, MidBattleLook) {
  // One cost per slot, in slot order; the loop below indexes this array by button, so it needs at
  // least as many entries as there are buttons.
  const int costs[] = {150, 125, 300, 500, 1200, 1500, 900};
  for (std::size_t index = 0; index < hud_.createButtons.size(); ++index) hud_.createButtons[index]->SetCost(costs[index]);
  hud_.createButtons[0]->UpdateCurrentEntityOnScene(4);
  hud_.createButtons[1]->UpdateCurrentEntityOnScene(7);
  stage::Image* ring = hud_.createButtons[1]->GetProgress();
  ring->GetObject().SetActive(true);
  ring->SetFillAmount(0.6F);
  // The countdown text is reached by position, so the ring's first child has to be the one
  // carrying the Text.
  ring->GetTransform().GetChild(0).GetObject().GetComponent<stage::Text>()->SetText("3");
  hud_.createButtons[1]->ShowCancelButton();
  hud_.createButtons[6]->SetLocked(30);
  hud_.highLights[2]->GetObject().SetActive(true);
  hud_.commandButtons[2]->SetInteractable(false);
  hud_.goldBar->SetAmount(1275);
  hud_.soldierCount->SetMaxSoldier(30);
  hud_.soldierCount->SetAmount(12);
  Frames(3);
  // The only state asserted here; the rest of the look is left to the screenshot.
  EXPECT_EQ(hud_.soldierCount->displayText->GetText(), "12 / 30");
  ShootSized("battle_hud");
}

// Runs each test at 1280x720 and 2340x1080, and ShootSized adds the size to the file name, so the
// two pictures do not overwrite each other.
INSTANTIATE_TEST_SUITE_P(Screens, HudLayoutTest, Content::Testing::kScreenSizes, Content::Testing::ScreenSizeName);

}  // namespace
}  // namespace Content::Battle
