/*
 * Tests a health bar that follows its unit's health: its colour by side, when it shows, and how
 * its fill shrinks. Each unit is made without entering the world, gets its bar, and is added
 * afterwards, so the bar is in place when the unit enters.
 */
#include "Engine/UI/HealthBar.h"

#include <gtest/gtest.h>

#include "game/Engine/UnitFixture.h"

namespace Engine::testing {
namespace {

class HealthBarTest : public UnitTest {
 protected:
  // A bar of width 2 on a unit of the given side.
  UI::HealthBar& BarOf(const Unit& unit) {
    stage::Object& object = unit.entity->GetObject().AddChild("HealthBar");
    background_ = &object.AddChild("Background").AddComponent<stage::SpriteRenderer>();
    background_->SetSize(stage::Vector2{2.0F, 0.2F});
    fill_ = &object.AddChild("Fill").AddComponent<stage::SpriteRenderer>();
    fill_->SetSize(stage::Vector2{2.0F, 0.2F});
    UI::HealthBar& bar = object.AddComponent<UI::HealthBar>();
    bar.SetRenderers(background_, fill_);
    // This link is how damage reaches the bar; the tests never set its progress themselves.
    unit.health->SetBar(&bar);
    return bar;
  }
  stage::SpriteRenderer* background_ = nullptr;
  stage::SpriteRenderer* fill_ = nullptr;
};

TEST_F(HealthBarTest, TheFillShrinksFromTheRightAndShowsOnlyAfterAChange) {
  Unit unit = MakeUnit({.side = Entities::FactionType::Ally}, false);
  UI::HealthBar& bar = BarOf(unit);
  world_->AddEntity(*unit.entity);
  EXPECT_FALSE(bar.GetObject().ActiveSelf());
  EXPECT_EQ(fill_->SpritePath(), "Textures/UI/health_bar_green");
  unit.health->TakeDamage(30);
  EXPECT_TRUE(bar.GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(bar.Progress(), 0.7F);
  EXPECT_FLOAT_EQ(fill_->Size()->x, 1.4F);
  EXPECT_FLOAT_EQ(fill_->Size()->y, 0.2F);
  // The sprite is centred, so keeping the left edge at -1 with a width of 1.4 puts the centre at
  // -1 + 0.7 = -0.3.
  EXPECT_FLOAT_EQ(fill_->GetTransform().LocalPosition().x, -0.3F);
  unit.health->TakeDamage(70);
  // The second blow brings health from 70 to 0, and an empty bar is hidden.
  EXPECT_FALSE(bar.GetObject().ActiveSelf());
}

TEST_F(HealthBarTest, AnEnemyBarIsRed) {
  Unit unit = MakeUnit({}, false);
  BarOf(unit);
  world_->AddEntity(*unit.entity);
  EXPECT_EQ(fill_->SpritePath(), "Textures/UI/health_bar_red");
}

}  // namespace
}  // namespace Engine::testing
