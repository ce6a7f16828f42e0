/*
 * Runs three rounds of six blows through the cycle: the drawn attack passes unchanged except on
 * the sixth, which becomes Attack3 and sets the counter back to 0.
 */
#include "Engine/Entities/StompCycle.h"

#include <gtest/gtest.h>

namespace Engine::Entities {
namespace {

using Components::ActionAnimation;

TEST(StompCycleTest, EverySixthBlowIsTheStomp) {
  StompCycle cycle;
  for (int blow = 1; blow <= 18; ++blow) {
    const ActionAnimation drawn = blow % 2 == 0 ? ActionAnimation::Attack1 : ActionAnimation::Attack2;
    EXPECT_EQ(cycle.NextBlow(drawn), blow % 6 == 0 ? ActionAnimation::Attack3 : drawn) << blow;
    EXPECT_EQ(cycle.NumAttack(), blow % 6);
  }
}

}  // namespace
}  // namespace Engine::Entities
