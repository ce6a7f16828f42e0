/*
 * Covers the statue of one side: its light effect, the gold it pays, its spell of immortality, its
 * death and the bonus troops it calls in when weakened. Gold runs from the spawner through the
 * statue to a manager that records it, and blows run through the damage receiver to the health.
 * Time is advanced in steps, 60 to the second, and checks sit just before and just after each
 * deadline. The bonus tests add a level manager and process-wide services, which are put back
 * afterwards.
 */
#include "Engine/Entities/Statue.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/GoldSpawnable.h"
#include "Engine/Components/Health.h"
#include "Engine/Manager/IGoldManager.h"
#include "Engine/Strategy/BonusTroops.h"
#include "Varnhold/Manager/PlayerData/BonusManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/DefaultDataManager.h"
#include "Varnhold/Manager/Storage/LocalDataStorage.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "game/Engine/WorldFixture.h"
#include "stage/render/TextMesh.h"
#include "stage/prefs/PreferenceStore.h"

namespace Engine::testing {
namespace {

using Entities::EntityType;
using Entities::FactionType;

// Keeps each payment with its side instead of paying it out, so the tests can check amount,
// receiver and number of payments.
class RecordingGoldManager final : public Manager::IGoldManager {
 public:
  [[nodiscard]] std::array<int, 2>& Golds() override { return golds_; }
  void SetGolds(const std::array<int, 2>& golds) override { golds_ = golds; }
  void Spawn(FactionType faction, int amount) override { payments.emplace_back(faction, amount); }

  std::vector<std::pair<FactionType, int>> payments;

 private:
  std::array<int, 2> golds_{};
};

// Assembles an allied statue with 100 health and an enemy dealer, both already in the world. The
// pointers refer to components held by the objects, not by the fixture.
class StatueTest : public WorldTest {
 protected:
  StatueTest() {
    world_->SetGoldManager(gold_);
    stage::Object& object = stage::Object::Create("Statue");
    object.AddComponent<Components::Updater>();
    object.AddComponent<Components::FactionComponent>().SetFaction(FactionType::Ally);
    health_ = &object.AddComponent<Components::Health>();
    health_->SetMaxHealth(100.0F);
    receiver_ = &object.AddComponent<Components::DamageReceiver>();
    spawnable_ = &object.AddComponent<Components::GoldSpawnable>();
    // With these numbers one payment is 20 * (3 + 1) = 80 gold, and it falls due after about 20 *
    // 60 steps.
    spawnable_->SetSpeed(20.0F);
    spawnable_->SetAmount(3);
    spawnable_->SetSkillAmount(1);
    statue_ = &object.AddComponent<Entities::Statue>();
    world_->AddEntity(*statue_);
    dealer_ = &Make<Sword>("Dealer", FactionType::Enemy);
    world_->AddEntity(*dealer_);
  }

  void Blow(float amount) { receiver_->TakeDamage(dealer_, amount); }

