#include "Engine/Entities/Statue.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <vector>

#include "Engine/Components/DamageReceiver.h"
#include "Engine/Components/GoldSpawnable.h"
#include "Engine/Components/Health.h"
#include "Engine/Manager/IGoldManager.h"
#include "game/Engine/WorldFixture.h"

namespace Engine::testing {
namespace {

using Entities::FactionType;

class RecordingGoldManager final : public Manager::IGoldManager {
 public:
  [[nodiscard]] std::array<int, 2>& Golds() override { return golds_; }
  void SetGolds(const std::array<int, 2>& golds) override { golds_ = golds; }
  void Spawn(FactionType faction, int amount) override { payments.emplace_back(faction, amount); }

  std::vector<std::pair<FactionType, int>> payments;

 private:
  std::array<int, 2> golds_{};
};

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

TEST_F(StatueTest, ItPaysItsSideSpeedTimesIncomeEveryPeriod) {
  spawnable_->Spawner()->BeginSpawn();
  Steps(20 * 60 - 2);
  EXPECT_TRUE(gold_->payments.empty());
  Steps(4);
  ASSERT_EQ(gold_->payments.size(), 1U);
  EXPECT_EQ(gold_->payments[0], std::make_pair(FactionType::Ally, 80));
  Steps(20 * 60);
  EXPECT_EQ(gold_->payments.size(), 2U);
}

TEST_F(StatueTest, APaymentWorthLessThanOneGoldIsSkipped) {
  spawnable_->SetAmount(0);
  spawnable_->SetSkillAmount(0);
  spawnable_->Spawner()->BeginSpawn();
  Steps(20 * 60 + 2);
  EXPECT_TRUE(gold_->payments.empty());
}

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

TEST_F(StatueTest, ItFallsWhenItsHealthIsGone) {
  Blow(60.0F);
  EXPECT_TRUE(statue_->IsAlive());
  Blow(60.0F);
  EXPECT_FALSE(statue_->IsAlive());
}

}  // namespace
}  // namespace Engine::testing
