/*
 * Covers a cloud's fixed step per frame, its wrap from left to right and its standstill at time
 * scale zero. Make puts one cloud 200 wide into a sky of 1280 by 720; a test then runs frames and
 * reads the anchored position. The time scale is shared by the whole engine, so TearDown sets it
 * back to 1 for the tests that follow.
 */
#include "Varnhold/UI/Battle/Cloud.h"

#include <gtest/gtest.h>

#include "game/Varnhold/EngineFixture.h"
#include "stage/core/Object.h"
#include "stage/core/Time.h"

namespace Varnhold::UI {
namespace {

class CloudTest : public Varnhold::Testing::EngineTest {
 protected:
  void TearDown() override { stage::Time::SetTimeScale(1.0); }

  // A cloud 200 wide at x, drifting 30 per frame.
  stage::RectTransform& Make(float x) {
    stage::Object& parent = stage::Object::Create("Sky");
    parent.AddComponent<stage::RectTransform>().SetSizeDelta({1280.0F, 720.0F});
    stage::RectTransform& rect = stage::RectTransform::Create("Cloud", parent);
    rect.SetSizeDelta({200.0F, 100.0F});
    rect.SetAnchoredPosition({x, 50.0F});
    rect.GetObject().AddComponent<Cloud>().speed = 30.0F;
    return rect;
  }
};

TEST_F(CloudTest, ACloudDriftsAFixedStepPerFrameAndComesBackFromTheRight) {
  stage::RectTransform& cloud = Make(-150.0F);
  Frame(0.5);  // started; a long frame moves it no further than a short one
  EXPECT_FLOAT_EQ(cloud.AnchoredPosition().x, -180.0F);
  Frame();
  // The step from -180 would reach -210, past -200, so x becomes exactly 200 and the 10 overshot
  // are dropped.
  EXPECT_FLOAT_EQ(cloud.AnchoredPosition().x, 200.0F) << "below minus its width it jumps to plus its width";
  EXPECT_FLOAT_EQ(cloud.AnchoredPosition().y, 50.0F);
}

TEST_F(CloudTest, NoCloudMovesWhileTheTimeScaleIsZero) {
  stage::RectTransform& cloud = Make(0.0F);
  stage::Time::SetTimeScale(0.0);
  Frames(5);
  EXPECT_FLOAT_EQ(cloud.AnchoredPosition().x, 0.0F);
  stage::Time::SetTimeScale(1.0);
  Frame();
  EXPECT_FLOAT_EQ(cloud.AnchoredPosition().x, -30.0F);
}

}  // namespace
}  // namespace Varnhold::UI
