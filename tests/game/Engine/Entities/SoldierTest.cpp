#include "Engine/Entities/Soldier.h"

#include <gtest/gtest.h>

#include <memory>

#include "Engine/Components/Shootable.h"
#include "Engine/Strategy/Reloader/AutoReloader.h"
#include "Engine/Strategy/Weapon/GoldSpawner.h"
#include "game/Engine/WorldFixture.h"

namespace Engine::testing {
namespace {

class SoldierTest : public WorldTest {
 protected:
  SoldierTest() {
    stage::Object& object = stage::Object::Create("Soldier");
    object.AddComponent<Components::Updater>();
    auto& shootable = object.AddComponent<Components::Shootable>();
    auto weapon = std::make_unique<Strategy::Weapon::GoldSpawner>(
        Strategy::Weapon::WeaponType::Spawn, std::make_unique<Strategy::Reloader::AutoReloader>(1.0F));
    weapon_ = weapon.get();
    shootable.SetWeapon(std::move(weapon));
    soldier_ = &object.AddComponent<Entities::Soldier>();
    soldier_->EventShootBegan.Connect([this] { ++shots_; });
  }

  Strategy::Weapon::IWeapon* weapon_ = nullptr;
  Entities::Soldier* soldier_ = nullptr;
  int shots_ = 0;
};

TEST_F(SoldierTest, AShotItsWeaponBeginsIsTheSoldiersOnceItHasJoinedAWorld) {
  weapon_->EventShootBegan.Raise();
  EXPECT_EQ(shots_, 0);
  world_->AddEntity(*soldier_);
  weapon_->EventShootBegan.Raise();
  EXPECT_EQ(shots_, 1);
}

TEST_F(SoldierTest, JoiningAgainKeepsOneRelay) {
  world_->AddEntity(*soldier_);
  world_->RemoveEntity(*soldier_);
  world_->AddEntity(*soldier_);
  weapon_->EventShootBegan.Raise();
  EXPECT_EQ(shots_, 1);
}

}  // namespace
}  // namespace Engine::testing
