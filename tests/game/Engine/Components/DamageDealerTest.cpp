/*
 * Puts each kind of damage dealer on a unit and checks its range, its effect on receivers and the
 * events around a blow. Damage flows from the dealer through the target's receiver into its
 * health, so most results are read as health left out of 100. Other tests listen to the start and
 * stop callbacks, the order of fall and blow, or the arrow's own fate. Arrows get a fixture of
 * their own, because they are entities carrying a dealer rather than soldiers.
 */
#include "Engine/Components/DamageDealer.h"

#include <gtest/gtest.h>

#include "Engine/Components/CastDamageDealer.h"
#include "Engine/Components/HealerDamageDealer.h"
#include "Engine/Components/InstantDamageDealer.h"
#include "Engine/Components/MagicDamageDealer.h"
#include "Engine/Components/MeleeDamageDealer.h"
#include "Engine/Components/RangeDamageDealer.h"
#include "Engine/Entities/Arrow.h"
#include "Engine/Entities/IAnimationFall.h"
#include "game/Engine/UnitFixture.h"

namespace Engine::testing {
namespace {

using Components::SoldierState;
using Entities::EntityType;

class DamageDealerTest : public UnitTest {};

TEST_F(DamageDealerTest, MeleeHoldsAFightAtTheDistanceItBeganAt) {
  Unit attacker = MakeUnit({.name = "Attacker", .side = Entities::FactionType::Ally});
  auto& melee = AddDealer<Components::MeleeDamageDealer>(attacker, 3.0F);
  melee.SetDistanceFromDealer(2.0F);
  // In a fight the distance set above is returned as it is, while preparing gives the range
  // squared: 3 times 3 is 9.
  EXPECT_FLOAT_EQ(melee.GetRangeByState(SoldierState::Fight), 2.0F);
  EXPECT_FLOAT_EQ(melee.GetRangeByState(SoldierState::Prepair), 9.0F);
  // The held 2.0 is compared with a squared distance over x and y. (1, 1) gives 2 and is in; 1.42
  // squared is about 2.016 and is out; (-1, -1, 5) gives 2 because z is not counted; 1.5 squared
  // is 2.25 and is out.
  const std::pair<stage::Vector3, bool> cases[] = {
      {{1, 1, 0}, true}, {{1.42F, 0, 0}, false}, {{-1, -1, 5}, true}, {{0, 1.5F, 0}, false}};
  for (const auto& [position, inRange] : cases) {
    Unit target = MakeUnit({.name = "Target", .position = position});
    EXPECT_EQ(melee.IsStillInRange(*target.receiver, melee.GetRangeByState(SoldierState::Fight)), inRange)
        << position.x << "," << position.y;
  }
  Unit dead = MakeUnit({.name = "Dead"});
  dead.entity->KillMe();
  // Even a range of 100 does not keep a dead target.
  EXPECT_FALSE(melee.IsStillInRange(*dead.receiver, 100.0F));
}

TEST_F(DamageDealerTest, EveryKindButMeleeHoldsAtItsSquaredRange) {
  Unit shooter = MakeUnit({.name = "Shooter", .side = Entities::FactionType::Ally});
  auto& range = AddDealer<Components::RangeDamageDealer>(shooter, 4.0F);
  range.SetDistanceFromDealer(2.0F);
  // 4 squared. The distance of 2 set above has no influence here, unlike for melee.
  EXPECT_FLOAT_EQ(range.GetRangeByState(SoldierState::Fight), 16.0F);
}

TEST_F(DamageDealerTest, MeleeAndMagicHurtEachReceiverAndTheHealerHeals) {
  Unit caster = MakeUnit({.name = "Caster", .side = Entities::FactionType::Ally});
  Unit first = MakeUnit({.name = "First"});
  Unit second = MakeUnit({.name = "Second"});
  AddDealer<Components::MagicDamageDealer>(caster).AddReceivers({first.receiver, second.receiver}, 30.0F);
  Unit fighter = MakeUnit({.name = "Fighter", .side = Entities::FactionType::Ally});
  AddDealer<Components::MeleeDamageDealer>(fighter).AddReceiver(*first.receiver, 10.0F);
  // 100 less 30 from the magic and 10 from the melee blow; the second unit took the magic alone.
  EXPECT_FLOAT_EQ(first.health->Value(), 60.0F);
  EXPECT_FLOAT_EQ(second.health->Value(), 70.0F);
  Unit healer = MakeUnit({.name = "Healer"});
  AddDealer<Components::HealerDamageDealer>(healer).AddReceiver(*first.receiver, 25.0F);
  // The healer adds its amount instead of taking it: 60 and 25 make 85.
  EXPECT_FLOAT_EQ(first.health->Value(), 85.0F);
}

TEST_F(DamageDealerTest, AMatchThatEndsStopsTheFightAndAMeleeContactStartsOne) {
  Unit fighter = MakeUnit({.name = "Fighter", .side = Entities::FactionType::Ally});
  Unit target = MakeUnit({.name = "Target"});
  auto& melee = AddDealer<Components::MeleeDamageDealer>(fighter);
  std::vector<std::string> calls;
  melee.SetOnStartFight([&calls](Entities::Entity& other) { calls.push_back("start " + other.GetObject().Name()); });
  melee.SetOnStopFight([&calls] { calls.push_back("stop"); });
  // The contact by itself reports the fight's start, with the entity that was touched.
  melee.OnCollisionEntered(*target.receiver);
  // Removing with no receiver still reports the stop, which is how a fight ends when there is no
  // particular target to let go of.
  melee.RemoveReceiver(nullptr);
  EXPECT_EQ(calls, (std::vector<std::string>{"start Target", "stop"}));
}

// A soldier that can be knocked down. It notes its health each time it falls, which turns the
// order of fall and blow into a number.
class FallingSword final : public Entities::EntityOf<FallingSword, Soldier>, public Entities::IAnimationFall {
 public:
  static constexpr const char* kTypeName = "Sword";
  void AnimationFall() override { falls.push_back(GetObject().GetComponent<Components::Health>()->Value()); }
  // The health at each fall: the fall comes before the blow.
  std::vector<float> falls;
};

TEST_F(DamageDealerTest, TheCastKnocksASoldierDownBeforeItsBlowLands) {
  Unit ray = MakeUnit({.name = "Ray", .side = Entities::FactionType::Ally});
  auto& cast = AddDealer<Components::CastDamageDealer>(ray);
  Unit soldier = MakeUnit<FallingSword>({.name = "Soldier"});
  // This unit has no fall animation, so the cast has to hurt it without one.
  Unit statue = MakeUnit({.name = "Statue", .type = EntityType::Statue});
  cast.AddReceiver(*soldier.receiver, 40.0F);
  cast.AddReceiver(*statue.receiver, 40.0F);
  // Exactly one fall, seen at the full 100; had the blow landed first, the entry would be 60.
  EXPECT_EQ(dynamic_cast<FallingSword*>(soldier.entity)->falls, (std::vector<float>{100.0F}));
  EXPECT_FLOAT_EQ(soldier.health->Value(), 60.0F);
  EXPECT_FLOAT_EQ(statue.health->Value(), 60.0F);
}

class ArrowTest : public DamageDealerTest {
 protected:
  // Keeps the arrow next to its dealer, since a test hits through the dealer and then asks whether
  // the arrow is still alive.
  struct Shot {
    Entities::Arrow* arrow;
    Components::InstantDamageDealer* dealer;
  };
  // Sets the aim and the fake flag before the arrow joins the world, so it is complete when the
  // world first sees it.
  Shot MakeArrow(EntityType aimedAt, bool fake) {
    auto& arrow = Make<Entities::Arrow>("Arrow", Entities::FactionType::Ally);
    arrow.SetTargetType(aimedAt);
    auto& dealer = arrow.GetObject().AddComponent<Components::InstantDamageDealer>();
    dealer.SetIsFake(fake);
    world_->AddEntity(arrow);
    return {&arrow, &dealer};
  }
  RecordingAudio audio_;
};

TEST_F(ArrowTest, AnArrowHitsOnceAndVanishesButPassesAStatueItWasNotAimedAt) {
  // The target is what the arrow meets and aimedAt what it was shot at; they differ only in the
  // first row. The value is the health left after a blow of 20, so 80 means a hit and 100 none.
  struct Case {
    const char* name;
    EntityType target;
    EntityType aimedAt;
    bool fake;
    float value;
    bool arrowAlive;
  };
  const Case cases[] = {
      {"unit arrow at a statue", EntityType::Statue, EntityType::Sword, false, 100.0F, true},
      {"statue arrow at the statue", EntityType::Statue, EntityType::Statue, false, 80.0F, false},
      {"arrow at a unit", EntityType::Sword, EntityType::Sword, false, 80.0F, false},
      {"fake arrow", EntityType::Sword, EntityType::Sword, true, 100.0F, false},
  };
  for (const Case& c : cases) {
    // Each row must produce exactly one sound, so those of the row before are dropped.
    audio_.played.clear();
    Unit target = MakeUnit({.name = "Target", .type = c.target});
    const Shot shot = MakeArrow(c.aimedAt, c.fake);
    shot.dealer->AddReceiver(*target.receiver, 20.0F);
    EXPECT_FLOAT_EQ(target.health->Value(), c.value) << c.name;
    // A fake arrow vanishes without hurting, while the one that meets a statue by accident neither
    // hurts nor vanishes.
    EXPECT_EQ(shot.arrow->IsAlive(), c.arrowAlive) << c.name;
    // The sound is the same in each row, even where no damage is done.
    EXPECT_EQ(audio_.played, (std::vector<Varnhold::Manager::Audio>{Varnhold::Manager::Audio::HitByArrow})) << c.name;
  }
}

}  // namespace
}  // namespace Engine::testing
