/*
 * Pins down how frame time, scaled by speed, becomes fixed steps, first over sixty frames at
 * several speeds and then for the carried remainder and the cap on a long frame.
 */
#include "Engine/Utils/StepAccumulator.h"

#include <gtest/gtest.h>

namespace Engine::Utils {
namespace {

int StepsInOneSecond(float speed) {
  StepAccumulator accumulator;
  int steps = 0;
  for (int frame = 0; frame < 60; ++frame) {
    accumulator.Advance(StepAccumulator::kStepSeconds, speed, [&](float delta) {
      EXPECT_EQ(delta, StepAccumulator::kStepSeconds);
      ++steps;
    });
  }
  return steps;
}

TEST(StepAccumulatorTest, SixtyStepsASecondAtSpeedOneAndOneHundredTwentyAtSpeedTwo) {
  EXPECT_EQ(StepsInOneSecond(1.0F), 60);
  EXPECT_EQ(StepsInOneSecond(2.0F), 120);
  EXPECT_EQ(StepsInOneSecond(0.0F), 0) << "paused";
}

TEST(StepAccumulatorTest, TheRemainderCarriesOverAndAStallIsCapped) {
  StepAccumulator accumulator;
  const auto none = [](float) {};
  EXPECT_EQ(accumulator.Advance(0.025F, 1.0F, none), 1);
  EXPECT_NEAR(accumulator.Remainder(), 0.0083333F, 1e-6F);
  // The 0.0083333 s left over plus 0.01 s makes 0.0183333 s, just over one step of 1/60 s; without
  // the carry this frame would give no step.
  EXPECT_EQ(accumulator.Advance(0.01F, 1.0F, none), 1) << "the carried remainder completes a step";
  EXPECT_EQ(accumulator.Advance(5.0F, 1.0F, none), 20) << "a five-second stall counts as a third of a second";
}

}  // namespace
}  // namespace Engine::Utils
