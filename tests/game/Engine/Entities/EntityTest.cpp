/*
 * Follows a battle unit through death, return, its place relative to the bases, its strike and its
 * contacts with a zone. Death is announced at once, but the unit leaves the world only on the next
 * step, so the tests check before and after stepping. The base tests depend on the side and on
 * which online player is local. The strike runs on real time from the tween manager, and contacts
 * reach a listener that writes them to a journal.
 */
#include "Engine/Entities/Entity.h"

#include <gmock/gmock.h>

#include <initializer_list>

#include "Engine/Collision/ICollisionListener.h"
#include "Engine/Components/CollisionDetector.h"
#include "Engine/Entities/Base.h"
#include "game/Engine/OnlineBattleFixture.h"
#include "game/Engine/WorldFixture.h"
#include "stage/physics/BoxCollider2D.h"
#include "stage/physics/Rigidbody2D.h"

namespace Engine::testing {
namespace {

using ::testing::ElementsAre;
using Entities::EntityType;
using Entities::FactionType;

class EntityTest : public WorldTest {
 protected:
  struct BehindCase {
    FactionType side;
    float x;
    bool behind;
  };
  // A registered unit of each case's side at its x, behind its base or not.
  void ExpectBehind(std::initializer_list<BehindCase> cases) {
    for (const BehindCase& c : cases) {
      // Each case gets a new unit, and it is registered before the question is asked, since an
      // unregistered unit is never behind a base.
      Sword& unit = Make<Sword>("Unit", c.side);
      unit.GetTransform().SetLocalPosition({c.x, 0.0F, 0.0F});
      world_->AddEntity(unit);
      EXPECT_EQ(unit.IsBehindBase(), c.behind) << static_cast<int>(c.side) << " at " << c.x;
    }
  }
};

TEST_F(EntityTest, KillMeKillsOncePerLifeAndTellsEveryListenerOnce) {
  Sword& sword = Make<Sword>("Sword", FactionType::Ally, EntityType::Sword);
  world_->AddEntity(sword);
  std::vector<EntityType> heard;
  sword.onDie.Connect([&](EntityType type) { heard.push_back(type); });
  // The connection is declared first so that its own listener can refer to it. That listener
  // disconnects while the signal is still being sent, which must not disturb the others.
  stage::Connection leaving;
  leaving = sword.onDie.Connect([&](EntityType) { leaving.Disconnect(); });

  EXPECT_TRUE(sword.KillMe());
  // The second call finds the unit dead and returns false without a signal, so one death is heard
  // once.
  EXPECT_FALSE(sword.KillMe());
  EXPECT_FALSE(sword.IsAlive());
  EXPECT_THAT(heard, ElementsAre(EntityType::Sword));
  EXPECT_FALSE(leaving.Connected());
  EXPECT_THAT(world_->Entities(), ElementsAre(&sword)) << "still registered until the pass";
  Steps(1);
  EXPECT_TRUE(world_->Entities().empty()) << "destroyed once";

  EXPECT_FALSE(Make<Sword>("Other").Resurrect()) << "alive already";
  // The unit has already left the world, and it can still be brought back to life.
  EXPECT_TRUE(sword.Resurrect());
  EXPECT_TRUE(sword.IsAlive());
}

TEST_F(EntityTest, BehindTheBaseMeansOneUnitPastItsOwnBaseLine) {
  leftBase_->GetTransform().SetLocalPosition({10.0F, 0.0F, 0.0F});
  rightBase_->GetTransform().SetLocalPosition({20.0F, 0.0F, 0.0F});
  // The line itself counts as behind: 10 - 1 = 9 for the left base and 20 + 1 = 21 for the right.
  // Half a unit is not enough, and a unit without a side has no base to be behind.
  ExpectBehind({{FactionType::Ally, 9.0F, true},
                {FactionType::Ally, 9.5F, false},
                {FactionType::Enemy, 21.0F, true},
                {FactionType::Enemy, 20.5F, false},
                {FactionType::Unknown, 0.0F, false}});
  EXPECT_FALSE(Make<Sword>("Unregistered", FactionType::Ally).IsBehindBase());
}

TEST_F(EntityTest, TheSecondOnlinePlayerHasItsBaseOnTheRightAndTheEnemysOnTheLeft) {
  // The battle object stays alive to the end of the test, so every check below sees the second
  // player's view.
  const OnlineBattle secondPlayer(2);
  // Its own base is still the battle's first, now on the right.
  leftBase_->GetTransform().SetLocalPosition({20.0F, 0.0F, 0.0F});
  rightBase_->GetTransform().SetLocalPosition({10.0F, 0.0F, 0.0F});
  // The directions are swapped: the ally is now behind from 20 + 1 = 21 upwards, and the enemy
  // from 10 - 1 = 9 downwards.
  ExpectBehind({{FactionType::Ally, 21.0F, true},
                {FactionType::Ally, 15.0F, false},
                {FactionType::Enemy, 9.0F, true},
                {FactionType::Enemy, 15.0F, false}});
}

TEST_F(EntityTest, AStrikeComesBackAfterThirtyFiveRealSecondsEvenWhilePaused) {
  Sword& sword = Make<Sword>("Sword");
  sword.SetIsStrike(true);
  sword.ResetStriker();
  sword.ResetStriker();
  EXPECT_FALSE(sword.IsStrike());
  // The first argument, scaled time, is zero as in a pause, while the second is real time. 34.9 s
  // are too few, and 0.2 s more make 35.1 s.
  stage::TweenManager::Main().Update(0.0, 34.9);
  EXPECT_FALSE(sword.IsStrike());
  stage::TweenManager::Main().Update(0.0, 0.2);
  EXPECT_TRUE(sword.IsStrike());
  EXPECT_EQ(stage::TweenManager::Main().ActiveCount(), 0U) << "the second call started no delay";

  // A pooled copy that went back to its pool is never written to by the last use's delay.
  sword.ResetStriker();
  // The use ends while the delay is still running. Forty seconds would have completed it, so a
  // strike that stays off shows that the delay was dropped.
  sword.GetObject().EndUse();
  stage::TweenManager::Main().Update(0.0, 40.0);
  EXPECT_FALSE(sword.IsStrike());
}

// Writes each entry and exit to the journal by object name. It only borrows the journal, which
// must outlive the world that owns this listener.
class AreaLog final : public Collision::ICollisionListener {
 public:
  explicit AreaLog(Journal* journal) : journal_(journal) {}
  void OnCollisionEntered(Entities::Entity& entity, Entities::Entity& other, stage::Vector2,
                          Manager::IEntityManager&) override {
    journal_->push_back(entity.GetObject().Name() + " entered " + other.GetObject().Name());
  }
  void OnCollisionExited(Entities::Entity& entity, Entities::Entity& other, Manager::IEntityManager&) override {
    journal_->push_back(entity.GetObject().Name() + " left " + other.GetObject().Name());
  }

