/*
 * Checks the battle control state: the current command, and a switch plus an amount for each pair
 * of unit kind and booster effect. The command is tested as a plain set and get. The booster rules
 * run from a table, where a short series of calls acts on a new manager and three reads are
 * compared with the expected values. The switch and the amount are separate, so disabling an
 * effect leaves its last amount readable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Varnhold/Manager/Battle/DefaultControlManager.h"

namespace Varnhold::Manager {
namespace {

using Engine::Entities::EntityType;
using Engine::Manager::ControlCommand;
using Engine::Strategy::IDBooster;

TEST(DefaultControlManagerTest, FreshStateDefendsWithNoEffects) {
  const DefaultControlManager control;
  EXPECT_EQ(control.Command(), ControlCommand::Defense);
  EXPECT_FALSE(control.IsBoosterEnable(EntityType::Sword, IDBooster::Damage));
  EXPECT_EQ(control.GetBoosterAmount(EntityType::Sword, IDBooster::Damage), 0);
}

TEST(DefaultControlManagerTest, CommandIsAPlainProperty) {
  DefaultControlManager control;
  control.SetCommand(ControlCommand::Attack);
  EXPECT_EQ(control.Command(), ControlCommand::Attack);
  control.SetCommand(ControlCommand::Retreat);
  EXPECT_EQ(control.Command(), ControlCommand::Retreat);
}

// Sword damage is read in both parts, switch and amount, while archer damage is read as a switch
// to show that a change for one kind does not leak into another.
TEST(DefaultControlManagerTest, EffectsAfterEachSequence) {
  struct Case {
    std::string name;
    std::function<void(DefaultControlManager&)> act;
    bool swordDamageOn;
    std::int32_t swordDamageAmount;
    bool archerDamageOn;
  };
  const Case cases[] = {
      {"a later amount replaces an earlier one",
       [](DefaultControlManager& c) {
         c.EnableBooster(EntityType::Sword, IDBooster::Damage, 20);
         c.EnableBooster(EntityType::Sword, IDBooster::Damage, 50);
       },
       true, 50, false},
      {"switching off keeps the amount",
       [](DefaultControlManager& c) {
         c.EnableBooster(EntityType::Sword, IDBooster::Damage, 30);
         c.DisableBooster(EntityType::Sword, IDBooster::Damage);
       },
       false, 30, false},
      {"switching on again after off",
       [](DefaultControlManager& c) {
         c.EnableBooster(EntityType::Sword, IDBooster::Damage, 30);
         c.DisableBooster(EntityType::Sword, IDBooster::Damage);
         c.EnableBooster(EntityType::Sword, IDBooster::Damage, 40);
       },
       true, 40, false},
      {"switching off an unknown kind or effect changes nothing",
       [](DefaultControlManager& c) {
         // Nothing has been enabled for this kind yet, so the call must cope with a missing entry.
         // The later Defense call meets a known kind with an unknown effect.
         c.DisableBooster(EntityType::Giant, IDBooster::Damage);
         c.EnableBooster(EntityType::Sword, IDBooster::Damage, 10);
         c.DisableBooster(EntityType::Sword, IDBooster::Defense);
       },
       true, 10, false},
      {"effects are kept per kind",
       [](DefaultControlManager& c) { c.EnableBooster(EntityType::Archer, IDBooster::Damage, 25); }, false, 0,
       true},
      {"effects are kept per effect id",
       [](DefaultControlManager& c) { c.EnableBooster(EntityType::Sword, IDBooster::SpeedAttack, 25); }, false, 0,
       false},
  };
  for (const Case& c : cases) {
    // A new manager for each row keeps one row's boosters out of the next; c.name in the messages
    // tells which row failed.
    DefaultControlManager control;
    c.act(control);
    EXPECT_EQ(control.IsBoosterEnable(EntityType::Sword, IDBooster::Damage), c.swordDamageOn) << c.name;
    EXPECT_EQ(control.GetBoosterAmount(EntityType::Sword, IDBooster::Damage), c.swordDamageAmount) << c.name;
    EXPECT_EQ(control.IsBoosterEnable(EntityType::Archer, IDBooster::Damage), c.archerDamageOn) << c.name;
  }
}

}  // namespace
}  // namespace Varnhold::Manager
