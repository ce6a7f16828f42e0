/*
 * Checks how a provider turns a template object and a creator record into a unit in a world.
 * CreateInstance copies the template, then the record's numbers and the provider's kind are spread
 * over the copy's components. SetDefaultConfig does the writing for an entity that already exists,
 * so it needs no template. When a unit cannot be made, the result is nullptr, which callers must
 * check.
 */
#include <gtest/gtest.h>

#include "Engine/Components/MeleeDamageDealer.h"
#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/FactionComponent.h"
#include "Engine/Components/Health.h"
#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Strategy/Provider/EntityCreator.h"
#include "Engine/Strategy/Provider/EntityProvider.h"
#include "Engine/Strategy/Provider/PoolableProvider.h"
#include "game/Engine/WorldFixture.h"

namespace Engine::Strategy::Provider {
namespace {

using Components::ReceiverType;
using Entities::EntityType;
using Entities::FactionType;

class ProviderTest : public testing::WorldTest {
 protected:
  // The template needs these components because the record is written into those found on the
  // copy. They keep their default values here, so the numbers checked later must come from the
  // record.
  ProviderTest() {
    prefab_ = &stage::Object::Create("SpearTemplate");
    prefab_->AddComponent<Entities::Entity>();
    prefab_->AddComponent<Components::Updater>();
    prefab_->AddComponent<Components::FactionComponent>();
    prefab_->AddComponent<Components::Move>();
    prefab_->AddComponent<Components::Health>();
    prefab_->AddComponent<Components::DamageReceiver>();
    prefab_->AddComponent<Components::MeleeDamageDealer>();
    prefab_->AddComponent<Components::Shootable>();
  }

  // Set by the constructor; tests that need no copy give their provider nullptr instead.
  stage::Object* prefab_ = nullptr;
  // Used by the Spear provider although it says Sword: the provider's kind wins.
  EntityCreator record_{{EntityType::Sword, 250, {3, 7}, 10, 1.1F, 1.3F, 2, 400, 12.0F}};
};

TEST_F(ProviderTest, AUnitIsACopyOfItsKindsTemplateWithTheRecordWrittenIn) {
  EntityProvider provider(EntityType::Spear, prefab_);
  Entities::Entity* spear = provider.CreateInstance(world_.get(), FactionType::Enemy, &record_);
  ASSERT_NE(spear, nullptr);
  // The unit must be a new object, or writing the record would change the template for later units
  // too.
  EXPECT_NE(&spear->GetObject(), prefab_);
  EXPECT_EQ(spear->Type(), EntityType::Spear);
  const stage::Object& object = spear->GetObject();
  const auto& faction = *object.GetComponent<Components::FactionComponent>();
  EXPECT_EQ(faction.Faction(), FactionType::Enemy);
  EXPECT_EQ(faction.Receiver(), ReceiverType::Soldier);
  // The faction component holds pointers to its sibling components. They must point into the copy;
  // pointers carried over from the template would send damage to the wrong object.
  EXPECT_EQ(faction.Health(), object.GetComponent<Components::Health>());
  EXPECT_EQ(faction.DamageReceiver(), object.GetComponent<Components::DamageReceiver>());
  EXPECT_FLOAT_EQ(object.GetComponent<Components::Move>()->Speed(), 1.1F);
  EXPECT_EQ(object.GetComponent<Components::Health>()->MaxHealth(), 250.0F);
  // The lookup by the base type DamageDealer finds the MeleeDamageDealer that was added to the
  // template.
  EXPECT_EQ(object.GetComponent<Components::DamageDealer>()->Range(), 2.0F);
  const auto& shootable = *object.GetComponent<Components::Shootable>();
  EXPECT_FLOAT_EQ(shootable.Speed, 1.3F);
  // The record's integer damage bounds {3, 7} arrive as floats, low bound first.
  EXPECT_EQ(shootable.Amount, (std::vector<float>{3.0F, 7.0F}));
  EXPECT_EQ(shootable.ChargeAmount, 10.0F);
  // The template keeps its own values.
  EXPECT_TRUE(prefab_->GetComponent<Components::Shootable>()->Amount.empty());
}

// The receiver depends on the kind alone, so the static function needs no entity. Miners count as
// Other, not Soldier, and an archer tower is NotReceiver, unlike the statue, which has a receiver
// of its own.
TEST_F(ProviderTest, ReceiversFollowTheKind) {
  struct Case {
    EntityType type;
    ReceiverType receiver;
  };
  const Case cases[] = {{EntityType::Miner, ReceiverType::Other},         {EntityType::Sword, ReceiverType::Soldier},
                        {EntityType::Catapult, ReceiverType::Soldier},    {EntityType::Minion, ReceiverType::Soldier},
                        {EntityType::ArcherTower, ReceiverType::NotReceiver}, {EntityType::Statue, ReceiverType::Statue}};
  for (const Case& c : cases) EXPECT_EQ(EntityProvider::ReceiverOf(c.type), c.receiver) << static_cast<int>(c.type);
}

TEST_F(ProviderTest, AnExistingStatueTakesItsRecord) {
  // A null template is fine here because the provider only writes to the statue passed in.
  EntityProvider provider(EntityType::Statue, nullptr);
  Entities::Entity& statue = Make<Entities::Entity>("Statue", FactionType::Ally, EntityType::Statue);
  // Health has to be on the statue before the record is written, so that its 250 has somewhere to
  // go.
  statue.GetObject().AddComponent<Components::Health>();
  provider.SetDefaultConfig(FactionType::Ally, statue, &record_);
  EXPECT_EQ(statue.GetObject().GetComponent<Components::FactionComponent>()->Receiver(), ReceiverType::Statue);
  EXPECT_EQ(statue.GetObject().GetComponent<Components::Health>()->MaxHealth(), 250.0F);
}

TEST_F(ProviderTest, WithoutATemplateNothingIsMade) {
  EntityProvider provider(EntityType::Giant, nullptr);
  EXPECT_EQ(provider.CreateInstance(world_.get(), FactionType::Ally, &record_), nullptr);
  // The log line names the kind, which tells a maintainer which template is absent.
  EXPECT_TRUE(log_.Sink().Contains("Giant"));
}

// Without a world the result is nullptr, and a valid world does not help when the path names no
// template. Neither call passes a record.
TEST_F(ProviderTest, APooledProviderNeedsAWorld) {
  PoolableProvider provider("Prefabs/Entities/NoSuchTemplate");
  EXPECT_EQ(provider.CreateInstance(nullptr, FactionType::Ally, nullptr), nullptr);
  EXPECT_EQ(provider.CreateInstance(world_.get(), FactionType::Ally, nullptr), nullptr);
}

}  // namespace
}  // namespace Engine::Strategy::Provider