 private:
  Journal* journal_;
};

TEST_F(EntityTest, AUnitWalkingThroughABaseEntersAndLeavesIt) {
  world_->AddListener(std::make_unique<AreaLog>(&journal_));
  auto& base = Make<Entities::Base>("Base", FactionType::Enemy);
  // A zone's collider stands on a body of its own: contacts name the entity of the other's body.
  base.GetObject().AddComponent<stage::Rigidbody2D>(stage::BodyType::Static);
  base.GetObject().AddComponent<stage::BoxCollider2D>(b2Vec2{1.0F, 4.0F}, true);
  base.GetObject().AddComponent<Components::CollisionDetector>();
  Sword& sword = Make<Sword>("Sword", FactionType::Ally);
  sword.GetTransform().SetLocalPosition({-2.0F, 0.0F, 0.0F});
  // At 6 units a second, the 60 steps carry the sword from -2 to about 4, in one side of the base
  // and out of the other.
  sword.GetObject().AddComponent<stage::Rigidbody2D>(stage::BodyType::Kinematic).SetVelocity({6.0F, 0.0F});
  sword.GetObject().AddComponent<stage::BoxCollider2D>(b2Vec2{0.5F, 1.0F}, false);
  sword.GetObject().AddComponent<Components::CollisionDetector>();
  world_->AddEntity(base);
  world_->AddEntity(sword);

  Steps(60);
  EXPECT_THAT(journal_, ::testing::UnorderedElementsAre("Sword entered Base", "Base entered Sword", "Sword left Base",
                                                       "Base left Sword"));
  // The contact is reported from both sides, which gives two entries and two exits. The comparison
  // above ignores their order, so the second item is checked separately, and this count makes that
  // index valid.
  ASSERT_EQ(journal_.size(), 4U);
  EXPECT_NE(journal_[1].find("entered"), std::string::npos) << "both enter before either leaves";
}

}  // namespace
}  // namespace Engine::testing
