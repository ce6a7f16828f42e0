/*
 * Drives the healer, magic and ray weapons by hand and checks what reaches their strategies, and
 * in which order. A recording double writes each strategy call to a journal. The healer and magic
 * weapons pass their callback a function that does the actual shot or summons, so the journal
 * stays empty until somebody runs that function.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Components/Shootable.h"
#include "Engine/Strategy/Reloader/AutoReloader.h"
#include "Engine/Strategy/Weapon/HealerWeapon.h"
#include "Engine/Strategy/Weapon/MagicWeapon.h"
#include "Engine/Strategy/Weapon/RayWeapon.h"
#include "game/Engine/WorldFixture.h"

namespace Engine::Strategy::Weapon {
namespace {

using Journal = std::vector<std::string>;

// One object can play all the roles, so calls from a weapon's separate timers land in a single
// journal and their order can be compared.
class RecordingStrategies final : public Shooter::IShooter, public Spawner::ISpawner, public Caster::ICaster {
 public:
  explicit RecordingStrategies(Journal* journal) : journal_(journal) {}
  Entities::Entity* Shoot(Components::Shootable&, bool isFake) override {
    journal_->push_back(isFake ? "fake shot" : "shot");
    return nullptr;
  }
  Entities::Entity* Spawn(Components::Shootable&, bool isFake) override {
    journal_->push_back(isFake ? "fake spawn" : "spawn");
    return nullptr;
  }
  void Begin(Components::Shootable&) override { journal_->push_back("begin ray"); }
  void End() override { journal_->push_back("end ray"); }
  void Update(Components::Shootable&) override { journal_->push_back("ray"); }

 private:
  Journal* journal_;
};

std::unique_ptr<Reloader::AutoReloader> Reload(float seconds) { return std::make_unique<Reloader::AutoReloader>(seconds); }

class ChannelWeaponsTest : public testing::WorldTest {
 protected:
  ChannelWeaponsTest() {
    owner_ = &Make<testing::Sword>("Owner", Entities::FactionType::Ally, Entities::EntityType::Wizard)
                  .GetObject()
                  .AddComponent<Components::Shootable>();
  }

  // Declared ahead of strategies_, which keeps its address, so that it is destroyed after the
  // fixture's own reference to them.
  Journal journal_;
  std::shared_ptr<RecordingStrategies> strategies_ = std::make_shared<RecordingStrategies>(&journal_);
  Components::Shootable* owner_ = nullptr;
  std::vector<std::function<void()>> heldShots_;
};

TEST_F(ChannelWeaponsTest, TheHealerHandsItsOwnerAHealForTheHitMoment) {
  HealerWeapon weapon(WeaponType::Healer, Reload(1.0F), strategies_, owner_);
  // The callback keeps the shot instead of running it, as an animation waiting for its hit moment
  // would.
  weapon.SetOnShoot([this](std::function<void()> shoot) { heldShots_.push_back(std::move(shoot)); });
  weapon.BeginShoot(nullptr);
  weapon.Update(1.0F);
  ASSERT_EQ(heldShots_.size(), 1U);
  EXPECT_TRUE(journal_.empty());
  heldShots_[0]();
  EXPECT_EQ(journal_, Journal{"shot"});
}

TEST_F(ChannelWeaponsTest, TheWizardSummonsAndCastsOnTwoTimers) {
  MagicWeapon weapon(WeaponType::Magic, Reload(8.0F), strategies_, Reload(2.0F), strategies_, owner_);
  int began = 0;
  const auto connection = weapon.EventShootBegan.Connect([&began] { ++began; });
  weapon.SetOnShoot([](std::function<void()> shoot) { shoot(); });
  weapon.SetOnSpawn([](std::function<Entities::Entity*()> spawn) { (void)spawn(); });
  weapon.SetIsFake(true);
  EXPECT_TRUE(weapon.BeginShoot(nullptr));
  // Beginning to shoot does not raise the event on this weapon; the first BeginSpawn does, and the
  // refused second one does not raise it again.
  EXPECT_EQ(began, 0);
  EXPECT_TRUE(weapon.BeginSpawn());
  EXPECT_FALSE(weapon.BeginSpawn());
  EXPECT_EQ(began, 1);
  // Shots fall at seconds 2, 4, 6 and 8 and the summons at 8. In that shared last update the
  // summons goes first, hence the spawn before the fourth shot.
  for (int second = 0; second < 8; ++second) weapon.Update(1.0F);
  EXPECT_EQ(journal_, (Journal{"fake shot", "fake shot", "fake shot", "fake spawn", "fake shot"}));
}

TEST_F(ChannelWeaponsTest, TheForcedChannelsIgnoreTheTimers) {
  MagicWeapon weapon(WeaponType::Magic, Reload(8.0F), strategies_, Reload(2.0F), strategies_, owner_);
  // Neither channel was begun, updated or given a callback, yet both forced calls reach the
  // strategies. The null is what the recording spawner returns.
  EXPECT_EQ(weapon.SpawnForce(), nullptr);
  weapon.ShootForce();
  EXPECT_EQ(journal_, (Journal{"spawn", "shot"}));
}

TEST_F(ChannelWeaponsTest, AShotHeldPastItsOwnersEndDoesNothing) {
  HealerWeapon weapon(WeaponType::Healer, Reload(1.0F), strategies_, owner_);
  weapon.SetOnShoot([this](std::function<void()> shoot) { heldShots_.push_back(std::move(shoot)); });
  weapon.BeginShoot(nullptr);
  weapon.Update(1.0F);
  owner_->GetObject().Destroy();
  // The frame lets the requested destruction take place, so the held shot runs when its owner is
  // already gone.
  Frame(1.0 / 60.0);
  heldShots_.at(0)();
  EXPECT_TRUE(journal_.empty());
}

TEST_F(ChannelWeaponsTest, TheRayCastsWhileShooting) {
  RayWeapon weapon(WeaponType::Ray, std::make_unique<RecordingStrategies>(&journal_), owner_);
  EXPECT_EQ(weapon.SoundLoopIndex(), -1);
  EXPECT_TRUE(weapon.BeginShoot(nullptr));
  EXPECT_FALSE(weapon.BeginShoot(nullptr));
  weapon.Update(1.0F);
  EXPECT_TRUE(weapon.EndShoot());
  EXPECT_FALSE(weapon.EndShoot());
  weapon.Update(1.0F);
  // The refused second BeginShoot and EndShoot leave no second begin or end in the journal.
  EXPECT_EQ(journal_, (Journal{"begin ray", "ray", "ray", "end ray"}));
}

}  // namespace
}  // namespace Engine::Strategy::Weapon
