/*
 * Checks the automatic purchase of allied units, one OnProcess pass at a time. A fake level
 * supplies the unit counts of both sides and records what is bought or refused, and an unlock
 * table decides which slots take part. A pass compares the two armies kind by kind and buys where
 * the player is behind. Buying does not change the counts, so each expected list follows from one
 * fixed set of numbers.
 */
#include "Varnhold/UI/Battle/AutoCreator.h"

#include <gmock/gmock.h>

#include <map>
#include <string>
#include <vector>

#include "game/Engine/NullLevelManager.h"
#include "game/Varnhold/EngineFixture.h"
#include "stage/core/Object.h"

namespace Varnhold::UI {
namespace {

using Engine::Entities::EntityType;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// The level at which each slot opens, indexed by slot, with the miner at 0 and the sword at 1. A
// level equal to the entry is enough: level 3 opens slot 2, while level 8 opens slot 4 (7) but not
// slot 5 (9).
constexpr AutoCreator::UnlockLevels kUnlock{0, 0, 3, 5, 7, 9};

// Units on the field by kind for each side, and a purse of purchases: each buy is recorded, and
// refused once the purse is empty. Bought units only wait in a queue, so the counts stay.
class FieldLevel final : public Engine::testing::NullLevelManager {
 public:
  // Above the highest entry of kUnlock, so all slots are open unless a test lowers it.
  int level = 30;
  std::map<EntityType, int> ally;
  std::map<EntityType, int> enemy;
  int purchasesAffordable = 100;
  std::vector<EntityType> bought;
  std::vector<EntityType> refused;

  [[nodiscard]] int CurrentLevel() const override { return level; }
  [[nodiscard]] int GetAllyTypeCount(EntityType type) const override { return Count(ally, type); }
  [[nodiscard]] int GetEnemyTypeCount(EntityType type) const override { return Count(enemy, type); }
  bool CreateNewAlly(EntityType type) override {
    if (purchasesAffordable <= 0) {
      refused.push_back(type);
      return false;
    }
    --purchasesAffordable;
    bought.push_back(type);
    return true;
  }

 private:
  // A kind missing from the map counts as zero, so a test lists only the units that matter to it.
  static int Count(const std::map<EntityType, int>& side, EntityType type) {
    const auto found = side.find(type);
    return found == side.end() ? 0 : found->second;
  }
};

class AutoCreatorTest : public Varnhold::Testing::EngineTest {
 protected:
  // Makes a new creator on each call, switched off after Init. The field is shared by all of them,
  // and outline points to the newest one's.
  AutoCreator& Make() {
    stage::Object& object = stage::Object::Create("Auto");
    outline = &object.AddComponent<stage::Outline>();
    AutoCreator& creator = object.AddComponent<AutoCreator>();
    creator.outlineImage.emplace_back(outline);
    creator.Init(field, kUnlock);
    return creator;
  }

