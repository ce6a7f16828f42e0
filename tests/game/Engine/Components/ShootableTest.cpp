/*
 * Checks how a fighter's damage, defence and attack speed come from its own values, its upgrades
 * and the boosters of its side. Boosters are switched on the side's control manager and reach the
 * fighters during a world step, so the tests run Steps before they read the result. The services
 * and preferences are shared by the whole program, so the fixture clears them before and after
 * each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Engine/Components/Move.h"
#include "Engine/Components/Shootable.h"
#include "Engine/Strategy/Reloader/AutoReloader.h"
#include "Engine/Strategy/Weapon/MeleeWeapon.h"
#include "Varnhold/Manager/Battle/DefaultControlManager.h"
#include "Varnhold/Manager/PlayerData/GameDifficultManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"
#include "Varnhold/Manager/Storage/PlayerPrefs.h"
#include "game/Engine/WorldFixture.h"
#include "stage/base/Random.h"
#include "stage/physics/Rigidbody2D.h"
#include "stage/prefs/PreferenceStore.h"

namespace Engine::Components {
namespace {

using Entities::EntityType;
using Entities::FactionType;
using Strategy::IDBooster;
using Varnhold::Manager::ServiceLocator;

class ShootableTest : public testing::WorldTest {
 protected:
  ShootableTest() {
    ServiceLocator::Reset();
    // Preferences kept in memory start empty and leave nothing on the disk for a later test.
    Varnhold::Manager::PlayerPrefs::Use(stage::PreferenceStore::OpenInMemory());
    world_->SetControlManager(ally_);
    world_->SetEnemyControlManager(enemy_);
  }
  // Undoes the program-wide settings, so that a difficulty registered in one test doesn't change
  // the damage in another.
  ~ShootableTest() override {
    ServiceLocator::Reset();
    Varnhold::Manager::PlayerPrefs::Use(nullptr);
  }

  // A fighter of the kind on the side, in the world, with a damage range, and a body that walks.
  Shootable& Fighter(EntityType type, FactionType side, float minimum, float maximum, bool walks = false) {
    Entities::Entity& entity = Make<testing::Sword>("Fighter", side, type);
    if (walks) {
      entity.GetObject().AddComponent<stage::Rigidbody2D>();
      entity.GetObject().AddComponent<Move>();
    }
    Shootable& shootable = entity.GetObject().AddComponent<Shootable>();
    shootable.Amount = {minimum, maximum};
    world_->AddEntity(entity);
    return shootable;
  }

  // The computer opponent's power after `wins` victories in a row.
  void EnemyPowerAfterWins(int wins) {
    auto difficulty = std::make_unique<Varnhold::Manager::GameDifficultManager>();
    for (int win = 0; win < wins; ++win) difficulty->OnVictory();
    ServiceLocator::Register<Varnhold::Manager::GameDifficultManager>(std::move(difficulty));
  }

  std::shared_ptr<Varnhold::Manager::DefaultControlManager> ally_ =
      std::make_shared<Varnhold::Manager::DefaultControlManager>();
  std::shared_ptr<Varnhold::Manager::DefaultControlManager> enemy_ =
      std::make_shared<Varnhold::Manager::DefaultControlManager>();
  stage::ScopedRandom random_{5};
};

TEST_F(ShootableTest, ABlowAddsUpgradesAndBonusesTimesTheBooster) {
  struct Case {
    std::string name;
    FactionType side;
    float skillDamage;
    float boostDamage;
    float phalanx;
    float customDamage;
    float expected;
  };
  EnemyPowerAfterWins(3);
  // Equal ends of 12 take the chance out of the draw. Upgrades are added first, then the booster
  // multiplies: (12 + 2) x 2 = 28. The named bonus comes after that, 28 + 10 = 38, and so does the
  // strike, 12 + 20 = 32. For the enemy three victories give a factor of 1.2, so 28 becomes 33.6
  // and the 10 and 20 don't count.
  const Case cases[] = {
      {"plain", FactionType::Ally, 0, 1, 0, 0, 12},
      {"upgrades and booster", FactionType::Ally, 2, 2, 0, 0, 28},
      {"named bonus after the booster", FactionType::Ally, 2, 2, 10, 0, 38},
      {"strike", FactionType::Ally, 0, 1, 0, 20, 32},
      // The difficulty replaces the named bonus and the strike.
      {"enemy", FactionType::Enemy, 2, 2, 10, 20, 28 * 1.2F},
  };
  for (const Case& c : cases) {
    Shootable& shootable = Fighter(EntityType::Sword, c.side, 12, 12);
    shootable.SkillDamage = c.skillDamage;
    shootable.BoostDamage = c.boostDamage;
    if (c.phalanx != 0) shootable.DamageStats["phalanx-1"] = c.phalanx;
    shootable.SetCustomDamage(c.customDamage);
    EXPECT_FLOAT_EQ(shootable.GetDamage(), c.expected) << c.name;
  }
}

TEST_F(ShootableTest, TheDrawCoversTheWholeRange) {
  Shootable& shootable = Fighter(EntityType::Sword, FactionType::Ally, 10, 14);
  shootable.SkillDamage = 2;
  shootable.BoostDamage = 2;
  shootable.DamageStats["phalanx-1"] = 10;
  float lowest = 1000;
  float highest = 0;
  // The ends are (10 + 2) x 2 + 10 = 34 and (14 + 2) x 2 + 10 = 42. With 500 draws from the seeded
  // generator the lowest and highest must come within 1 of them, so a draw that favours the middle
  // or leaves out an end would fail.
  for (int blow = 0; blow < 500; ++blow) {
    const float damage = shootable.GetDamage();
    lowest = std::min(lowest, damage);
    highest = std::max(highest, damage);
  }
  EXPECT_GE(lowest, 34.0F);
  EXPECT_LT(lowest, 35.0F);
  EXPECT_LE(highest, 42.0F);
  EXPECT_GT(highest, 41.0F);
}

TEST_F(ShootableTest, DefenceCountsOnlyWhileStanding) {
  Shootable& shootable = Fighter(EntityType::Spear, FactionType::Ally, 1, 2, true);
  Move& move = *shootable.GetObject().GetComponent<Move>();
  shootable.SkillDefense = 5;
  shootable.DefenseStats["phalanx-2"] = 10;
  ally_->EnableBooster(EntityType::Spear, IDBooster::Defense, 20);
  Steps(1);
  // Upgrade, named bonus and booster add up: 5 + 10 + 20 = 35. Any of them would be lost while
  // walking, as the velocity set below brings the whole sum to 0.
  EXPECT_EQ(shootable.GetDefense(), 35);
  move.SetVelocity({1.0F, 0.0F});
  EXPECT_EQ(shootable.GetDefense(), 0);
}

TEST_F(ShootableTest, BoostersFollowTheSidesControlStateOnItsChanges) {
  Shootable& archer = Fighter(EntityType::Archer, FactionType::Ally, 1, 2);
  Shootable& sword = Fighter(EntityType::Sword, FactionType::Ally, 1, 2);
  Shootable& enemySword = Fighter(EntityType::Sword, FactionType::Enemy, 1, 2);
  // The archers' own booster of 3 is there to be passed over: the archer takes the 2 of the tower.
  // It stays enabled to the end, yet the archer returns to 1 when the tower's is switched off.
  ally_->EnableBooster(EntityType::Archer, IDBooster::SpeedAttack, 3);
  ally_->EnableBooster(EntityType::ArcherTower, IDBooster::SpeedAttack, 2);
  ally_->EnableBooster(EntityType::Sword, IDBooster::Damage, 2);
  Steps(1);
  // Archers follow the towers' attack-speed booster.
  EXPECT_EQ(archer.BoostSpeed, 2.0F);
  EXPECT_EQ(sword.BoostDamage, 2.0F);
  EXPECT_EQ(enemySword.BoostDamage, 1.0F);
  // A value set between the switches stands until the next switch.
  sword.BoostDamage = 5.0F;
  // No booster changed since the last step, so the value set by hand isn't overwritten. The
  // switch-off that follows sets it back to 1.
  Steps(1);
  EXPECT_EQ(sword.BoostDamage, 5.0F);
  ally_->DisableBooster(EntityType::Sword, IDBooster::Damage);
  ally_->DisableBooster(EntityType::ArcherTower, IDBooster::SpeedAttack);
  Steps(1);
  EXPECT_EQ(sword.BoostDamage, 1.0F);
  EXPECT_EQ(archer.BoostSpeed, 1.0F);
}

TEST_F(ShootableTest, TheAttackSpeedBoosterShortensTheReloadInBattleTime) {
  Shootable& sword = Fighter(EntityType::Sword, FactionType::Ally, 1, 2);
  int attacks = 0;
  // The weapon keeps a pointer to the fighter, and the fighter takes over the weapon below. The
  // callback and the start of shooting are set first, because the local pointer is empty after the
  // move.
  auto weapon = std::make_unique<Strategy::Weapon::MeleeWeapon>(
      Strategy::Weapon::WeaponType::Melee, std::make_unique<Strategy::Reloader::AutoReloader>(1.0F), &sword);
  weapon->SetOnShoot([&attacks] { ++attacks; });
  weapon->BeginShoot(nullptr);
  sword.SetWeapon(std::move(weapon));
  ally_->EnableBooster(EntityType::Sword, IDBooster::SpeedAttack, 2);
  // Half a second of battle time at double attack speed is one full reload.
  Steps(31);
  EXPECT_EQ(attacks, 1);
  Steps(30);
  EXPECT_EQ(attacks, 2);
}

}  // namespace
}  // namespace Engine::Components
