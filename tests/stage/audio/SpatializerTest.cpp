/*
 * Checks the two steps from position to loudspeakers: Compute turns an offset from the listener
 * into a gain and a pan, and Balance turns a pan into left and right gains. Both are static calls
 * judged by their results alone, so the cases can run in any order.
 */
#include "stage/audio/Spatializer.h"

#include <gtest/gtest.h>

namespace stage {
namespace {

// The game's battle channels: fully positional, heard fully up to 2 units, silent from 6.
constexpr SpatialSettings kBattle{.spatialBlend = 1.0F, .minDistance = 2.0F, .maxDistance = 6.0F};

struct DistanceCase {
  float offsetX;
  float offsetY;
  float gain;
  float pan;
};

class SpatializerDistance : public ::testing::TestWithParam<DistanceCase> {};

// The gain falls as (6 - distance) / (6 - 2), held between 0 and 1, and the pan is offsetX / 6,
// held between -1 and 1. For the offset (3, 4) the distance is 5, so the gain is 0.25 and the pan
// 0.5.
TEST_P(SpatializerDistance, AttenuatesLinearlyAndPansBySide) {
  const auto& c = GetParam();
  const SpatialMix mix = Spatializer::Compute(kBattle, c.offsetX, c.offsetY, 0.0F);
  EXPECT_NEAR(mix.gain, c.gain, 1e-5F);
  EXPECT_NEAR(mix.pan, c.pan, 1e-5F);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SpatializerDistance,
    ::testing::Values(DistanceCase{0.0F, 0.0F, 1.0F, 0.0F},     // on the listener
                      DistanceCase{1.5F, 0.0F, 1.0F, 0.25F},    // inside the minimum distance
                      DistanceCase{2.0F, 0.0F, 1.0F, 1.0F / 3}, // at the minimum distance
                      DistanceCase{3.0F, 0.0F, 0.75F, 0.5F},
                      DistanceCase{-4.0F, 0.0F, 0.5F, -2.0F / 3},
                      DistanceCase{0.0F, 5.0F, 0.25F, 0.0F},    // straight ahead: no pan
                      DistanceCase{6.0F, 0.0F, 0.0F, 1.0F},     // at the maximum distance
                      DistanceCase{-9.0F, 0.0F, 0.0F, -1.0F},   // beyond it, clamped pan
                      DistanceCase{3.0F, 4.0F, 0.25F, 0.5F}));  // distance 5 off the axis

TEST(Spatializer, BlendMixesBetweenPlainAndPositional) {
  SpatialSettings halfway = kBattle;
  halfway.spatialBlend = 0.5F;
  // At 4 units the positional gain is 0.5 and the pan 2/3. Half the blend moves the gain halfway
  // back to 1, giving 0.75, and halves the pan to 1/3.
  const SpatialMix mix = Spatializer::Compute(halfway, 4.0F, 0.0F, 0.0F);
  EXPECT_NEAR(mix.gain, 0.75F, 1e-5F);
  EXPECT_NEAR(mix.pan, 1.0F / 3, 1e-5F);

  SpatialSettings plain = kBattle;
  plain.spatialBlend = 0.0F;
  const SpatialMix flat = Spatializer::Compute(plain, 100.0F, 0.0F, 0.0F);
  EXPECT_FLOAT_EQ(flat.gain, 1.0F);
  EXPECT_FLOAT_EQ(flat.pan, 0.0F);
}

TEST(Spatializer, BalanceKeepsTheCentreFullAndSilencesTheFarSide) {
  struct Case {
    float pan, left, right;
  };
  // Only the side away from the pan is lowered: -0.25 leaves the right at 0.75. The pan of -3 is
  // clamped, so the right ends at 0 and not below.
  for (const Case c : {Case{0.0F, 1.0F, 1.0F}, Case{0.5F, 0.5F, 1.0F}, Case{1.0F, 0.0F, 1.0F},
                       Case{-0.25F, 1.0F, 0.75F}, Case{-3.0F, 1.0F, 0.0F}}) {
    const SpeakerGains gains = Spatializer::Balance(c.pan);
    EXPECT_FLOAT_EQ(gains.left, c.left) << "pan " << c.pan;
    EXPECT_FLOAT_EQ(gains.right, c.right) << "pan " << c.pan;
  }
}

}  // namespace
}  // namespace stage
