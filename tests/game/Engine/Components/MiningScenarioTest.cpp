// Miners on a small battlefield, run by their own tree and their contacts: the Ally base at
// x -10 with its rear area behind it, a mine at x 0, the Enemy base at x 10.
#include <gtest/gtest.h>

#include <numeric>

#include "Engine/Collision/MiningListener.h"
#include "Engine/Components/Mining.h"
#include "Engine/Entities/Base.h"
#include "Engine/Entities/RearArea.h"
#include "game/Engine/MinerFixture.h"

namespace Engine::testing {
namespace {

using Components::MiningState;

class MiningScenarioTest : public MinerTest {
 protected:
  MiningScenarioTest() {
    world_->AddListener(std::make_unique<Collision::MiningListener>());
    centre_->GetTransform().SetLocalPosition({0.0F, 0.0F, 0.0F});
    leftBase_->GetTransform().SetLocalPosition({-10.0F, 0.0F, 0.0F});
    rightBase_->GetTransform().SetLocalPosition({10.0F, 0.0F, 0.0F});
    // The rear area lies 3 units behind the Ally base, so a retreating miner passes -10 on its way
    // to -13. The tests take an x below -11 as past the base.
    Zone<Entities::Base>("AllyBase", FactionType::Ally, -10.0F);
    Zone<Entities::RearArea>("AllyRear", FactionType::Ally, -13.0F);
    Zone<Entities::Base>("EnemyBase", FactionType::Enemy, 10.0F);
    Manager::TowerCallback callback;
    // The names collected here tell a test whether a miner passed its base during a retreat.
    callback.ByPassTheBaseWhenRetreat = [this](Entities::Entity& entity, FactionType) {
      bypassed_.push_back(entity.GetObject().Name());
    };
    world_->SetLevelCallback(callback);
  }

  // Builds a zone of type T for one side. Its place and its touchable box are set before
  // AddEntity, so the world receives it complete.
  template <typename T>
  void Zone(const std::string& name, FactionType side, float x) {
    T& zone = Make<T>(name, side);
    zone.GetTransform().SetLocalPosition({x, 0.0F, 0.0F});
    Touchable(zone, {1.0F, 10.0F});
    world_->AddEntity(zone);
  }

  // Two digs of 5 fill the bag of 10, so a full load takes about one second at the mine. The
  // default start lies between the Ally base at -10 and the mine at 0.
  Entities::Miner& Digger(float x = -8.0F) {
    return MakeMiner({.position = {x, 0.0F, 0.0F}, .bagGolds = 10, .goldsEachDig = 5, .timeForEachDig = 0.5F,
                      .inPlay = true});
  }

  // Adds up the amounts whatever side they went to; a test that cares about the side reads
  // payments_ itself.
  [[nodiscard]] int Paid() const {
    return std::accumulate(payments_.begin(), payments_.end(), 0,
                           [](int sum, const auto& payment) { return sum + payment.second; });
  }

