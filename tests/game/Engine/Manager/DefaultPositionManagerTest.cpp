/*
 * Checks where a formation sends its units. The manager works out a place for the soldiers it
 * holds and passes it to MoveToDefensePosition, which the test units store in target. An arrival
 * or a departure can move units that were already placed, so targets are read after the change of
 * interest. Places are offsets from a base point, and the direction of the columns along x depends
 * on the side and, online, on the local player. A tower garrison keeps to a single column.
 */
#include "Engine/Manager/DefaultPositionManager.h"

#include <gtest/gtest.h>

#include "Engine/Components/IChangedToSoldier.h"
#include "Engine/Manager/TowerPositionManager.h"
#include "game/Engine/OnlineBattleFixture.h"
#include "game/Engine/WorldFixture.h"

namespace Engine::testing {
namespace {

using Entities::EntityType;
using Entities::FactionType;

// A unit that remembers where its formation sent it.
class Placed final : public Entities::EntityOf<Placed> {
 public:
  static constexpr const char* kTypeName = "Placed";
  void MoveToDefensePosition(stage::Vector3 position) override { target = position; }
  // Empty until the first order arrives, which lets a test tell a unit that was never placed from
  // one sent to the origin.
  std::optional<stage::Vector3> target;
};
class PlacedSword final : public Entities::EntityOf<PlacedSword, Soldier> {
 public:
  static constexpr const char* kTypeName = "Sword";
  void MoveToDefensePosition(stage::Vector3 position) override { target = position; }
  std::optional<stage::Vector3> target;
};
// Gives a fixed answer to whether a miner has turned soldier, so a test can have both kinds
// without any mining.
class FixedMining final : public stage::ComponentOf<FixedMining>, public Components::IChangedToSoldier {
 public:
  explicit FixedMining(bool soldier) : soldier_(soldier) {}
  [[nodiscard]] bool IsChangedToSoldier() const override { return soldier_; }

