// The battle screen's top-right controls on a real offscreen screen over the battlefield and its
// HUD, at the reference size and on a wide phone: every control wholly on screen, clear of each
// other and of the counters, each toggle driving its component; a look with the zoomed-out view,
// double speed, the automatic buyer on, a wave banner and the blood flash, shot for review.
#include "Content/Battle/BattleControls.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Content/Battle/BattleEffects.h"
#include "Content/Battle/HudLayout.h"
#include "HudScreenFixture.h"
#include "stage/ui/Toggle.h"

namespace Content::Battle {
namespace {

class BattleControlsTest : public Testing::HudScreenTest {
 protected:
  void SetUp() override {
    stage::Object& canvas = OpenHudCanvas();
    effects_ = BuildBattleEffects(canvas);
    hud_ = BuildHud(canvas);
    controls_ = BuildBattleControls(canvas);
    Frame();
  }
  [[nodiscard]] std::vector<const stage::Component*> Controls() const {
    return {controls_.pause, controls_.speed, controls_.view, controls_.autoButton};
  }
  static void Tap(const stage::Component& control) {
    auto* toggle = control.GetObject().GetComponent<stage::Toggle>();
    ASSERT_NE(toggle, nullptr);
    toggle->SetIsOn(!toggle->IsOn());
  }

  BattleEffects effects_;
  HudWidgets hud_;
  BattleControls controls_;
};

TEST_P(BattleControlsTest, EveryControlIsOnScreenClearOfTheOthersAndOfTheCounters) {
  const std::vector<const stage::Component*> controls = Controls();
  for (std::size_t i = 0; i < controls.size(); ++i) {
    ASSERT_NE(controls[i], nullptr);
    const stage::RectF rect = RectOf(*controls[i]);
    SCOPED_TRACE(controls[i]->GetObject().Name());
    ExpectWidgetOnScreen(*controls[i]);
    EXPECT_FALSE(Overlap(rect, RectOf(*hud_.goldBar)));
    EXPECT_FALSE(Overlap(rect, RectOf(*hud_.soldierCount)));
    for (std::size_t j = 0; j < i; ++j) EXPECT_FALSE(Overlap(rect, RectOf(*controls[j])));
  }
  EXPECT_FALSE(log_.Sink().Contains("Could not load texture"));
}

TEST_P(BattleControlsTest, EachToggleDrivesItsComponent) {
  Tap(*controls_.speed);
  EXPECT_FLOAT_EQ(controls_.speed->Speed(), Varnhold::UI::SpeedButton::kDoubleSpeed);
  Tap(*controls_.view);
  EXPECT_TRUE(controls_.view->IsOn());
  EXPECT_EQ(controls_.view->buttonImage->Sprite(), kEyeCloseIcon);
  Tap(*controls_.autoButton);
  EXPECT_TRUE(controls_.autoCreator->Enable());
  EXPECT_EQ(controls_.autoButton->buttonImage->GetColor(), Varnhold::UI::AutoButon::kOnTint);
  Tap(*controls_.autoButton);
  EXPECT_FALSE(controls_.autoCreator->Enable());
  EXPECT_EQ(controls_.autoButton->buttonImage->GetColor(), stage::Color::White);
}

TEST_P(BattleControlsTest, ABattleWithEveryControlOnLook) {
  AddAutoOutlines(controls_, hud_.createButtons);
  Tap(*controls_.speed);
  Tap(*controls_.view);
  Tap(*controls_.autoButton);
  effects_.waveAttack->ShowWave(2, 5);
  effects_.blinkBlood->StartBlink(Varnhold::UI::BlinkEffect::kDefaultSeconds);
  hud_.goldBar->SetAmount(1275);
  Frames(3);
  EXPECT_EQ(effects_.waveAttack->waveText->GetText(), "Wave 2/5");
  EXPECT_TRUE(effects_.waveAttack->banner->ActiveInHierarchy());
  ShootSized("battle_controls");
}

INSTANTIATE_TEST_SUITE_P(Screens, BattleControlsTest, Content::Testing::kScreenSizes, Content::Testing::ScreenSizeName);

}  // namespace
}  // namespace Content::Battle
