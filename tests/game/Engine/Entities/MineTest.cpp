/*
 * Checks a mine's two kinds of bookkeeping: the gold left, which also scales the visible pile, and
 * the ordered list of miners who chose it. Neither test runs a frame, so each change shows as soon
 * as the call returns.
 */
#include "Engine/Entities/Mine.h"

#include <gtest/gtest.h>

#include "game/Engine/WorldFixture.h"
#include "stage/core/Transform.h"

namespace Engine::testing {
namespace {

using Entities::FactionType;
using Entities::Mine;

class MineTest : public WorldTest {};

TEST_F(MineTest, TakingGoldShrinksThePileAndNeverGoesBelowEmpty) {
  // Made without a type being passed in, yet it must report itself as a mine.
  Mine& mine = stage::Object::Create("Mine").AddComponent<Mine>();
  stage::Object& pile = mine.GetObject().AddChild("Gold");
  mine.SetGold(&pile);
  mine.SetMaxGold(200);
  EXPECT_EQ(mine.Type(), Entities::EntityType::Mine);
  mine.TakeGold(50);
  EXPECT_EQ(mine.GetCurrentGold(), 150);
  // The scale is the share of gold left: 150 of 200 gives 0.75.
  EXPECT_FLOAT_EQ(pile.GetTransform().LocalScale().x, 0.75F);
  // Asks for more than the 150 left; the stock stops at zero and the pile shrinks to nothing.
  mine.TakeGold(500);
  EXPECT_TRUE(mine.IsEmptyOfGold());
  EXPECT_FLOAT_EQ(pile.GetTransform().LocalScale().y, 0.0F);
}

TEST_F(MineTest, MinersAreKeptInTheOrderTheyChose) {
  Mine& mine = Make<Mine>("Mine", FactionType::Unknown, Entities::EntityType::Mine);
  mine.SetMaxMiner(2);
  Miner& first = Make<Miner>("First", FactionType::Ally);
  Miner& second = Make<Miner>("Second", FactionType::Ally);
  Miner& enemy = Make<Miner>("Enemy", FactionType::Enemy);
  mine.AddMiner(first);
  EXPECT_FALSE(mine.IsFullOfMiner());
  mine.AddMiner(second);
  EXPECT_TRUE(mine.IsFullOfMiner());
  EXPECT_TRUE(mine.IsTheFirstMiner(first));
  EXPECT_FALSE(mine.IsHadChoiceByAnotherFaction(FactionType::Ally));
  // Removing the front miner moves the next one up, so the order of choosing decides who is first.
  mine.RemoveMiner(first);
  EXPECT_TRUE(mine.IsTheFirstMiner(second));
  EXPECT_FALSE(mine.IsHadChoiceBy(first));
  // The freed place goes to the other side, so the mine now holds one miner of each faction.
  mine.AddMiner(enemy);
  EXPECT_TRUE(mine.IsHadChoiceByAnotherFaction(FactionType::Ally));
  EXPECT_EQ(mine.MinerCount(), 2);
}

}  // namespace
}  // namespace Engine::testing
