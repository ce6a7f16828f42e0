// The battle's booster bar on a real offscreen screen over the battlefield and the HUD, at the
// reference size and on a wide phone: opened at a late level with a booster running and the tip
// pointing at a button, every button inside the strip and the strip on screen; shot for review.
#include "Content/Battle/BoosterBarTemplate.h"

#include <gtest/gtest.h>

#include "Content/Battle/HudLayout.h"
#include "HudScreenFixture.h"
#include "Varnhold/UI/Battle/BoosterTrainingEffect.h"

namespace Content::Battle {
namespace {

using Engine::Strategy::BoosterType;

class BoosterBarTemplateTest : public Testing::HudScreenTest {
 protected:
  void SetUp() override {
    stage::Object& canvas = OpenHudCanvas();
    BuildHud(canvas, 7);
    BoosterBar built = BuildBoosterBar(canvas, kBoosterBarPlace);
    bar_ = &built.bar;
    recommend_ = &built.recommend;
    Frame();
  }

  Varnhold::UI::BoosterContainer* bar_ = nullptr;
  Varnhold::Recommend::RecommendBooster* recommend_ = nullptr;
};

TEST_P(BoosterBarTemplateTest, TheOpenBarHoldsItsButtonsOnScreenWithATipOnOne) {
  bar_->SetButtonsWithLevel(10);
  int count = 1;
  for (const auto& button : bar_->buttons) button->SetValue(count++);
  bar_->UpdateProcess(BoosterType::SwordRage, 0.4F);
  bar_->OpenContainer(nullptr);
  Frames(14);
  ASSERT_TRUE(bar_->IsOpen());
  const stage::RectF strip = RectOf(*bar_->Container);
  ExpectInside(strip);
  ExpectInside(RectOf(*bar_->buttonShop));
  for (const auto& button : bar_->buttons) {
    if (!button->GetObject().ActiveSelf()) continue;
    const stage::RectF rect = RectOf(*button);
    EXPECT_GE(rect.x, strip.x) << button->GetObject().Name();
    EXPECT_LE(rect.x + rect.w, strip.x + strip.w) << button->GetObject().Name();
  }
  EXPECT_LT(RectOf(*bar_->ButtonOf(BoosterType::GoldenSpear)).x + 20.0F, RectOf(*bar_->buttonShop).x)
      << "the last booster stays clear of the shop button";

  // The tip as a check leaves it: on the healer's button.
  recommend_->widget->SetActive(true);
  recommend_->boosterClone->GetTransform().SetPosition(bar_->ButtonOf(BoosterType::Healer)->GetTransform().Position());
  Frame();
  EXPECT_FALSE(log_.Sink().Contains("Could not load texture"));
  ShootSized("booster_bar_open");
}

TEST_P(BoosterBarTemplateTest, TheTrainingButtonsMarkBlinksWhileItsBoosterRuns) {
  Varnhold::UI::BoosterBattleButton* training = bar_->ButtonOf(BoosterType::Training);
  ASSERT_TRUE(training != nullptr && training->m_Effect);
  auto* blink = training->m_Effect->GetComponent<Varnhold::UI::BoosterTrainingEffect>();
  ASSERT_TRUE(blink != nullptr && blink->m_Image);
  EXPECT_FALSE(training->m_Effect->ActiveSelf());
  bar_->OpenContainer(nullptr);
  training->SetProcess(0.5F);
  EXPECT_TRUE(training->m_Effect->ActiveSelf());
  bool blinked = false;
  const bool first = blink->m_Image->GetObject().ActiveSelf();
  for (int frame = 0; frame < 10; ++frame) {
    Frame();
    blinked = blinked || blink->m_Image->GetObject().ActiveSelf() != first;
  }
  EXPECT_TRUE(blinked);
  training->SetProcess(0.95F);
  EXPECT_FALSE(training->m_Effect->ActiveSelf()) << "almost run out";
}

INSTANTIATE_TEST_SUITE_P(Screens, BoosterBarTemplateTest, Content::Testing::kScreenSizes, Content::Testing::ScreenSizeName);

}  // namespace
}  // namespace Content::Battle
