// The live skeleton: world transforms down the bone chain, timelines applied over the setup pose,
// skins resolved over the default skin, missing skins refused, and data swapped at run time.
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "stage/anim/Skeleton.h"
#include "stage/base/Log.h"

namespace stage {
namespace {

using testing::FixtureData;

void ExpectPoint(Vector2 actual, Vector2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4F);
  EXPECT_NEAR(actual.y, expected.y, 1e-4F);
}

// The constructor already leaves valid world transforms, since the first check runs before any
// explicit update.
TEST(SkeletonTest, WorldTransformsFollowTheBoneChain) {
  Skeleton skeleton(FixtureData());
  // The arm starts at (1, 0) pointing up; the hand sits two units along it.
  ExpectPoint(skeleton.Bones()[2].world.Apply({0.0F, 0.0F}), {1.0F, 2.0F});
  skeleton.Bones()[0].rotationDegrees = 90.0F;
  skeleton.Bones()[0].scale = {2.0F, 2.0F};
  // Rotation and scale were written to the root alone, and this call carries them down the chain.
  // The arm's (1, 0) scales to (2, 0) and turns to (0, 2); the hand's (1, 2) scales to (2, 4) and
  // turns to (-4, 2).
  skeleton.UpdateWorldTransform();
  ExpectPoint(skeleton.Bones()[1].world.Apply({0.0F, 0.0F}), {0.0F, 2.0F});
  ExpectPoint(skeleton.Bones()[2].world.Apply({0.0F, 0.0F}), {-4.0F, 2.0F});
}

TEST(SkeletonTest, TimelinesBlendLinearKeysAndHoldSteppedOnes) {
  const auto data = FixtureData();
  Skeleton skeleton(data);
  const Animation& poses = *data->FindAnimation("Poses");
  struct Case {
    float time;
    float rotation;
    Vector2 position;
    float scaleX;
    float red;
    const char* attachment;
  };
  // Rotation, scale and red blend between keys: halfway from 90 to 180 degrees is 135, and 0.9 of
  // the way is 171. Position is stepped, so it stays at (1, 0) until its next key. The sample at
  // 2.0 shows that the last values hold instead of extrapolating, which would give 270 degrees.
  for (const Case& c :
       {Case{0.0F, 90.0F, {1.0F, 0.0F}, 1.0F, 0.0F, "fist"}, Case{0.5F, 135.0F, {1.0F, 0.0F}, 2.0F, 0.5F, "open"},
        Case{0.9F, 171.0F, {1.0F, 0.0F}, 2.8F, 0.9F, ""}, Case{2.0F, 180.0F, {5.0F, 2.0F}, 3.0F, 1.0F, ""}}) {
    SCOPED_TRACE(c.time);
    // Resetting first keeps the cases independent, so no value from an earlier time can stand in
    // for one the timeline failed to set.
    skeleton.SetToSetupPose();
    poses.Apply(skeleton, c.time);
    EXPECT_NEAR(skeleton.Bones()[1].rotationDegrees, c.rotation, 1e-3F);
    ExpectPoint(skeleton.Bones()[1].position, c.position);
    EXPECT_NEAR(skeleton.Bones()[1].scale.x, c.scaleX, 1e-4F);
    EXPECT_NEAR(skeleton.Slots()[1].color.r, c.red, 1e-3F);
    EXPECT_EQ(skeleton.Slots()[1].attachmentName, c.attachment);
    // An empty attachment name must go with a null pointer, and a name with a resolved one.
    EXPECT_EQ(skeleton.Slots()[1].attachment == nullptr, std::string(c.attachment).empty());
  }
  // The last case left the slot without an attachment, so getting "fist" back shows that the reset
  // restores attachments as well as colours.
  skeleton.SetToSetupPose();
  EXPECT_FLOAT_EQ(skeleton.Slots()[1].color.a, 128.0F / 255.0F) << "setup colour comes back";
  EXPECT_EQ(skeleton.Slots()[1].attachmentName, "fist");
}

TEST(SkeletonTest, SkinOverridesTheDefaultAndFallsBackToIt) {
  Skeleton skeleton(FixtureData());
  // The checks below compare addresses, so returning to "default" has to give back this very
  // attachment and not an equal one.
  const Attachment* defaultBody = skeleton.Slots()[0].attachment;
  ASSERT_NE(defaultBody, nullptr);
  EXPECT_TRUE(skeleton.SetSkin("Enemy"));
  EXPECT_EQ(skeleton.SkinName(), "Enemy");
  ASSERT_NE(skeleton.Slots()[0].attachment, nullptr);
  EXPECT_NE(skeleton.Slots()[0].attachment, defaultBody);
  EXPECT_FLOAT_EQ(skeleton.Slots()[0].attachment->Vertices().front().color.r, 1.0F) << "the enemy body is red";
  EXPECT_NE(skeleton.Slots()[1].attachment, nullptr) << "the hand comes from the default skin";
  EXPECT_TRUE(skeleton.SetSkin("default"));
  EXPECT_EQ(skeleton.Slots()[0].attachment, defaultBody);
}

TEST(SkeletonTest, MissingSkinIsRefusedLoggedAndLeavesTheCurrentOne) {
  ScopedLogCapture capture;
  Skeleton skeleton(FixtureData());
  ASSERT_TRUE(skeleton.SetSkin("Enemy"));
  // Taken after the switch to "Enemy", so a refused skin that reset the slots to the default would
  // be caught.
  const Attachment* body = skeleton.Slots()[0].attachment;
  EXPECT_FALSE(skeleton.SetSkin("statue9"));
  EXPECT_EQ(skeleton.SkinName(), "Enemy");
  EXPECT_EQ(skeleton.Slots()[0].attachment, body);
  EXPECT_TRUE(capture.Sink().Contains("Skeletons/Fixture: no skin \"statue9\""));
}

TEST(SkeletonTest, SwappedDataRebuildsTheInstanceAndKeepsTheSkinWhereItExists) {
  ScopedLogCapture capture;
  Skeleton skeleton(FixtureData());
  ASSERT_TRUE(skeleton.SetSkin("Enemy"));
  skeleton.SetTimeScale(2.0F);
  skeleton.Bones()[1].rotationDegrees = 10.0F;

  // The alternative data: one bone fewer, the same "Enemy" skin, and nothing else.
  const auto viking = FixtureData(R"({"bones": [{"name": "root"}, {"name": "arm", "parent": "root", "y": 3}],
    "slots": [{"name": "body", "bone": "arm", "attachment": "body"}],
    "skins": {"Enemy": {"body": {"body": {"type": "circle", "radius": 1}}}},
    "animations": {"Idle": {"duration": 2}}})");
  // World transforms are checked below without an update call, so swapping the data has to refresh
  // them itself.
  skeleton.SetData(viking);
  EXPECT_EQ(&skeleton.Data(), viking.get());
  EXPECT_EQ(skeleton.Bones().size(), 2U);
  EXPECT_EQ(skeleton.Slots().size(), 1U);
  EXPECT_EQ(skeleton.SkinName(), "Enemy");
  EXPECT_NE(skeleton.Slots()[0].attachment, nullptr);
  ExpectPoint(skeleton.Bones()[1].world.Apply({0.0F, 0.0F}), {0.0F, 3.0F});
  EXPECT_FLOAT_EQ(skeleton.TimeScale(), 2.0F);

  // SetSkin keeps the current skin when a name is missing, but here the old skin's data is gone,
  // so the swap falls back to "default" even though this data lists no skins.
  skeleton.SetData(FixtureData(R"({"bones": [{"name": "root"}]})"));
  EXPECT_EQ(skeleton.SkinName(), "default") << "a skin the new data lacks falls back to the default";
  EXPECT_TRUE(capture.Sink().Contains("no skin \"Enemy\", wearing \"default\""));
}

TEST(SkeletonTest, TimeScaleNeverGoesNegative) {
  Skeleton skeleton(FixtureData());
  skeleton.SetTimeScale(-1.0F);
  EXPECT_FLOAT_EQ(skeleton.TimeScale(), 0.0F);
}

}  // namespace
}  // namespace stage
