/*
 * Hands single contacts to the damage listener and checks who is hurt and whether the projectile
 * survives. The fixture builds projectiles with a chosen dealer and targets whose receiver writes
 * each blow into a list, so an empty list means that no damage arrived. The first entity passed to
 * the listener is the one reporting the contact, and the tests rely on that order.
 */
#include "Engine/Collision/DamageListener.h"

#include <gtest/gtest.h>

#include <vector>

#include "Engine/Components/CastDamageDealer.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/InstantDamageDealer.h"
#include "Engine/Components/Shootable.h"
#include "game/Engine/WorldFixture.h"

namespace Engine::testing {
namespace {

using Entities::FactionType;

class DamageListenerTest : public WorldTest {
 protected:
  // A projectile of `side` whose every blow does 7.
  template <typename Dealer>
  Sword& Projectile(FactionType side) {
    Sword& projectile = Make<Sword>("Projectile", side);
    projectile.GetObject().AddComponent<Dealer>();
    // Equal bounds make the amount certain, so tests can compare with exactly 7.
    projectile.GetObject().AddComponent<Components::Shootable>().Amount = {7.0F, 7.0F};
    world_->AddEntity(projectile);
    return projectile;
  }

  Sword& Target(FactionType side, bool withReceiver = true) {
    Sword& target = Make<Sword>("Target", side);
    if (withReceiver) {
      // The callback captures the fixture, and all targets of a test share the one list of blows.
      target.GetObject().AddComponent<Components::DamageReceiver>().SetOnTakeDamage(
          [this](Entities::Entity&, float amount) { blows_.push_back(amount); });
    }
    world_->AddEntity(target);
    return target;
  }

  Collision::DamageListener listener_;
  std::vector<float> blows_;
};

TEST_F(DamageListenerTest, AnArrowHitsAnEnemyOnItsOwnReportOnly) {
  Sword& arrow = Projectile<Components::InstantDamageDealer>(FactionType::Ally);
  Sword& enemy = Target(FactionType::Enemy);
  // The same contact is reported from both sides. Only the arrow's report may count, or one hit
  // would deal its damage twice.
  listener_.OnCollisionEntered(enemy, arrow, {}, *world_);
  EXPECT_TRUE(blows_.empty()) << "the soldier's report of the contact";
  listener_.OnCollisionEntered(arrow, enemy, {}, *world_);
  EXPECT_EQ(blows_, (std::vector<float>{7.0F}));
  EXPECT_FALSE(arrow.IsAlive()) << "an arrow ends at its hit";
}

TEST_F(DamageListenerTest, ACastHitsTheEnemyToo) {
  Sword& cast = Projectile<Components::CastDamageDealer>(FactionType::Enemy);
  Sword& ally = Target(FactionType::Ally);
  listener_.OnCollisionEntered(cast, ally, {}, *world_);
  EXPECT_EQ(blows_, (std::vector<float>{7.0F}));
  // The count stays at the 1 left by the entry.
  listener_.OnCollisionExited(cast, ally, *world_);
  EXPECT_EQ(blows_.size(), 1U) << "leaving deals nothing";
}

TEST_F(DamageListenerTest, OwnSideAndTargetsWithoutAReceiverAreLeftAlone) {
  Sword& arrow = Projectile<Components::InstantDamageDealer>(FactionType::Ally);
  Sword& friendly = Target(FactionType::Ally);
  Sword& wall = Target(FactionType::Enemy, false);
  // One arrow meets both targets in turn. It has to come through the first contact unspent, and at
  // the end it is still alive, so neither contact used it up.
  listener_.OnCollisionEntered(arrow, friendly, {}, *world_);
  listener_.OnCollisionEntered(arrow, wall, {}, *world_);
  EXPECT_TRUE(blows_.empty());
  EXPECT_TRUE(arrow.IsAlive());
}

}  // namespace
}  // namespace Engine::testing
