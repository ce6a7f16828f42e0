/*
 * Checks which mine the manager offers a miner: the nearest one of the miner's side that still has
 * gold and a free place, or null if there is none. The tests add their mines to the world first,
 * then build the manager on that world, and then call GetAvailableMine with a miner at a chosen x.
 */
#include "Engine/Manager/DefaultMineManager.h"

#include <gtest/gtest.h>

#include "Engine/Entities/Mine.h"
#include "game/Engine/WorldFixture.h"
#include "stage/core/Transform.h"

namespace Engine::testing {
namespace {

using Entities::FactionType;
using Entities::Mine;

class DefaultMineManagerTest : public WorldTest {
 protected:
  Mine& MakeMine(float x, bool ally, int gold = 100, int maxMiner = 2) {
    // The mine's faction stays Unknown; SetIsFromAlly is what ties it to a side.
    Mine& mine = Make<Mine>("Mine", FactionType::Unknown, Entities::EntityType::Mine);
    mine.SetIsFromAlly(ally);
    mine.SetMaxGold(gold);
    mine.SetMaxMiner(maxMiner);
    mine.GetTransform().SetLocalPosition({x, 0, 0});
    world_->AddEntity(mine);
    return mine;
  }
  Miner& MakeMiner(float x, FactionType side) {
    Miner& miner = Make<Miner>("Miner", side);
    miner.GetTransform().SetLocalPosition({x, 0, 0});
    return miner;
  }
};

TEST_F(DefaultMineManagerTest, TheNearestMineOfTheMinersSideWithGoldAndRoom) {
  Mine& allyNear = MakeMine(2, true);
  Mine& allyFar = MakeMine(8, true);
  Mine& enemy = MakeMine(3, false);
  Manager::DefaultMineManager mines(*world_);
  Miner& allyMiner = MakeMiner(3, FactionType::Ally);
  EXPECT_EQ(mines.GetAvailableMine(allyMiner), &allyNear);
  EXPECT_EQ(mines.GetAvailableMine(MakeMiner(3, FactionType::Enemy)), &enemy);
  allyNear.AddMiner(MakeMiner(0, FactionType::Ally));
  // The second miner fills the default limit of two, so the search has to move on to the mine at x
  // 8.
  allyNear.AddMiner(MakeMiner(0, FactionType::Ally));
  EXPECT_EQ(mines.GetAvailableMine(allyMiner), &allyFar);
  // Takes the whole default stock of 100. With the near mine full and this one empty, the ally has
  // nothing left, and the enemy's mine is not offered instead.
  allyFar.TakeGold(100);
  EXPECT_EQ(mines.GetAvailableMine(allyMiner), nullptr);
}

TEST_F(DefaultMineManagerTest, MinesLessThanAUnitApartStillGiveTheNearer) {
  // The distances are 0.9 and 0.2. Cut to whole numbers both would be 0, so the comparison has to
  // keep the fractions.
  MakeMine(3.9F, true);
  Mine& nearer = MakeMine(3.2F, true);
  Manager::DefaultMineManager mines(*world_);
  EXPECT_EQ(mines.GetAvailableMine(MakeMiner(3.0F, FactionType::Ally)), &nearer);
}

TEST_F(DefaultMineManagerTest, ATieGoesToTheFirstByX) {
  // Both mines are 2 away from the miner at x 4. The right one is made first, so the order of
  // creation cannot explain the result.
  MakeMine(6, true);
  Mine& left = MakeMine(2, true);
  Manager::DefaultMineManager mines(*world_);
  EXPECT_EQ(mines.GetAvailableMine(MakeMiner(4, FactionType::Ally)), &left);
}

TEST_F(DefaultMineManagerTest, ManyMinesCloseTogetherSortWithoutFault) {
  std::vector<Mine*> made;
  // 37 and 64 share no factor, so i * 37 % 64 takes each value from 0 to 63 once: the mines stand
  // 0.3 apart but are made in mixed order, starting with 0, 11.1 and 3.
  for (int i = 0; i < 64; ++i) made.push_back(&MakeMine(static_cast<float>((i * 37) % 64) * 0.3F, true));
  Manager::DefaultMineManager mines(*world_);
  EXPECT_EQ(mines.GetAvailableMine(MakeMiner(-5, FactionType::Ally))->GetTransform().LocalPosition().x, 0.0F);
}

TEST_F(DefaultMineManagerTest, AMineFartherThanTheLimitIsNeverChosen) {
  // The sole mine has gold and room, so distance is the one reason left for the null.
  MakeMine(100000, true);
  Manager::DefaultMineManager mines(*world_);
  EXPECT_EQ(mines.GetAvailableMine(MakeMiner(0, FactionType::Ally)), nullptr);
}

}  // namespace
}  // namespace Engine::testing
