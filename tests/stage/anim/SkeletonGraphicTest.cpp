// The UI variant in a canvas: drawn from its rectangle's pivot at its pixels per unit, faded with
// its colour, and played frame by frame like the world component.
#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "stage/anim/SkeletonGraphic.h"
#include "stage/ui/UiFixture.h"

namespace stage {
namespace {

using testing::FixtureData;
using testing::kGrey;

class SkeletonGraphicTest : public testing::UiTest {
 protected:
  SkeletonGraphic& Preview() {
    Canvas& canvas = MakeCanvas("Canvas");
    Box(canvas.GetObject(), "backdrop", {}, {800, 600}, kGrey);
    RectTransform& rect = RectTransform::Create("Preview", canvas.GetObject());
    rect.SetSizeDelta({200, 200});
    rect.SetPivot({0.5F, 0.0F});
    rect.SetAnchoredPosition({0.0F, -100.0F});
    auto& graphic = rect.GetObject().AddComponent<SkeletonGraphic>();
    graphic.SetSkeletonData(FixtureData());
    graphic.SetPixelsPerUnit(50.0F);
    rect_ = &rect;
    return graphic;
  }
  Color At(Vector2 local) const {
    const Vector2 p = rect_->LocalToScreen(local);
    return testing::PixelAt(render_->GetRenderer(), p.x, p.y);
  }

  RectTransform* rect_ = nullptr;
};

TEST_F(SkeletonGraphicTest, DrawsFromThePivotAtItsPixelsPerUnit) {
  Preview();
  Frame();
  EXPECT_TRUE(testing::Near(At({0.0F, 15.0F}), Color{0.0F, 0.0F, 1.0F, 1.0F})) << "the body circle, 25 px round";
  EXPECT_TRUE(testing::Near(At({0.0F, 35.0F}), kGrey)) << "and no larger";
  // The hand triangle, half transparent green, starts one unit right and two up (50, 100) and
  // reaches up and back along its bone.
  const Color hand = At({40.0F, 110.0F});
  EXPECT_GT(hand.g, hand.r + 0.2F);
  EXPECT_TRUE(testing::Near(At({-40.0F, 110.0F}), kGrey));
}

TEST_F(SkeletonGraphicTest, ItsColourFadesTheSkeleton) {
  SkeletonGraphic& graphic = Preview();
  graphic.SetColor(Color::White.WithAlpha(0.0F));
  Frame();
  EXPECT_TRUE(testing::Near(At({0.0F, 15.0F}), kGrey));
}

TEST_F(SkeletonGraphicTest, PlaysFrameByFrameAndPosesTheSkeleton) {
  SkeletonGraphic& graphic = Preview();
  testing::Recorder recorder(*graphic.GetState());
  graphic.GetState()->SetAnimation("Attack", false)->SetTrackTime(0.2F);
  Frames(30);
  EXPECT_EQ(recorder.log, (std::vector<std::string>{"hit:Attack", "complete:Attack"}));
  EXPECT_FLOAT_EQ(graphic.GetSkeleton()->Bones()[1].rotationDegrees, 180.0F);
}

}  // namespace
}  // namespace stage