  std::shared_ptr<RecordingGoldManager> gold_ = std::make_shared<RecordingGoldManager>();
  Components::Health* health_ = nullptr;
  Components::DamageReceiver* receiver_ = nullptr;
  Components::GoldSpawnable* spawnable_ = nullptr;
  Entities::Statue* statue_ = nullptr;
  Sword* dealer_ = nullptr;
};

// The first call is made while sunBeam is still unset and has to pass without effect.
TEST_F(StatueTest, TheSunBeamPlaysWhenShownAndAStatueWithoutOneShowsNothing) {
  statue_->ShowSunBeam();
  auto& beam = statue_->GetObject().AddChild("SunBeam").AddComponent<stage::ParticleSystem>();
  // With playing on awake switched off, ShowSunBeam is the one thing left in this test that can
  // start the beam.
  beam.playOnAwake = false;
  statue_->sunBeam = &beam;
  EXPECT_FALSE(beam.IsPlaying());
  statue_->ShowSunBeam();
  EXPECT_TRUE(beam.IsPlaying());
}

TEST_F(StatueTest, ItPaysItsSideSpeedTimesIncomeEveryPeriod) {
  stage::Object& prefab = stage::Object::Create("GoldText");
  statue_->SetAddGoldText(&prefab.AddComponent<stage::TextMesh>());
  spawnable_->Spawner()->BeginSpawn();
  // Stops at step 1198, just short of the 1200 of one period; the four steps that follow cross it.
  // The margin of two on each side keeps the test from hanging on the exact step.
  Steps(20 * 60 - 2);
  EXPECT_TRUE(gold_->payments.empty());
  Steps(4);
  ASSERT_EQ(gold_->payments.size(), 1U);
  EXPECT_EQ(gold_->payments[0], std::make_pair(FactionType::Ally, 80));
  // The payment's text is the statue's first child, as nothing else was attached to it.
  const stage::Transform& shown = statue_->GetTransform().GetChild(0);
  EXPECT_EQ(shown.GetObject().GetComponent<stage::TextMesh>()->Text(), "+80");
  EXPECT_EQ(shown.LocalPosition().y, Entities::Statue::GetSpawnPosition().y);
  Steps(20 * 60);
  EXPECT_EQ(gold_->payments.size(), 2U);
}

// Both parts of the income are 0, so the payment would be 20 * 0 = 0. The steps run past a full
// period to show that it was skipped and not just late.
TEST_F(StatueTest, APaymentWorthLessThanOneGoldIsSkipped) {
  spawnable_->SetAmount(0);
  spawnable_->SetSkillAmount(0);
  spawnable_->Spawner()->BeginSpawn();
  Steps(20 * 60 + 2);
  EXPECT_TRUE(gold_->payments.empty());
}

// A blow at the start and one at step 299 are both dropped, and at step 301 the callback has run
// and blows count again. The long wait at the end shows that the callback does not repeat.
TEST_F(StatueTest, ImmortalityDropsEveryBlowForFiveSecondsThenCallsBackOnce) {
  int ends = 0;
  statue_->SetImmortal([&] { ++ends; });
  Blow(30.0F);
  EXPECT_FLOAT_EQ(health_->GetCurrentHealth(), 100.0F);
  Steps(5 * 60 - 1);
  Blow(30.0F);
  EXPECT_FLOAT_EQ(health_->GetCurrentHealth(), 100.0F);
  EXPECT_EQ(ends, 0);
  Steps(2);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(statue_->IsImmortal());
  Blow(30.0F);
  EXPECT_FLOAT_EQ(health_->GetCurrentHealth(), 70.0F);
  Steps(600);
  EXPECT_EQ(ends, 1);
}

// The second blow takes more than is left, 60 against 40, and must still end in death.
TEST_F(StatueTest, ItFallsWhenItsHealthIsGone) {
  Blow(60.0F);
  EXPECT_TRUE(statue_->IsAlive());
  Blow(60.0F);
  EXPECT_FALSE(statue_->IsAlive());
}

// Reads the allied statue's health the way the level manager does and writes down instant units.
class BonusLevelManager final : public NullLevelManager {
 public:
  explicit BonusLevelManager(const Components::Health& health) : health_(health) {}
  [[nodiscard]] float GetStatuePercentHealth(FactionType /*faction*/) const override {
    return health_.GetCurrentHealth() / health_.GetMaxHealth();
  }
  Entities::Entity* CreateInstantNewSoldier(EntityType type, FactionType faction, const std::string& label,
                                            std::optional<stage::Vector3> /*position*/, bool limited) override {
    // A swordman arriving without the limit is written as "Sword class_fail_reward". A limited one
    // would end in " limited" and so fail the comparison in the test.
    made.push_back(std::string(Entities::EntityTypeNames().Name(type)) + " " + label + (limited ? " limited" : ""));
    EXPECT_EQ(faction, FactionType::Ally);
    // No unit is made, so whoever asked for it must cope with a null entity.
    return nullptr;
  }

  std::vector<std::string> made;

 private:
  const Components::Health& health_;
};

// Puts a BonusManager with in-memory preferences behind the service locator. Both are global, so
// the destructor clears them, or the next test would inherit them.
class StatueBonusTest : public StatueTest {
 protected:
  StatueBonusTest() {
    Varnhold::Manager::ServiceLocator::Reset();
    Varnhold::Manager::PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
    auto bonus = std::make_unique<Varnhold::Manager::BonusManager>(data_);
    bonus_ = bonus.get();
    Varnhold::Manager::ServiceLocator::Register<Varnhold::Manager::BonusManager>(std::move(bonus));
    world_->SetLevelManager(level_);
  }
  ~StatueBonusTest() override {
    // Runs before the members are destroyed, so the registered BonusManager is gone before data_,
    // which it was built on.
    Varnhold::Manager::ServiceLocator::Reset();
    Varnhold::Manager::PlayerPrefs::Use(nullptr);
  }

  Varnhold::Manager::DefaultDataManager data_{std::make_unique<Varnhold::Manager::LocalDataStorage>()};
  Varnhold::Manager::BonusManager* bonus_ = nullptr;
  // The base constructor has already run by now, so health_ points to the statue's health and may
  // be dereferenced.
  std::shared_ptr<BonusLevelManager> level_ = std::make_shared<BonusLevelManager>(*health_);
};

// Health goes 60, then 50, 40 and 30. At 60 nothing comes, at 50 both swordmen arrive, at 40 the
// giant, and at 30 nothing is left to send. The blow dropped during immortality must not call
// anyone either.
TEST_F(StatueBonusTest, TheBlowsThatWeakenThePlayersStatueCallInTheDefeatBonusOnce) {
  bonus_->SetBonusSwordman(2);
  bonus_->SetBonusGiant(1);
  Blow(40.0F);
  EXPECT_TRUE(level_->made.empty());
  statue_->SetImmortal(nullptr);
  Blow(10.0F);
  EXPECT_TRUE(level_->made.empty()) << "a dropped blow checks nothing";
  Steps(5 * 60 + 2);
  Blow(10.0F);
  EXPECT_EQ(level_->made, (std::vector<std::string>{"Sword class_fail_reward", "Sword class_fail_reward"}));
  Blow(10.0F);
  EXPECT_EQ(level_->made.size(), 3U);
  EXPECT_EQ(level_->made.back(), "Boss class_fail_reward");
  Blow(10.0F);
  EXPECT_EQ(level_->made.size(), 3U);
  // The stock is used up, which is why the last blow brought nobody.
  EXPECT_EQ(bonus_->BonusSwordman() + bonus_->BonusGiant(), 0);
}

}  // namespace
}  // namespace Engine::testing
