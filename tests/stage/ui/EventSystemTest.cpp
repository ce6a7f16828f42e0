// Taps and drags reach the top-most raycast target only: sibling and canvas order, canvas groups,
// inactive objects, non-interactable buttons, the input-blocking layer and the overlay above it.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "stage/core/Time.h"
#include "stage/ui/CanvasGroup.h"
#include "stage/ui/InputBlocker.h"

namespace stage {
namespace {

using namespace testing;

// Middle of the 800 by 600 screen, where a button with a zero offset sits.
constexpr Vector2 kCentre{400, 300};

class EventSystemTest : public UiTest {
 protected:
  Canvas& hud_ = MakeCanvas("Hud");
};

TEST_F(EventSystemTest, TapGoesToTheLastSiblingOnly) {
  int below = 0;
  int above = 0;
  MakeButton(hud_.GetObject(), "below", {}, {200, 200}, kRed, &below);
  MakeButton(hud_.GetObject(), "above", {}, {100, 100}, kGreen, &above);
  Tap(kCentre);
  EXPECT_EQ(above, 1);
  EXPECT_EQ(below, 0);
  // At x = 480 the tap is outside the upper button, which ends at 450, but inside the lower one,
  // which ends at 500.
  Tap(kCentre + Vector2{80, 0});
  EXPECT_EQ(below, 1);
  EXPECT_EQ(above, 1);
  EXPECT_TRUE(ui_->Events().IsPointerOverUi(kCentre));
  EXPECT_FALSE(ui_->Events().IsPointerOverUi({10, 10}));
}

TEST_F(EventSystemTest, OnlyThePrimaryButtonPresses) {
  int clicks = 0;
  MakeButton(hud_.GetObject(), "button", {}, {100, 100}, kGreen, &clicks);
  Push(InputEventType::PointerDown, kCentre);
  InputEvent right;
  right.type = InputEventType::PointerUp;
  right.positionPx = kCentre;
  right.button = 3;
  render_->Input().Push(right);
  // The press has to stay open across this frame, because the release belongs to another button.
  Frame();
  EXPECT_EQ(clicks, 0) << "a right button release does not end the left press";
  Push(InputEventType::PointerUp, kCentre);
  Frame();
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, HigherCanvasWinsWhateverTheCreationOrder) {
  // Created first but sorted at 10, so it must beat the later canvas at 0, whose button is also
  // the larger one.
  Canvas& dialogs = MakeCanvas("Dialogs", 10);
  Canvas& late = MakeCanvas("LateHud", 0);
  int dialog = 0;
  int hud = 0;
  MakeButton(dialogs.GetObject(), "panel", {}, {100, 100}, kBlue, &dialog);
  MakeButton(late.GetObject(), "hud", {}, {300, 300}, kRed, &hud);
  Tap(kCentre);
  EXPECT_EQ(dialog, 1);
  EXPECT_EQ(hud, 0);
}

TEST_F(EventSystemTest, ChildrenOfAButtonPassTheirTapToIt) {
  int clicks = 0;
  Button& button = MakeButton(hud_.GetObject(), "button", {}, {200, 80}, kGreen, &clicks);
  // The label covers the centre and is itself the raycast target; the click reaches the button as
  // its parent.
  Box(button.GetObject(), "label", {}, {100, 40}, kYellow);
  Tap(kCentre);
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, InactiveAndNonInteractableButtons) {
  int below = 0;
  int above = 0;
  MakeButton(hud_.GetObject(), "below", {}, {200, 200}, kRed, &below);
  Button& top = MakeButton(hud_.GetObject(), "above", {}, {100, 100}, kGreen, &above);

  // The button stays a raycast target when it is not interactable, so the tap ends there and does
  // not fall through.
  top.SetInteractable(false);
  Tap(kCentre);
  EXPECT_EQ(above, 0) << "a non-interactable button ignores the tap";
  EXPECT_EQ(below, 0) << "and still swallows it";
  Frame();
  EXPECT_EQ(top.TargetGraphic()->TransitionTint(), top.Colors().disabled) << "drawn dimmed";

  // Deactivating takes the object out of raycasting altogether, unlike the case above.
  top.GetObject().SetActive(false);
  Tap(kCentre);
  EXPECT_EQ(above, 0);
  EXPECT_EQ(below, 1) << "an inactive object receives nothing and hides nothing";
}

// The settings add up from step to step: by the last tap the group is transparent, not
// interactable and not blocking.
TEST_F(EventSystemTest, CanvasGroupsBlockOrPassRaycastsAndGateInteraction) {
  int below = 0;
  int inside = 0;
  MakeButton(hud_.GetObject(), "below", {}, {300, 300}, kRed, &below);
  RectTransform& panel = RectTransform::Create("panel", hud_.GetObject());
  panel.SetSizeDelta({200, 200});
  CanvasGroup& group = panel.GetObject().AddComponent<CanvasGroup>();
  MakeButton(panel.GetObject(), "inside", {}, {100, 100}, kGreen, &inside);

  group.SetAlpha(0.0F);
  Tap(kCentre);
  EXPECT_EQ(inside, 1) << "alpha 0 still receives and blocks input";

  // The group disables the button inside it, but its graphics still catch the ray, so the button
  // below gets nothing.
  group.SetInteractable(false);
  Tap(kCentre);
  EXPECT_EQ(inside, 1);
  EXPECT_EQ(below, 0);

  group.SetBlocksRaycasts(false);
  Tap(kCentre);
  EXPECT_EQ(below, 1) << "taps fall through a group that does not block raycasts";
}

TEST_F(EventSystemTest, OutsideAreaReceivesTapsAroundThePanelOnly) {
  Canvas& dialogs = MakeCanvas("Dialogs", 10);
  int outside = 0;
  int hud = 0;
  MakeButton(hud_.GetObject(), "hud", {-300, 0}, {100, 100}, kRed, &hud);
  RectTransform& area = RectTransform::Create("outside", dialogs.GetObject());
  area.Stretch();
  // The image gives the area something to hit; being fully clear does not stop it from catching
  // taps.
  area.GetObject().AddComponent<Image>().SetColor(Color::Clear);
  area.GetObject().AddComponent<Button>().onClick.Connect([&outside] { ++outside; });
  // A later sibling of the area, not its child. As a child it would pass its taps up to the area's
  // button, and a tap on the panel would count as outside.
  Box(dialogs.GetObject(), "panel", {}, {300, 200}, kBlue);

  Tap(kCentre);
  EXPECT_EQ(outside, 0);
  // This point is the centre of the HUD button, 300 left of the middle, so the tap also shows that
  // the HUD is covered.
  Tap({100, 300});
  EXPECT_EQ(outside, 1);
  EXPECT_EQ(hud, 0) << "the dialog's background blocks the HUD below";
}

TEST_F(EventSystemTest, BlockerSwallowsGameTapsButNotTheOverlay) {
  Canvas& overlay = MakeCanvas("Overlay", UiLayers::kOverlaySortOrder);
  int game = 0;
  int adClose = 0;
  MakeButton(hud_.GetObject(), "play", {}, {100, 100}, kGreen, &game);
  MakeButton(overlay.GetObject(), "close", {300, 200}, {60, 60}, kRed, &adClose);

  // Two blockers are active at once, and the game stays blocked until neither is left.
  Object& first = Object::Create("BlockDialog");
  first.AddComponent<InputBlocker>();
  Object& second = Object::Create("BlockDialog");
  second.AddComponent<InputBlocker>();
  Tap(kCentre);
  // UI offsets count y upwards and screen positions downwards, so the button at {300, 200} is hit
  // at 400 + 300 and 300 - 200.
  Tap({700, 100});
  EXPECT_EQ(game, 0);
  EXPECT_EQ(adClose, 1) << "the ad's close button works while the game is blocked";

  first.Destroy();
  Frame();
  Tap(kCentre);
  EXPECT_EQ(game, 0) << "blockers stack";
  // Deactivating a blocker lifts its block just as destroying it does.
  second.SetActive(false);
  Tap(kCentre);
  EXPECT_EQ(game, 1);
}

TEST_F(EventSystemTest, TapsWorkAtTimeScaleZeroAndFromTouches) {
  int clicks = 0;
  MakeButton(hud_.GetObject(), "button", {}, {100, 100}, kGreen, &clicks);
  // The scale is global and stays 0 for both taps, so presses and clicks must not depend on scaled
  // time.
  Time::SetTimeScale(0.0);
  Tap(kCentre);
  Tap(kCentre, 0);
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, ReleasingOutsideOrDraggingAnotherObjectCancelsTheClick) {
  int clicks = 0;
  Button& button = MakeButton(hud_.GetObject(), "button", {}, {100, 100}, kGreen, &clicks);
  Push(InputEventType::PointerDown, kCentre);
  Frame();
  EXPECT_TRUE(button.IsPressed());
  EXPECT_EQ(button.TargetGraphic()->TransitionTint(), button.Colors().pressed);
  // A click needs the release on the pressed button. Letting go elsewhere still clears the pressed
  // state.
  Push(InputEventType::PointerUp, {10, 10});
  Frame();
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(clicks, 0);
  // A small wobble under the drag threshold is still a tap.
  Drag(kCentre, kCentre + Vector2{4, 3}, 2);
  // The pointer moved 5 pixels in all and was released inside the button.
  EXPECT_EQ(clicks, 1);
}

TEST_F(EventSystemTest, CopiedButtonKeepsItsBoundHandlersAndCodeAddsMore) {
  int original = 0;
  int added = 0;
  Button& button = MakeButton(hud_.GetObject(), "button", {-200, 0}, {100, 100}, kGreen, &original);
  Button& copy = Object::Instantiate(button, &hud_.GetObject());
  // The copy starts on top of the original, so it is moved to 200 right of the middle, where the
  // tap at x = 600 hits it alone.
  copy.GetObject().GetComponent<RectTransform>()->SetAnchoredPosition({200, 0});
  copy.onClick.Connect([&added] { ++added; });
  Tap({600, 300});
  // The handler carried over by the copy raises the original's counter, as it captured the same
  // variable.
  EXPECT_EQ(original, 1);
  EXPECT_EQ(added, 1);
}

}  // namespace
}  // namespace stage