 private:
  bool soldier_;
};

// Neither x nor y is zero, so a place computed without adding the base would fail the checks.
constexpr stage::Vector3 kBase{10, 2, 0};

class DefaultPositionManagerTest : public WorldTest {
 protected:
  template <typename T = Placed>
  T& Unit(EntityType type, bool special = false) {
    T& unit = Make<T>("Unit", FactionType::Ally, type);
    unit.SetIsSpecial(special);
    return unit;
  }
  static void ExpectAt(const std::optional<stage::Vector3>& target, float x, float y, const std::string& what) {
    // A failed ASSERT leaves this helper before the empty target is dereferenced, but the calling
    // test carries on, so the text in what is needed to tell which unit failed.
    ASSERT_TRUE(target.has_value()) << what;
    EXPECT_FLOAT_EQ(target->x, x) << what;
    EXPECT_FLOAT_EQ(target->y, y) << what;
    EXPECT_FLOAT_EQ(target->z, 0.0F) << what;
  }
};

TEST_F(DefaultPositionManagerTest, SixSwordsStandInColumnsOfFourTowardTheirOwnBase) {
  struct Case {
    FactionType side;
    float back;
  };
  // A full column of four is centred on the base, from 1.5 down to -1.5. The two swords left over
  // are centred by themselves at 0.5 and -0.5 in the next column.
  const float rowY[] = {1.5F, 0.5F, -0.5F, -1.5F, 0.5F, -0.5F};
  for (const Case& c : {Case{FactionType::Ally, -1.0F}, Case{FactionType::Enemy, 1.0F}}) {
    Manager::DefaultPositionManager formation({.Side = c.side, .PositionBase = kBase});
    std::vector<PlacedSword*> swords;
    for (int i = 0; i < 6; ++i) {
      swords.push_back(&Unit<PlacedSword>(EntityType::Sword));
      formation.AddNewSoldier(*swords.back());
    }
    // Checked after the last arrival, because a column is centred again as it fills.
    for (std::size_t i = 0; i < swords.size(); ++i) {
      // For the ally, sword 4 goes to x 10 - 1 = 9 and y 2 + 0.5 = 2.5; for the enemy the second
      // column is at x 11.
      ExpectAt(swords[i]->target, kBase.x + (i < 4 ? 0.0F : c.back), kBase.y + rowY[i], "sword " + std::to_string(i));
      EXPECT_EQ(swords[i]->IsAtFront(), i < 4) << i;
    }
  }
}

TEST_F(DefaultPositionManagerTest, LaterGroupsStandBehindTheFrontGroupAndMoveUpWhenItEmpties) {
  Manager::DefaultPositionManager formation({.Side = FactionType::Ally, .PositionBase = kBase});
  Placed& giant = Unit(EntityType::Giant);
  Placed& firstMinion = Unit(EntityType::Minion);
  Placed& secondMinion = Unit(EntityType::Minion);
  // The giant comes first and still ends up behind the minions, so the kind of unit decides the
  // column and not the order of arrival.
  formation.AddNewSoldier(giant);
  formation.AddNewSoldier(firstMinion);
  formation.AddNewSoldier(secondMinion);
  ExpectAt(firstMinion.target, 10, 2.5F, "first minion");
  ExpectAt(secondMinion.target, 10, 1.5F, "second minion");
  ExpectAt(giant.target, 9, 2, "giant");
  EXPECT_FALSE(giant.IsAtFront());
  formation.RemoveSoldier(firstMinion);
  // With the last minion gone no empty column is kept, and the giant advances from x 9 to x 10.
  formation.RemoveSoldier(secondMinion);
  ExpectAt(giant.target, 10, 2, "giant moved up");
}

TEST_F(DefaultPositionManagerTest, AMinerTakesAPlaceOnlyOnceItTurnedSoldier) {
  Manager::DefaultPositionManager formation({.Side = FactionType::Ally, .PositionBase = kBase});
  Placed& digging = Unit(EntityType::Miner);
  digging.GetObject().AddComponent<FixedMining>(false);
  Placed& fighting = Unit(EntityType::Miner);
  fighting.GetObject().AddComponent<FixedMining>(true);
  // A miner without the component counts as one that has not turned soldier.
  Placed& plain = Unit(EntityType::Miner);
  Placed& giant = Unit(EntityType::Giant);
  for (Placed* unit : {&digging, &fighting, &plain, &giant}) formation.AddNewSoldier(*unit);
  EXPECT_FALSE(digging.target.has_value());
  EXPECT_FALSE(plain.target.has_value());
  ExpectAt(fighting.target, 10, 2, "fighting miner");
  // The giant is one column behind the fighting miner, so the two miners without a place do not
  // take up room either.
  ExpectAt(giant.target, 9, 2, "giant");
}

TEST_F(DefaultPositionManagerTest, ASpecialUnitStandsTenFurtherTowardNegativeX) {
  for (const FactionType side : {FactionType::Ally, FactionType::Enemy}) {
    Manager::DefaultPositionManager formation({.Side = side, .PositionBase = kBase});
    Placed& special = Unit(EntityType::Archer, true);
    formation.AddNewSoldier(special);
    // The place is x 10 - 10 = 0 for both sides; unlike the columns, this offset is not mirrored
    // for the enemy.
    ExpectAt(special.target, 0, 2, "special");
  }
}

TEST_F(DefaultPositionManagerTest, KindsWithoutAPlaceAreIgnored) {
  Manager::DefaultPositionManager formation({.Side = FactionType::Ally, .PositionBase = kBase});
  Placed& tower = Unit(EntityType::ArcherTower);
  formation.AddNewSoldier(tower);
  // Removing a unit that was never given a place must do no harm.
  formation.RemoveSoldier(tower);
  EXPECT_FALSE(tower.target.has_value());
}

TEST_F(DefaultPositionManagerTest, OnlineTheLocalPlayersSideDecidesTheDirection) {
  struct Case {
    FactionType side;
    int playerId;
    float direction;
  };
  // For player 1 the enemy faces -1 and the ally 1, and for player 2 both are reversed. A unit
  // without a side gets 1 there.
  const Case cases[] = {{FactionType::Enemy, 1, -1},
                        {FactionType::Enemy, 2, 1},
                        {FactionType::Ally, 1, 1},
                        {FactionType::Ally, 2, -1},
                        {FactionType::Unknown, 2, 1}};
  for (const Case& c : cases) {
    // Has to exist before the formation is built, and ends with this turn of the loop, so the
    // check after the loop runs offline.
    OnlineBattle online(c.playerId);
    const Manager::DefaultPositionManager formation({.Side = c.side, .PositionBase = kBase});
    EXPECT_FLOAT_EQ(formation.Direction(), c.direction) << c.playerId;
  }
  EXPECT_FLOAT_EQ(Manager::DefaultPositionManager({.Side = FactionType::Enemy}).Direction(), -1.0F);
}

TEST_F(DefaultPositionManagerTest, AGarrisonOfSevenStandsInOneColumnAtTheTower) {
  Manager::TowerPositionManager garrison(kBase);
  std::vector<Placed*> archers;
  for (int i = 0; i < 7; ++i) {
    archers.push_back(&Unit(EntityType::Archer));
    garrison.AddNewSoldier(*archers.back());
  }
  // The first five fill a row from 2 to -2, and the other two are centred by themselves at 0.5 and
  // -0.5. Both rows share one x, and the half step keeps their units apart.
  const float rowY[] = {2, 1, 0, -1, -2, 0.5F, -0.5F};
  for (std::size_t i = 0; i < archers.size(); ++i) ExpectAt(archers[i]->target, 10, 2 + rowY[i], std::to_string(i));
  EXPECT_TRUE(log_.Sink().Contains("AddNewSoldier"));
  // The others move up one place. The last archer loses its neighbour in the second row, so its
  // offset goes from -0.5 to 0.
  garrison.RemoveSoldier(*archers[0]);
  ExpectAt(archers[6]->target, 10, 2, "sixth of six, alone in its row");
}

}  // namespace
}  // namespace Engine::testing
