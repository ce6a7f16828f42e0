/*
 * Runs a timed booster inside a stepping world and watches it through a control manager. Applying
 * the booster switches the effect on through one callback, and running out of time switches it off
 * through the other, so the tests read the control manager and not the component. Time is moved
 * either by battle steps or by bare frames, and only the steps may use it up.
 */
#include <gtest/gtest.h>

#include "Engine/Components/Boostable.h"
#include "Varnhold/Manager/Battle/DefaultControlManager.h"
#include "game/Engine/WorldFixture.h"

namespace Engine::Components {
namespace {

using Entities::EntityType;
using Strategy::IDBooster;

class BoostableTest : public testing::WorldTest {
 protected:
  BoostableTest() {
    Entities::Entity& entity = Make<testing::Miner>("BoosterControl");
    boostable_ = &entity.GetObject().AddComponent<Boostable>();
    // The booster entity's wiring: the effects switch on and off in the player's control state.
    boostable_->Boosters().SetBoostCallback(
        [this](IDBooster id, EntityType kind, std::int32_t amount) { control_.EnableBooster(kind, id, amount); });
    boostable_->Boosters().SetTimeEndCallback(
        [this](IDBooster id, EntityType kind) { control_.DisableBooster(kind, id); });
    // The entity joins the world after both callbacks are set, so no step can reach an unwired
    // component.
    world_->AddEntity(entity);
  }

  [[nodiscard]] bool SwordDamageOn() const { return control_.IsBoosterEnable(EntityType::Sword, IDBooster::Damage); }

  Boostable* boostable_ = nullptr;
  Varnhold::Manager::DefaultControlManager control_;
};

TEST_F(BoostableTest, EffectsLastTheirDurationInBattleSteps) {
  boostable_->Boosters().ApplyBooster(Strategy::BoosterType::SwordRage, IDBooster::Damage, EntityType::Sword, 2, 10);
  EXPECT_TRUE(SwordDamageOn());
  // At double speed the level scene runs two steps a frame: 600 steps take 300 frames, 5 s.
  Steps(598);
  EXPECT_TRUE(SwordDamageOn());
  // 598 and 3 make 601 steps, one past the 600 that a duration of 10 takes.
  Steps(3);
  EXPECT_FALSE(SwordDamageOn());
  // Switching off clears the enabled state but leaves the last amount readable.
  EXPECT_EQ(control_.GetBoosterAmount(EntityType::Sword, IDBooster::Damage), 2);
}

TEST_F(BoostableTest, NothingCountsWhileTheWorldDoesNotStep) {
  boostable_->Boosters().ApplyBooster(Strategy::BoosterType::SwordRage, IDBooster::Damage, EntityType::Sword, 2, 1);
  // 300 frames of 1/60 s are 5 s, well past the duration of 1, yet no battle step is run.
  for (int frame = 0; frame < 300; ++frame) Frame(1.0 / 60.0);
  EXPECT_TRUE(SwordDamageOn());
}

}  // namespace
}  // namespace Engine::Components