  FieldLevel field;
  stage::Outline* outline = nullptr;
};

// The miner's entry in kUnlock is 0, yet slot 0 is absent from each list: miners are bought by a
// rule of their own.
TEST_F(AutoCreatorTest, TheLevelUnlocksTheSlotsFromSwordOnAndNeverTheMiner) {
  struct Case {
    int level;
    std::vector<int> slots;
  };
  for (const Case& c : {Case{0, {1}}, Case{3, {1, 2}}, Case{8, {1, 2, 3, 4}}, Case{25, {1, 2, 3, 4, 5}}}) {
    field.level = c.level;
    EXPECT_THAT(Make().Soldiers(), ElementsAreArray(c.slots)) << "level " << c.level;
  }
}

TEST_F(AutoCreatorTest, OnlyTheToggleTurnsItOnAndTheOutlinesFollow) {
  AutoCreator& creator = Make();
  field.enemy = {{EntityType::Sword, 3}};
  // The enemy is three swords ahead, so a creator that was on would buy here; the empty list is
  // due to the switch alone.
  creator.OnProcess();
  EXPECT_TRUE(field.bought.empty()) << "off after Init";
  EXPECT_FALSE(outline->Enabled());
  creator.SetEnable(true);
  EXPECT_TRUE(outline->Enabled());
  creator.SetEnable(false);
  EXPECT_FALSE(outline->Enabled());
}

// With fewer than two miners a pass buys one miner and stops. Otherwise it walks the slots from 5
// down to 1 and after each one adds a miner if the enemy has more. With miners 2 against 4, that
// gives the giant, four miners over slots 5 to 2, then the sword and a fifth miner. A gap of two
// swords still buys only one per pass.
TEST_F(AutoCreatorTest, EachPassBuysByTheTable) {
  using Side = std::map<EntityType, int>;
  struct Case {
    std::string what;
    Side ally;
    Side enemy;
    int affordable;
    std::vector<EntityType> bought;
    std::vector<EntityType> refused{};
  };
  const std::vector<Case> cases{
      {"no miners: one miner and nothing else", {}, {{EntityType::Sword, 3}, {EntityType::Miner, 5}}, 100,
       {EntityType::Miner}},
      {"one miner: still only a miner", {{EntityType::Miner, 1}}, {{EntityType::Giant, 2}}, 100, {EntityType::Miner}},
      {"a sword short: one sword", {{EntityType::Miner, 2}, {EntityType::Sword, 1}},
       {{EntityType::Miner, 2}, {EntityType::Sword, 3}}, 100, {EntityType::Sword}},
      {"highest slot first, a miner behind the enemy's after each slot",
       {{EntityType::Miner, 2}},
       {{EntityType::Miner, 4}, {EntityType::Sword, 1}, {EntityType::Giant, 1}},
       100,
       {EntityType::Giant, EntityType::Miner, EntityType::Miner, EntityType::Miner, EntityType::Miner,
        EntityType::Sword, EntityType::Miner}},
      {"a refused giant stops the walk", {{EntityType::Miner, 2}},
       {{EntityType::Miner, 4}, {EntityType::Sword, 1}, {EntityType::Giant, 1}}, 0, {}, {EntityType::Giant}},
      {"even armies: nothing", {{EntityType::Miner, 3}, {EntityType::Archer, 2}},
       {{EntityType::Miner, 3}, {EntityType::Archer, 2}}, 100, {}},
  };
  for (const Case& c : cases) {
    field.ally = c.ally;
    field.enemy = c.enemy;
    field.purchasesAffordable = c.affordable;
    field.bought.clear();
    field.refused.clear();
    AutoCreator& creator = Make();
    creator.SetEnable(true);
    creator.OnProcess();
    EXPECT_THAT(field.bought, ElementsAreArray(c.bought)) << c.what;
    EXPECT_THAT(field.refused, ElementsAreArray(c.refused)) << c.what;
    // Holds for each row, so neither a purchase nor a refusal leaves the creator blocked for the
    // next pass.
    EXPECT_TRUE(creator.IsReadyToCreateNewEntity()) << c.what;
  }
}

// The field stays at one sword against three, so each of the four passes asks for one more. The
// purse covers two: the first two passes buy, the last two are refused.
TEST_F(AutoCreatorTest, UnitsStillInTrainingAreNotCountedSoEveryFrameBuysAgainUntilRefused) {
  field.ally = {{EntityType::Miner, 2}, {EntityType::Sword, 1}};
  field.enemy = {{EntityType::Miner, 2}, {EntityType::Sword, 3}};
  field.purchasesAffordable = 2;
  AutoCreator& creator = Make();
  creator.SetEnable(true);
  for (int frame = 0; frame < 4; ++frame) creator.OnProcess();
  EXPECT_THAT(field.bought, ElementsAre(EntityType::Sword, EntityType::Sword));
  EXPECT_THAT(field.refused, ElementsAre(EntityType::Sword, EntityType::Sword));
}

}  // namespace
}  // namespace Varnhold::UI
