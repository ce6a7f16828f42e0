/*
 * Strikes miners through their damage receiver and checks the anger, the loss of health and the
 * release of the mine on death. Anger depends on the miner's own mine, its mining state and the
 * army's order at the moment of the hit. The last test follows a gold text from its creation
 * beside the miner, through its rise and fade, to its removal.
 */
#include "Engine/Entities/Miner.h"

#include <gtest/gtest.h>

#include "Engine/UI/FloatingGoldText.h"
#include "game/Engine/MinerFixture.h"
#include "stage/render/TextMesh.h"

namespace Engine::testing {
namespace {

using Components::MiningState;

class MinerEntityTest : public MinerTest {
 protected:
  void Hit(Entities::Miner& miner, float amount = 1.0F) {
    miner.GetObject().GetComponent<Components::DamageReceiver>()->TakeDamage(&enemy_, amount);
  }

  // Plays whole frames at 60 a second, so 1.0 gives 60 of them.
  void Seconds(double seconds) {
    for (int frame = 0; frame < static_cast<int>(seconds * 60.0); ++frame) Frame(1.0 / 60.0);
  }

  // The base fixture is built before its derived members, so world_ is ready when this initialiser
  // makes the dealer that Hit uses.
  Sword& enemy_ = [this]() -> Sword& {
    Sword& sword = Make<Sword>("Enemy", FactionType::Enemy);
    world_->AddEntity(sword);
    return sword;
  }();
};

TEST_F(MinerEntityTest, AMinerHitWithNoMineToGoToGetsAngry) {
  struct Case {
    const char* name;
    bool withMine;
    bool retreating;
    Manager::ControlCommand command;
    bool angry;
  };
  // Each of the last three rows changes one condition of the idle row, and each change alone is
  // enough to keep the miner calm.
  const Case cases[] = {
      {"idle", false, false, Manager::ControlCommand::Defense, true},
      {"working", true, false, Manager::ControlCommand::Defense, false},
      {"retreating", false, true, Manager::ControlCommand::Defense, false},
      {"ordered back", false, false, Manager::ControlCommand::Retreat, false},
  };
  for (const Case& c : cases) {
    allyControl_->SetCommand(c.command);
    // A mine stands in the world in every case; the idle miner still gets angry because none is
    // assigned to it.
    Entities::Mine& mine = MakeMine({.x = 3.0F});
    Entities::Miner& miner = MakeMiner({.name = c.name});
    Components::Mining& mining = MiningOf(miner);
    if (c.withMine) mining.SetMyMine(&mine);
    if (c.retreating) mining.SetState(MiningState::Retreat);
    Hit(miner, 5.0F);
    EXPECT_EQ(mining.GetIsRage(), c.angry) << c.name;
    // The hit costs 5 of 50 health whether or not the miner gets angry.
    EXPECT_EQ(miner.GetObject().GetComponent<Components::Health>()->GetCurrentHealth(), 45.0F) << c.name;
  }
}

TEST_F(MinerEntityTest, ADeadMinerHasLeftItsMine) {
  Entities::Mine& mine = MakeMine({.x = 3.0F});
  Entities::Miner& miner = MakeMiner({});
  MiningOf(miner).SetMyMine(&mine);
  Hit(miner, 50.0F);
  EXPECT_FALSE(miner.IsAlive());
  // Death has to clear both ends of the link: the mine's list and the miner's pointer.
  EXPECT_EQ(mine.MinerCount(), 0);
  EXPECT_EQ(MiningOf(miner).MyMine(), nullptr);
}

TEST_F(MinerEntityTest, PaidGoldRisesAsPlusTextAndIsGoneAfterTwoSeconds) {
  stage::Object& field = stage::Object::Create("Field");
  stage::Object& prefab = stage::Object::Create("GoldText");
  auto& text = prefab.AddComponent<stage::TextMesh>();
  // The prefab is inactive, so the text made from it has to be switched on to be seen.
  prefab.SetActive(false);
  Entities::Miner& miner = MakeMiner({.position = {2.0F, 0.5F, 0.0F}});
  // The text is added beside the miner under the same parent, so the field's child count tells
  // whether one exists: 1 for the miner alone, 2 with a text.
  miner.GetTransform().SetParent(&field.GetTransform());
  miner.SetAddGoldText(&text);
  miner.ShowGoldSpawn(0);
  EXPECT_EQ(field.GetTransform().ChildCount(), 1U) << "nothing shown for no gold";
  miner.ShowGoldSpawn(12);
  ASSERT_EQ(field.GetTransform().ChildCount(), 2U);
  auto& shown = *field.GetTransform().GetChild(1).GetObject().GetComponent<stage::TextMesh>();
  EXPECT_EQ(shown.Text(), "+12");
  EXPECT_EQ(shown.SortingOrder(), UI::FloatingGoldText::kSortingOrder);
  // The text starts one unit above the miner: 0.5 + 1.0.
  EXPECT_FLOAT_EQ(shown.GetTransform().LocalPosition().y, 1.5F);
  EXPECT_TRUE(shown.GetObject().ActiveSelf());
  Seconds(1.0);
  EXPECT_LT(shown.Alpha(), 1.0F);
  EXPECT_GT(shown.Alpha(), 0.0F) << "half-way through its fade";
  EXPECT_GT(shown.GetTransform().LocalPosition().y, 1.5F);
  // Brings the total to 2.1 seconds, just past the text's life. By now shown refers to a removed
  // object, so the parent's child count is checked instead.
  Seconds(1.1);
  EXPECT_EQ(field.GetTransform().ChildCount(), 1U);
}

}  // namespace
}  // namespace Engine::testing
