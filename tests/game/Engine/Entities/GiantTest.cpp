/*
 * Lands a giant's first blow on units at set distances and checks the damage, the throw and the
 * hit sound. The distance picks the blow, read back afterwards as the giant's current range, and a
 * close target is also thrown into the Beaten state. The journal collects what the blows did, so
 * it has to be emptied between cases. A developer attack plays through the same animation and
 * range but leaves journal and health untouched.
 */
#include "Engine/Entities/Giant.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/Engine/HeavyBlowFixture.h"
#include "game/Engine/UnitFixture.h"

namespace Engine::testing {
namespace {

using Components::SoldierState;
using Entities::EntityType;
using Entities::FactionType;

// The first two cases share radius 1.0 and differ in the throw: a target at 0.5 is thrown, one at
// 1.5 is hurt but stays on its feet. At 2.8 the wide blow takes over.
TEST_F(HeavyBlowTest, TheGiantsClosestBlowThrowsAfterTheDamageAndTheNextOnesFell) {
  struct Case {
    float targetX;
    float radius;
    bool thrown;
  };
  for (const Case c :
       {Case{0.5F, 1.0F, true}, Case{1.5F, 1.0F, false}, Case{2.8F, Entities::Giant::kWideRadius, false}}) {
    // One fixture serves all three cases; without this the second would find two "hurt" entries.
    journal_.clear();
    Entities::Giant& giant = MakeHeavy<Entities::Giant>(EntityType::Giant);
    SoldierUnit target = MakeTarget(c.targetX);
    FirstBlow(giant, target);
    EXPECT_EQ(giant.CurrentRange(), c.radius) << c.targetX;
    EXPECT_EQ(journal_, std::vector<std::string>{"hurt"}) << c.targetX;
    // Each blow takes 30 from a health of 1000, whichever radius was used.
    EXPECT_FLOAT_EQ(target.health->GetCurrentHealth(), 970.0F);
    EXPECT_EQ(target.State() == SoldierState::Beaten, c.thrown) << c.targetX;
    if (c.thrown) {
      // The throw moves the target over several frames, so its position counts once it has left
      // Beaten. Starting at 0.5, it must land beyond 2.5.
      ASSERT_TRUE(PlayUntil([&] { return target.State() != SoldierState::Beaten; }));
      EXPECT_GT(target.X(), c.targetX + 2.0F) << "knocked back away from the giant";
    }
    // Both units go, and a frame passes, before the next case sets up its own pair.
    giant.GetObject().Destroy();
    target.soldier->GetObject().Destroy();
    Frame(kStep);
  }
}

TEST_F(HeavyBlowTest, TheGiantsDeveloperAttackShowsItsBlowAndHurtsNobody) {
  SoldierUnit target = MakeTarget(0.5F);
  Entities::Giant& giant = MakeHeavy<Entities::Giant>(EntityType::Giant);
  // At 0.5 the distance would pick the radius of 1.0; the wide radius found below shows that the
  // request overrides that choice.
  giant.ShowAttack(Components::ActionAnimation::Attack2);
  EXPECT_EQ(giant.skeletonAnimation()->CurrentAnimation(), Components::ActionAnimation::Attack2)
      << "the attack asked for, not one chosen by distance";
  Play(60);
  EXPECT_EQ(giant.CurrentRange(), Entities::Giant::kWideRadius) << "its effect came at the blow";
  EXPECT_NE(giant.skeletonAnimation()->CurrentAnimation(), Components::ActionAnimation::Attack2) << "and it ended";
  EXPECT_TRUE(journal_.empty());
  EXPECT_FLOAT_EQ(target.health->GetCurrentHealth(), 1000.0F);
}

TEST_F(HeavyBlowTest, OnlySoldiersAreThrownWhileStatuesSoundTheHitAndMinersJustTakeIt) {
  RecordingAudio audio;
  Entities::Giant& giant = MakeHeavy<Entities::Giant>(EntityType::Giant);
  SoldierUnit target = MakeTarget(0.5F);
  std::vector<Components::Health*> others;
  for (const auto& [x, receiver] :
       {std::pair{0.2F, Components::ReceiverType::Other}, std::pair{1.0F, Components::ReceiverType::Statue}}) {
    Miner& other = Make<Miner>("Other", FactionType::Enemy, EntityType::Miner);
    other.GetTransform().SetLocalPosition({x, 0.0F, 0.0F});
    auto& faction = *other.GetObject().GetComponent<Components::FactionComponent>();
    auto& health = other.GetObject().AddComponent<Components::Health>();
    health.SetMaxHealth(100.0F);
    auto& hurt = other.GetObject().AddComponent<Components::DamageReceiver>();
    // Damage goes straight to this miner's health, so a blow of 30 leaves 70 of 100.
    hurt.SetOnTakeDamage([&health](Entities::Entity& /*dealer*/, float amount) { health.TakeDamage(amount); });
    faction.SetReceiver(receiver);
    faction.SetHealth(&health);
    faction.SetDamageReceiver(&hurt);
    world_->AddEntity(other);
    others.push_back(&health);
  }
  FirstBlow(giant, target);
  EXPECT_EQ(target.State(), SoldierState::Beaten);
  for (const Components::Health* health : others) EXPECT_FLOAT_EQ(health->GetCurrentHealth(), 70.0F);
  // Three units are struck but one has the Statue receiver, so the sound must be heard once.
  EXPECT_EQ(std::count(audio.played.begin(), audio.played.end(), Varnhold::Manager::Audio::HitStatueByGiant), 1);
}

}  // namespace
}  // namespace Engine::testing
