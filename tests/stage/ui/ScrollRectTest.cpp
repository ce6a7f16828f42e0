// A horizontal scroll view: drags move the content (a button under the drag does not click),
// inertia carries on after release even at time scale 0, the elastic edge pulls back, and code
// that places the content stops the inertia.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "stage/core/Time.h"
#include "stage/tween/Tweens.h"
#include "stage/ui/Mask.h"
#include "stage/ui/ScrollRect.h"
#include "stage/ui/UiTweens.h"

namespace stage {
namespace {

using namespace testing;

// The viewport covers x 200 to 600 and y 200 to 400 on the screen, and the drags below start
// inside it. The content is 1200 wide with its pivot on its left edge, so anchored x 0 shows its
// start and 400 - 1200 = -800 shows its end; positions outside that range are past an edge.
class ScrollRectTest : public CanvasTest {
 protected:
  ScrollRectTest() {
    RectTransform& viewport = RectTransform::Create("viewport", canvas_.GetObject());
    viewport.SetSizeDelta({400, 200});
    viewport.GetObject().AddComponent<Image>().SetColor(kGrey);
    viewport.GetObject().AddComponent<Mask>();
    scroll_ = &viewport.GetObject().AddComponent<ScrollRect>();
    scroll_->SetVertical(false);
    content_ = &RectTransform::Create("content", viewport.GetObject());
    content_->SetAnchors({0, 0}, {0, 1});
    content_->SetPivot({0, 0.5F});
    content_->SetSizeDelta({1200, 0});
    scroll_->SetContent(content_);
    MakeButton(content_->GetObject(), "item", {}, {100, 100}, kGreen, &clicks_);
    Frame();
  }

  ScrollRect* scroll_ = nullptr;
  RectTransform* content_ = nullptr;
  int clicks_ = 0;
};

TEST_F(ScrollRectTest, DragMovesContentAndSwallowsTheClick) {
  // The item sits at the content's centre: 600 units in, off to the right of the viewport.
  content_->SetAnchoredPosition({-400, 0});
  Frame();
  // The button's centre is at 200 - 400 + 600 = 400 on the screen, so the press lands on it.
  // Moving 150 pixels left should bring the content to about -550.
  Drag({400, 300}, {250, 300});
  EXPECT_EQ(clicks_, 0);
  EXPECT_LT(content_->AnchoredPosition().x, -540.0F);
  EXPECT_EQ(content_->AnchoredPosition().y, 0.0F) << "vertical scrolling is off";
}

TEST_F(ScrollRectTest, InertiaRunsOnUnscaledTimeAndCodeStopsIt) {
  // Set before the drag, so that both the measured velocity and the glide have to come from
  // unscaled time.
  Time::SetTimeScale(0.0);
  Drag({500, 300}, {300, 300}, 5);
  const float released = content_->AnchoredPosition().x;
  EXPECT_LT(scroll_->Velocity().x, 0.0F);
  Frames(5);
  EXPECT_LT(content_->AnchoredPosition().x, released) << "keeps gliding while the game is paused";

  // Well inside -800 to 0, so no edge pull can move the content; any drift in the next frames
  // would be leftover inertia.
  content_->SetAnchoredPosition({-300, 0});
  Frames(3);
  EXPECT_EQ(scroll_->Velocity().x, 0.0F);
  EXPECT_FLOAT_EQ(content_->AnchoredPosition().x, -300.0F);
}

TEST_F(ScrollRectTest, ElasticEdgePullsBackAndTweensPlaceTheContent) {
  // The content starts at its left limit, so the whole 150-pixel drag goes past the edge and must
  // move it by less than 150.
  Drag({300, 300}, {450, 300}, 5);
  EXPECT_GT(content_->AnchoredPosition().x, 0.0F) << "dragged past the left edge";
  EXPECT_LT(content_->AnchoredPosition().x, 150.0F) << "with resistance";
  Frames(90);
  EXPECT_NEAR(content_->AnchoredPosition().x, 0.0F, 0.5F);

  TweenAnchorPosX(*content_, -500.0F, 0.5);
  // The frames have to outlast the half-second tween, so that its end value is read and not a
  // point on the way.
  Frames(40);
  EXPECT_NEAR(content_->AnchoredPosition().x, -500.0F, 0.01F);
  EXPECT_EQ(scroll_->Velocity().x, 0.0F);
}

TEST_F(ScrollRectTest, ClampedContentNeverLeavesItsBounds) {
  scroll_->SetMovement(ScrollRect::MovementType::Clamped);
  Drag({300, 300}, {500, 300}, 5);
  EXPECT_FLOAT_EQ(content_->AnchoredPosition().x, 0.0F);
  // 100 units short of the end: the 200-pixel drag would reach -900 and must stop at -800. The
  // frames after it show that inertia does not push further.
  content_->SetAnchoredPosition({-700, 0});
  Frame();
  Drag({300, 300}, {100, 300}, 5);
  Frames(30);
  EXPECT_FLOAT_EQ(content_->AnchoredPosition().x, -800.0F);
}

TEST_F(ScrollRectTest, VerticalScrollingMovesOnlyAlongY) {
  scroll_->SetHorizontal(false);
  scroll_->SetVertical(true);
  // The content now hangs from the viewport's top edge, as wide as the viewport and 800 high.
  // Scrolling down raises it, so anchored y runs from 0 to 800 - 200 = 600.
  content_->SetAnchors({0, 1}, {1, 1});
  content_->SetPivot({0.5F, 1});
  content_->SetSizeDelta({0, 800});
  content_->SetAnchoredPosition({});
  Frame();
  // The 20 pixels of sideways movement are there to be ignored, as x must stay at 0.
  Drag({400, 350}, {380, 250}, 5);
  Frames(60);
  EXPECT_FLOAT_EQ(content_->AnchoredPosition().x, 0.0F);
  EXPECT_GT(content_->AnchoredPosition().y, 99.0F) << "dragged up by 100 and glided on";
  EXPECT_LE(content_->AnchoredPosition().y, 600.0F) << "never past the bottom edge for long";
}

}  // namespace
}  // namespace stage
