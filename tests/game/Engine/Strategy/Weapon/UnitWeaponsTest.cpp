/*
 * Checks the setup functions that build a weapon for a unit and install it in its Shootable. The
 * tests read the weapon back through the Shootable, run it in one-second updates, and compare
 * attack counts or the order of callbacks. The callbacks only take note of being called and never
 * run the shot or summons handed to them.
 */
#include "Engine/Strategy/Weapon/UnitWeapons.h"

#include <gtest/gtest.h>

#include <functional>

#include "Engine/Components/Shootable.h"
#include "game/Engine/WorldFixture.h"

namespace Engine::Strategy::Weapon {
namespace {

class UnitWeaponsTest : public testing::WorldTest {
 protected:
  UnitWeaponsTest() {
    shootable_ = &Make<testing::Sword>("Unit", Entities::FactionType::Ally, Entities::EntityType::Sword)
                      .GetObject()
                      .AddComponent<Components::Shootable>();
    // Speed acts as the cooldown in seconds, so a larger value means fewer attacks.
    shootable_->Speed = 2.0F;
  }

  // Attacks the installed weapon calls for over `seconds`, updated once a second while shooting.
  int AttacksOver(int seconds) {
    shootable_->Weapon()->BeginShoot(nullptr);
    for (int second = 0; second < seconds; ++second) shootable_->Weapon()->Update(1.0F);
    return attacks_;
  }

  Components::Shootable* shootable_ = nullptr;
  int attacks_ = 0;
  std::function<void()> count_ = [this] { ++attacks_; };
  HealerWeapon::ShootCallback countHeal_ = [this](const std::function<void()>& /*heal*/) { ++attacks_; };
};

TEST_F(UnitWeaponsTest, EachKindAttacksOnTheUnitsCooldownThroughItsShootable) {
  struct Case {
    WeaponType type;
    std::function<IWeapon&()> setup;
  };
  // Each setup is wrapped in a function so that it runs only in its own turn; called together,
  // they would replace one another in the one Shootable. The magic case can pass a null spawn
  // callback, since spawning is never begun there.
  const Case cases[] = {
      {WeaponType::Melee, [this]() -> IWeapon& { return SetupMeleeWeapon(*shootable_, count_); }},
      {WeaponType::Arrow, [this]() -> IWeapon& { return SetupBowWeapon(*shootable_, false, false, count_); }},
      {WeaponType::Healer, [this]() -> IWeapon& { return SetupHealerWeapon(*shootable_, countHeal_); }},
      {WeaponType::Magic,
       [this]() -> IWeapon& { return SetupMagicWeapon(*shootable_, 5.0F, false, nullptr, countHeal_); }},
  };
  for (const Case& c : cases) {
    attacks_ = 0;
    IWeapon& weapon = c.setup();
    EXPECT_EQ(shootable_->Weapon(), &weapon);
    EXPECT_EQ(weapon.Type(), c.type);
    // With a cooldown of 2, four one-second updates attack at seconds 2 and 4.
    EXPECT_EQ(AttacksOver(4), 2) << static_cast<int>(c.type);
  }
}

TEST_F(UnitWeaponsTest, TheWizardSummonsOnItsOwnDelayBeforeItsBlast) {
  std::vector<std::string> order;
  MagicWeapon& weapon = SetupMagicWeapon(
      *shootable_, 4.0F, false,
      [&order](const std::function<Entities::Entity*()>& /*spawn*/) { order.push_back("spawn"); },
      [&order](const std::function<void()>& /*shot*/) { order.push_back("shot"); });
  weapon.BeginSpawn();
  weapon.BeginShoot(nullptr);
  // The shot comes due at 2 and 4 seconds, the summons at 4. When both fall in one update, the
  // summons goes first.
  for (int second = 0; second < 4; ++second) weapon.Update(1.0F);
  EXPECT_EQ(order, (std::vector<std::string>{"shot", "spawn", "shot"}));
}

}  // namespace
}  // namespace Engine::Strategy::Weapon