  std::vector<std::string> bypassed_;
};

TEST_F(MiningScenarioTest, MinersDigCarryAndPayGoldIntoTheirSide) {
  Entities::Mine& mine = MakeMine({.x = 0.0F, .gold = 100});
  UseMines();
  Entities::Miner& first = Digger();
  Entities::Miner& second = Digger(-9.0F);
  // Thirty seconds of battle at 60 steps a second, long enough for both miners to make more than
  // one round trip.
  Steps(30 * 60);
  ASSERT_FALSE(payments_.empty()) << ::testing::PrintToString(audio_.played);
  for (const auto& [side, amount] : payments_) {
    EXPECT_EQ(side, FactionType::Ally);
    EXPECT_EQ(amount, 10) << "a full bag each time";
  }
  EXPECT_GE(payments_.size(), 4U) << "both miners went back and forth";
  // Gold is neither lost nor made on the way: what left the mine was either paid or is still in
  // one of the two bags. With 40 paid and 5 in one bag, the mine would hold 55.
  EXPECT_EQ(mine.GetCurrentGold(), 100 - Paid() - MiningOf(first).CurrentGolds() - MiningOf(second).CurrentGolds());
  EXPECT_NE(std::find(audio_.played.begin(), audio_.played.end(), Varnhold::Manager::Audio::DropGold),
            audio_.played.end());
}

TEST_F(MiningScenarioTest, AMineRunsDryAndItsLastMinerPaysWhatWasLeft) {
  Entities::Mine& mine = MakeMine({.x = 0.0F, .gold = 15});
  UseMines();
  Entities::Miner& miner = Digger();
  Steps(40 * 60);
  EXPECT_TRUE(mine.IsEmptyOfGold());
  // The first trip takes 5 + 5 and leaves 5 in the mine. The second trip empties it with one dig,
  // and the half-full bag is still paid in.
  EXPECT_EQ(payments_, (std::vector<std::pair<FactionType, int>>{{FactionType::Ally, 10}, {FactionType::Ally, 5}}));
  EXPECT_EQ(mine.MinerCount(), 0);
  EXPECT_EQ(MiningOf(miner).MyMine(), nullptr) << "no mine left to work";
  EXPECT_TRUE(miner.IsAlive());
}

TEST_F(MiningScenarioTest, OnRetreatAMinerGoesBehindItsBaseAndWorksAgainAfterwards) {
  Entities::Mine& mine = MakeMine({.x = 0.0F, .gold = 100});
  UseMines();
  Entities::Miner& miner = Digger();
  Components::Mining& mining = MiningOf(miner);
  // Stops at the first step on which the miner digs, so the next steps are counted from the start
  // of the work. The limit of 600 steps keeps a miner that doesn't arrive from hanging the test;
  // the assertion below then reports it.
  for (int step = 0; step < 10 * 60 && mining.State() != MiningState::Digging; ++step) Steps(1);
  ASSERT_EQ(mining.State(), MiningState::Digging) << "at the mine";
  // Forty steps are two thirds of a second: enough for one dig at 0.5 s but not for the second at
  // 1 s. The retreat therefore catches the miner with a part-filled bag.
  Steps(40);
  ASSERT_GT(mining.CurrentGolds(), 0) << "with gold in the bag";
  allyControl_->SetCommand(Manager::ControlCommand::Retreat);
  Steps(15 * 60);
  EXPECT_EQ(mining.State(), MiningState::Retreat);
  EXPECT_LT(miner.GetTransform().LocalPosition().x, -11.0F) << "past its base";
  EXPECT_FALSE(miner.GetObject().GetComponent<Components::Move>()->CheckIsMoving()) << "and stopped in the rear";
  EXPECT_TRUE(miner.GetObject().GetComponent<Components::FactionComponent>()->InRearArea());
  EXPECT_FALSE(bypassed_.empty());
  EXPECT_FALSE(mine.IsHadChoiceBy(miner)) << "its mine is free for others";
  EXPECT_EQ(mining.CurrentGolds(), 0) << "what it carried was paid in at the base";

  allyControl_->SetCommand(Manager::ControlCommand::Defense);
  // Read after the retreat, so the gold paid in at the base on the way back is already in it and
  // only fresh work can raise the sum.
  const int paidBefore = Paid();
  Steps(30 * 60);
  EXPECT_GT(Paid(), paidBefore) << "back at work";
}

TEST_F(MiningScenarioTest, AMinerHitWithNoMineToGoToFightsBackUntilNobodyIsNear) {
  UseMines();
  Entities::Miner& miner = Digger();
  Components::Mining& mining = MiningOf(miner);
  Unit raider = MakeUnit({.name = "Raider", .side = FactionType::Enemy, .position = {-7.5F, 0.0F, 0.0F}});
  Steps(10);
  // The raider is passed as the source of the blow. With no mine to go to, the miner is angry as
  // soon as the call returns, before another step runs.
  miner.GetObject().GetComponent<Components::DamageReceiver>()->TakeDamage(raider.entity, 1.0F);
  ASSERT_TRUE(mining.GetIsRage());
  // Frames play the blows' animations; steps run the battle.
  for (int step = 0; step < 3 * 60; ++step) {
    Frame(kStep);
    Steps(1);
  }
  EXPECT_TRUE(mining.IsFight());
  EXPECT_LT(raider.health->GetCurrentHealth(), 100.0F) << "the miner's blows landed";

  // Moves the raider from beside the miner to the far side of the field instead of killing it, so
  // the calm that follows comes from distance and not from a death.
  raider.entity->GetTransform().SetLocalPosition({5.0F, 0.0F, 0.0F});
  for (int step = 0; step < 3 * 60; ++step) {
    Frame(kStep);
    Steps(1);
  }
  EXPECT_FALSE(mining.IsFight());
  EXPECT_FALSE(mining.GetIsRage()) << "calm again with nobody in reach";
}

TEST_F(MiningScenarioTest, AMinerChangedIntoASoldierHoldsItsPlaceAndAdvancesOnAttack) {
  UseBehaviorConfig(R"({"miner_attack": 1, "miner_change_soldier": 1})");
  UseMines();
  Entities::Miner& miner = Digger();
  Steps(2);
  // Two steps are enough for the miner's own tree to find that there is no mine and change it; the
  // switches set above allow the change.
  ASSERT_TRUE(MiningOf(miner).GetIsChangedToSoldier()) << "no mine to work";
  miner.MoveToDefensePosition({-4.0F, 0.0F, 0.0F});
  Steps(8 * 60);
  EXPECT_NEAR(miner.GetTransform().LocalPosition().x, -4.0F, 0.2F) << "at its place in the formation";
  EXPECT_TRUE(MiningOf(miner).IsDefense());

  // The order alone sends the changed miner from its place at -4 towards the enemy; two seconds
  // must carry it past -2.
  allyControl_->SetCommand(Manager::ControlCommand::Attack);
  Steps(2 * 60);
  EXPECT_GT(miner.GetTransform().LocalPosition().x, -2.0F) << "marching on the enemy";
  EXPECT_EQ(MiningOf(miner).FightState(), Components::FightingState::Attack);

  allyControl_->SetCommand(Manager::ControlCommand::Retreat);
  // The changed miner obeys the retreat like a working one, and the retreat doesn't turn it back
  // into a miner.
  Steps(15 * 60);
  EXPECT_LT(miner.GetTransform().LocalPosition().x, -11.0F) << "back behind its base";
  EXPECT_TRUE(MiningOf(miner).GetIsChangedToSoldier()) << "for good";
}

}  // namespace
}  // namespace Engine::testing
