// Blows and deaths in an online battle, on a statue: what is applied here and what is told to
// the peer, for our own statue and for the peer's.
#include "Engine/Entities/OnlineDamage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/Health.h"
#include "Engine/Entities/Statue.h"
#include "Engine/Manager/IOnlineBattle.h"
#include "game/Engine/RecordingLink.h"
#include "game/Engine/WorldFixture.h"

namespace Engine::testing {
namespace {

using Entities::FactionType;

class FirstPlayer final : public Manager::IOnlineBattle {
 public:
  int playerId() override { return 1; }
};

// Registers the battle together with a watch on life_. While life_ is alive the battle counts as
// online; killing it makes later blows count as offline. Declared after battle_, life_ is also
// destroyed before it.
class OnlineDamageTest : public WorldTest {
 protected:
  OnlineDamageTest() { Manager::IOnlineBattle::Use(&battle_, life_.Watch()); }

  // Builds a statue with 100 health and a link that records the messages sent for it. World
  // registration comes last, when the components are in place.
  Entities::Statue& StatueOf(FactionType side) {
    stage::Object& object = stage::Object::Create("Statue");
    object.AddComponent<Components::Updater>();
    object.AddComponent<Components::FactionComponent>().SetFaction(side);
    object.AddComponent<Components::Health>().SetMaxHealth(100.0F);
    object.AddComponent<Components::DamageReceiver>();
    auto& statue = object.AddComponent<Entities::Statue>();
    object.AddComponent<RecordingLink>();
    world_->AddEntity(statue);
    return statue;
  }

  FirstPlayer battle_;
  stage::LifeAnchor life_;
};

TEST_F(OnlineDamageTest, ABlowHereIsToldAndCountsHereOnlyOnThePeersUnitOursTakesThePeersWord) {
  struct Case {
    FactionType side;
    float healthAfterBlow;
  };
  // The same blow of 30 is struck on both sides. Our statue stays at 100 because the peer decides
  // its damage; the peer's statue drops to 70 at once.
  for (const Case& c : {Case{FactionType::Ally, 100.0F}, Case{FactionType::Enemy, 70.0F}}) {
    Entities::Statue& statue = StatueOf(c.side);
    // The dealer is from the opposite side, so each blow is one between enemies.
    auto& dealer = Make<Sword>("Dealer", c.side == FactionType::Ally ? FactionType::Enemy : FactionType::Ally);
    world_->AddEntity(dealer);
    auto* health = statue.GetObject().GetComponent<Components::Health>();
    auto* receiver = statue.GetObject().GetComponent<Components::DamageReceiver>();
    auto* link = statue.GetObject().GetComponent<RecordingLink>();

    receiver->TakeDamage(&dealer, 30.0F);
    EXPECT_EQ(health->GetCurrentHealth(), c.healthAfterBlow) << static_cast<int>(c.side);
    // The message holds its code and the damage, and is sent in both cases, even where the blow
    // took nothing off here.
    EXPECT_EQ(link->sent, std::vector<std::string>{"13:30"});
    // Damage reported by the peer is applied on either side: 100 becomes 80 for our statue, 70
    // becomes 50 for the peer's.
    receiver->TakeDameFromServer(20.0F);
    EXPECT_EQ(health->GetCurrentHealth(), c.healthAfterBlow - 20.0F) << "the peer's word always counts";

    // Far more than the health left, so the statue falls. The last message is then the fall, which
    // carries no amount.
    receiver->TakeDameFromServer(1000.0F);
    EXPECT_FALSE(statue.IsAlive());
    EXPECT_EQ(link->sent.back(), "14") << "a fall is told";
  }
}

TEST_F(OnlineDamageTest, OfflineABlowCountsAndNothingIsTold) {
  // Ends the online battle before the blow is struck. Our own statue, which online would have
  // stayed at 100, now loses the 30 directly.
  life_.Kill();
  Entities::Statue& statue = StatueOf(FactionType::Ally);
  auto& dealer = Make<Sword>("Dealer", FactionType::Enemy);
  world_->AddEntity(dealer);
  statue.GetObject().GetComponent<Components::DamageReceiver>()->TakeDamage(&dealer, 30.0F);
  EXPECT_EQ(statue.GetObject().GetComponent<Components::Health>()->GetCurrentHealth(), 70.0F);
  // The link is still on the statue, so an empty list means that nothing was sent, not that
  // nothing could record it.
  EXPECT_TRUE(statue.GetObject().GetComponent<RecordingLink>()->sent.empty());
}

}  // namespace
}  // namespace Engine::testing
