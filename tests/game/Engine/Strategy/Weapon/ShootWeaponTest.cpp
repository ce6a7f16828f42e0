/*
 * Tests when a ShootWeapon's shot leaves after its attack: at once, after a delay, or not at all
 * if the shooter has died or gone back to its pool. The attack callback and the shooter are
 * counted separately, which makes the gap between them visible. Update triggers the attack, while
 * Frame lets the delay run.
 */
#include <gtest/gtest.h>

#include <memory>

#include "Engine/Components/Shootable.h"
#include "Engine/Strategy/Reloader/AutoReloader.h"
#include "Engine/Strategy/Weapon/ShootWeapon.h"
#include "game/Engine/WorldFixture.h"
#include "stage/core/Time.h"

namespace Engine::Strategy::Weapon {
namespace {

class CountingShooter final : public Shooter::IShooter {
 public:
  Entities::Entity* Shoot(Components::Shootable&, bool isFake) override {
    ++shots;
    fake = isFake;
    return nullptr;
  }
  int shots = 0;
  bool fake = false;
};

class ShootWeaponTest : public testing::WorldTest {
 protected:
  ShootWeaponTest() {
    archer_ = &Make<testing::Sword>("Archer", Entities::FactionType::Ally, Entities::EntityType::Archer);
    shootable_ = &archer_->GetObject().AddComponent<Components::Shootable>();
    auto weapon = std::make_unique<ShootWeapon>(WeaponType::Arrow, std::make_unique<Reloader::AutoReloader>(1.0F),
                                                shooter_, shootable_);
    weapon->SetOnShoot([this] { ++attacks_; });
    // The raw pointer is taken before the move, because the Shootable owns the weapon from then
    // on.
    weapon_ = weapon.get();
    shootable_->SetWeapon(std::move(weapon));
  }
  // The time scale is global, so a test that changes it must not leave it changed for the next
  // one.
  ~ShootWeaponTest() override { stage::Time::SetTimeScale(1.0); }

  Entities::Entity* archer_ = nullptr;
  Components::Shootable* shootable_ = nullptr;
  ShootWeapon* weapon_ = nullptr;
  std::shared_ptr<CountingShooter> shooter_ = std::make_shared<CountingShooter>();
  int attacks_ = 0;
};

TEST_F(ShootWeaponTest, WithoutADelayTheShotLeavesWithTheAttack) {
  weapon_->SetIsFake(true);
  weapon_->BeginShoot(nullptr);
  weapon_->Update(1.0F);
  EXPECT_EQ(attacks_, 1);
  EXPECT_EQ(shooter_->shots, 1);
  EXPECT_TRUE(shooter_->fake);
}

TEST_F(ShootWeaponTest, TheDelayedShotWaitsRealTimeWhateverTheEngineSpeed) {
  stage::Time::SetTimeScale(4.0);
  weapon_->SetDelayShoot(0.5F);
  weapon_->BeginShoot(nullptr);
  weapon_->Update(1.0F);
  EXPECT_EQ(attacks_, 1);
  // Four frames make 0.4 real seconds, short of the 0.5 delay, but would be 1.6 seconds if the
  // speed of 4 counted. Two more frames pass the mark with room for rounding.
  for (int frame = 0; frame < 4; ++frame) Frame(0.1);
  EXPECT_EQ(shooter_->shots, 0);
  Frame(0.1);
  Frame(0.1);
  EXPECT_EQ(shooter_->shots, 1);
}

TEST_F(ShootWeaponTest, AShooterThatDiedMeanwhileFiresNothing) {
  world_->AddEntity(*archer_);
  weapon_->SetDelayShoot(0.5F);
  weapon_->BeginShoot(nullptr);
  weapon_->Update(1.0F);
  archer_->KillMe();
  // Ten frames last a full second, twice the delay, so a shot that was merely late would show.
  for (int frame = 0; frame < 10; ++frame) Frame(0.1);
  EXPECT_EQ(shooter_->shots, 0);
}

TEST_F(ShootWeaponTest, AShotDueAfterThePoolTookTheObjectBackIsDropped) {
  weapon_->SetDelayShoot(0.5F);
  weapon_->BeginShoot(nullptr);
  weapon_->Update(1.0F);
  archer_->GetObject().EndUse();
  // Active again, the object looks usable, so the shot must be dropped because the use it belonged
  // to has ended.
  archer_->GetObject().SetActive(true);
  for (int frame = 0; frame < 10; ++frame) Frame(0.1);
  EXPECT_EQ(shooter_->shots, 0);
}

}  // namespace
}  // namespace Engine::Strategy::Weapon
