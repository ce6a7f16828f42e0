/*
 * Tests the floating numbers that a blow on a unit brings up. Damage goes through the unit's
 * health, which reaches the pool without the test passing it along; the tests then look for active
 * texts among the pool's children and run frames to watch them drift and return. One pool is
 * current at a time, and damage must work without one.
 */
#include "Engine/UI/DamageTextPool.h"

#include <gtest/gtest.h>

#include "game/Engine/UnitFixture.h"
#include "stage/base/Random.h"

namespace Engine::testing {
namespace {

class DamageTextPoolTest : public UnitTest {
 protected:
  DamageTextPoolTest() {
    stage::Object& prefab = stage::Object::Create("DamageText");
    prefab_ = &prefab.AddComponent<stage::TextMesh>();
    prefab.SetActive(false);
    stage::Object& scene = stage::Object::Create("DamageTextPool");
    pool_ = &scene.AddComponent<UI::DamageTextPool>();
    // The prefab and the amount are set before the first frame, which has zero length so that no
    // time passes.
    pool_->SetPrefab(prefab_);
    pool_->SetAmount(2);
    Frame(0.0);
  }
  std::vector<stage::TextMesh*> Active() const {
    std::vector<stage::TextMesh*> active;
    for (std::size_t i = 0; i < pool_->GetObject().GetTransform().ChildCount(); ++i) {
      auto* text = pool_->GetObject().GetTransform().GetChild(i).GetObject().GetComponent<stage::TextMesh>();
      if (text != nullptr && text->GetObject().ActiveSelf()) active.push_back(text);
    }
    return active;
  }

  stage::TextMesh* prefab_ = nullptr;
  UI::DamageTextPool* pool_ = nullptr;
  // Fixes the shared random draws, so a test's numbers move the same way on each run.
  stage::ScopedRandom random_{11};
};

TEST_F(DamageTextPoolTest, ABlowShowsItsNumberThatDriftsBehindTheFacingRisesAndReturns) {
  Unit ally = MakeUnit({.name = "Ally", .side = Entities::FactionType::Ally, .position = {5, 1, 0}});
  ally.health->TakeDamage(20.7F);
  const auto active = Active();
  ASSERT_EQ(active.size(), 1U);
  stage::TextMesh& text = *active.front();
  // The fraction is cut off, not rounded: 20.7 shows as 20.
  EXPECT_EQ(text.Text(), "20");
  EXPECT_FLOAT_EQ(text.GetTransform().Position().y, 1.5F);
  EXPECT_FLOAT_EQ(text.GetTransform().LocalScale().x, 0.75F);
  // Seventy frames are about 1.17 seconds, enough for the text to finish and go inactive. Its
  // alpha must be back at 1 for the next use, and it has moved from x 5 to 3.
  for (int i = 0; i < 70; ++i) Frame(1.0 / 60.0);
  EXPECT_FALSE(text.GetObject().ActiveSelf());
  EXPECT_FLOAT_EQ(text.Alpha(), 1.0F);
  EXPECT_NEAR(text.GetTransform().Position().x, 3.0F, 1e-3F);
}

TEST_F(DamageTextPoolTest, AnEnemysNumberDriftsTheOtherWayAndAStatuesRisesThreeOrFour) {
  Unit enemy = MakeUnit({.name = "Enemy", .position = {5, 0, 0}});
  enemy.health->TakeDamage(5);
  stage::TextMesh& number = *Active().front();
  for (int i = 0; i < 30; ++i) Frame(1.0 / 60.0);
  EXPECT_GT(number.GetTransform().Position().x, 5.5F);
  // Together with the 30 frames above this makes 70, so the enemy's number is gone before the
  // statue's are looked up.
  for (int i = 0; i < 40; ++i) Frame(1.0 / 60.0);
  Unit statue = MakeUnit({.name = "Statue", .type = Entities::EntityType::Statue, .maxHealth = 1000});
  for (int blow = 0; blow < 8; ++blow) {
    statue.health->TakeDamage(1);
    const float rise = Active().back()->GetTransform().Position().y;
    EXPECT_TRUE(rise == 3.0F || rise == 4.0F) << rise;
    for (int i = 0; i < 70; ++i) Frame(1.0 / 60.0);
  }
}

TEST_F(DamageTextPoolTest, AMoverDecidesTheFacingWhateverTheSide) {
  Unit enemy = MakeUnit({.name = "Enemy", .position = {5, 0, 0}, .withMove = true});
  // A positive body scale gives this enemy the facing of an ally, so its number drifts down to x 3
  // and not upwards.
  enemy.entity->GetObject().GetComponent<Components::HasBody>()->Body()->SetLocalScale({1, 1, 1});
  enemy.health->TakeDamage(5);
  stage::TextMesh& number = *Active().front();
  for (int i = 0; i < 70; ++i) Frame(1.0 / 60.0);
  EXPECT_NEAR(number.GetTransform().Position().x, 3.0F, 1e-3F);
}

TEST_F(DamageTextPoolTest, ThePoolGrowsOnlyWhenAllowed) {
  Unit unit = MakeUnit({.maxHealth = 1000});
  // No frame runs between the blows, so no text returns in time and the third blow needs one more
  // than the amount of 2.
  for (int blow = 0; blow < 3; ++blow) unit.health->TakeDamage(1);
  EXPECT_EQ(Active().size(), 3U);
  for (int i = 0; i < 70; ++i) Frame(1.0 / 60.0);
  pool_->SetGrowOverAmount(false);
  for (int blow = 0; blow < 5; ++blow) unit.health->TakeDamage(1);
  // The text added by growth stays in the pool, so three show. The other two blows show nothing
  // but still hurt: 1000 - 3 - 5 = 992.
  EXPECT_EQ(Active().size(), 3U);
  EXPECT_FLOAT_EQ(unit.health->Value(), 992.0F);
}

TEST_F(DamageTextPoolTest, WithoutAPoolABlowStillLands) {
  pool_->GetObject().Destroy();
  Frame(0.0);
  EXPECT_EQ(UI::DamageTextPool::Instance(), nullptr);
  Unit unit = MakeUnit({});
  unit.health->TakeDamage(30);
  EXPECT_FLOAT_EQ(unit.health->Value(), 70.0F);
}

TEST_F(DamageTextPoolTest, ANewPoolReplacesTheCurrentOne) {
  UI::DamageTextPool& next = stage::Object::Create("Next").AddComponent<UI::DamageTextPool>();
  EXPECT_EQ(UI::DamageTextPool::Instance(), &next);
  // No frame has run since the replacement, so the old pool is only marked for destruction and can
  // still be asked.
  EXPECT_TRUE(pool_->GetObject().DestroyRequested());
}

}  // namespace
}  // namespace Engine::testing
