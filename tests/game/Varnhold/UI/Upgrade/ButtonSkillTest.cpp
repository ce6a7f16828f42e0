/*
 * Checks the upgrade countdown on a skill button. StartCountDown is called once for each pass with
 * the time left: it shows the panel and the text while time remains, and a zero span ends the
 * upgrade. While the upgrade runs the red dot is held back, and once it has ended a further pass
 * shows nothing.
 */
#include "Varnhold/UI/Upgrade/ButtonSkill.h"

#include <gtest/gtest.h>

#include "game/Varnhold/EngineFixture.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {
namespace {

class ButtonSkillTest : public Testing::EngineTest {
 protected:
  ButtonSkillTest() {
    stage::Object& root = stage::Object::Create("Skill");
    button_ = &root.AddComponent<ButtonSkill>();
    panel_ = &stage::Object::Create("UpgradingPanel");
    panel_->GetTransform().SetParent(&root.GetTransform());
    panel_->SetActive(false);
    dot_ = &stage::Object::Create("RedDot");
    text_ = &stage::Object::Create("Time").AddComponent<stage::Text>();
    button_->upgradingPanel = panel_;
    button_->redDot = dot_;
    button_->timingText = text_;
  }

  ButtonSkill* button_ = nullptr;
  stage::Object* panel_ = nullptr;
  stage::Object* dot_ = nullptr;
  stage::Text* text_ = nullptr;
};

TEST_F(ButtonSkillTest, TheCountdownShowsTheTimeGivenAndEndsAtZero) {
  button_->ShowUpgradingIcon(true);
  button_->StartCountDown(stage::TimeSpan::FromSeconds(307));
  EXPECT_FALSE(panel_->ActiveSelf());  // ignored before the button has started
  Frames(1);
  button_->StartCountDown(stage::TimeSpan::FromSeconds(307));
  EXPECT_TRUE(panel_->ActiveSelf());
  // 307 s is 5 minutes and 7 seconds; the seconds are not padded to two digits.
  EXPECT_EQ(text_->GetText(), "5:7s");
  button_->ShowRedDot(true);
  EXPECT_FALSE(dot_->ActiveSelf());  // no dot while upgrading
  // A default TimeSpan is zero. It hides the panel, empties the text and clears the upgrading
  // state, so the dot may show again below.
  button_->StartCountDown(stage::TimeSpan{});
  EXPECT_FALSE(panel_->ActiveSelf());
  EXPECT_EQ(text_->GetText(), "");
  EXPECT_FALSE(button_->IsShowUpgradingPanel());
  button_->StartCountDown(stage::TimeSpan::FromSeconds(30));  // ended: a late pass shows nothing
  EXPECT_FALSE(panel_->ActiveSelf());
  button_->ShowRedDot(true);
  EXPECT_TRUE(dot_->ActiveSelf());
}

TEST_F(ButtonSkillTest, HidingTheUpgradingIconEndsTheCountdownAtTheNextPass) {
  Frames(1);
  button_->ShowUpgradingIcon(true);
  button_->StartCountDown(stage::TimeSpan::FromSeconds(42));
  // Under a minute the minutes part is left out.
  EXPECT_EQ(text_->GetText(), "42s");
  button_->ShowUpgradingIcon(false);
  EXPECT_FALSE(panel_->ActiveSelf());
  // A pass that still has 41 s left must not bring the panel back once the icon has been switched
  // off.
  button_->StartCountDown(stage::TimeSpan::FromSeconds(41));
  EXPECT_FALSE(panel_->ActiveSelf());
}

}  // namespace
}  // namespace Varnhold::UI
