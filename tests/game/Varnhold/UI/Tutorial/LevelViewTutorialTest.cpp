/*
 * Checks the battlefield made from the tutorial template: it starts with gold of its own, and its
 * opponent holds back until the lesson releases it. Both tests make the view with Battlefield and
 * then start on it with Build(0).
 */
#include "Varnhold/UI/Tutorial/LevelViewTutorial.h"

#include <gtest/gtest.h>

#include "Engine/Entities/EnemyControl.h"
#include "Engine/Manager/IGoldManager.h"
#include "../Battle/BattleFixture.h"

namespace Varnhold::UI::Testing {
namespace {

using Engine::Entities::EntityType;

class LevelViewTutorialTest : public BattleTest {
 protected:
  LevelViewTutorialTest() { UseUnits({EntityType::Miner, EntityType::Sword}); }
};

TEST_F(LevelViewTutorialTest, TheFirstBattleStartsWithItsOwnGoldWhateverThePlanSays) {
  LevelView& view = Battlefield(Content::kLevelTutorialTemplate);
  ASSERT_NE(dynamic_cast<LevelViewTutorial*>(&view), nullptr);
  Build(0);
  EXPECT_EQ(World().GoldManager()->Golds(), (std::array<int, 2>{5000, 500}));
  // Asserted first because back() on an empty vector is undefined.
  ASSERT_FALSE(golds_.empty());
  EXPECT_EQ(golds_.back(), 5000);
}

TEST_F(LevelViewTutorialTest, TheOpponentWaitsForTheLessonHoweverLongThePlayerTakes) {
  LevelView& view = Battlefield(Content::kLevelTutorialTemplate);
  Build(0);
  ASSERT_NE(view.Opponent(), nullptr);
  // One hour, 3600 s, passes on the clock. Neither that nor a direct Attack() may start the
  // attack; only after EnableEnemyAttack does the same call succeed.
  clock_.Clock().Advance(60 * 60.0);
  view.Opponent()->Attack();
  EXPECT_FALSE(view.IsAttacked());
  view.EnableEnemyAttack();
  view.Opponent()->Attack();
  EXPECT_TRUE(view.IsAttacked());
}

}  // namespace
}  // namespace Varnhold::UI::Testing
