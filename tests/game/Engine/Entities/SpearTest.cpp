/*
 * Lets one enemy blow land on a standing spear and checks that it costs no health, plays the
 * defense sound once and leaves the spear in its Defend pose.
 */
#include "Engine/Entities/Spear.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/Engine/FighterFixture.h"
#include "game/Engine/UnitFixture.h"

namespace Engine::testing {
namespace {

using Components::ActionAnimation;
using Entities::EntityType;
using Entities::FactionType;
using Varnhold::Manager::Audio;

class SpearTest : public FighterBattleTest {
 protected:
  RecordingAudio audio_;
};

TEST_F(SpearTest, AStandingSpearBlocksWithItsSoundAndPoseAndTakesNoDamage) {
  auto spear = MakeFighter<Entities::Spear>({.name = "Spear", .type = EntityType::Spear});
  // At 100 the block does not depend on luck, so exact results can be asked for.
  spear.soldier->shootable()->DefensePercent = 100;
  SoldierUnit attacker =
      MakeFighter<MeleeSoldier>({.name = "Attacker", .side = FactionType::Enemy, .position = {1.0F, 0.0F, 0.0F}});
  attacker.soldier->SetEnemy(spear.soldier);
  attacker.soldier->Shoot();
  // Playing stops as soon as the first blow is counted, so the single sound and the pose belong to
  // that blow.
  ASSERT_TRUE(PlayUntil([&] { return attacker.soldier->blows > 0; }));
  EXPECT_FLOAT_EQ(spear.health->GetCurrentHealth(), 100.0F);
  EXPECT_EQ(std::count(audio_.played.begin(), audio_.played.end(), Audio::Defense), 1);
  EXPECT_EQ(spear.soldier->skeletonAnimation()->CurrentAnimation(), ActionAnimation::Defend);
}

}  // namespace
}  // namespace Engine::testing
