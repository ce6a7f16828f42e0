// What the painter draws: canvas-group alpha multiplies the subtree, disabled graphics and
// inactive objects draw nothing, colour transitions tint, filled images show their amount, and
// a mask clips its branch.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "stage/ui/CanvasGroup.h"
#include "stage/ui/Mask.h"

namespace stage {
namespace {

using namespace testing;

using UiPaintTest = CanvasTest;

TEST_F(UiPaintTest, GroupAlphasMultiplyDownTheTree) {
  RectTransform& outer = RectTransform::Create("outer", canvas_.GetObject());
  outer.GetObject().AddComponent<CanvasGroup>().SetAlpha(0.5F);
  RectTransform& inner = RectTransform::Create("inner", outer.GetObject());
  inner.GetObject().AddComponent<CanvasGroup>().SetAlpha(0.5F);
  Box(outer.GetObject(), "half", {-200, 0}, {100, 100}, kRed);
  // Three factors meet here: 0.5 from outer, 0.5 from inner and 0.5 from the colour's own alpha,
  // which makes 0.125 over black. "half" passes through outer alone and keeps 0.5.
  Box(inner.GetObject(), "quarter", {200, 0}, {100, 100}, Color{1.0F, 0.0F, 0.0F, 0.5F});
  Frame();
  EXPECT_NEAR(Pixel(200, 300).r, 0.5F, 0.02F);
  EXPECT_NEAR(Pixel(600, 300).r, 0.125F, 0.02F);
}

TEST_F(UiPaintTest, DisabledInactiveTintedAndFilled) {
  Image& disabled = Box(canvas_.GetObject(), "disabled", {-300, 0}, {50, 50}, kRed);
  disabled.SetEnabled(false);
  Image& hidden = Box(canvas_.GetObject(), "hidden", {-200, 0}, {50, 50}, kRed);
  hidden.GetObject().SetActive(false);
  // No click counter is needed: only the tint of a button that cannot be used is looked at.
  Button& button = MakeButton(canvas_.GetObject(), "button", {-100, 0}, {50, 50}, Color::White, nullptr);
  button.SetInteractable(false);
  // The bar is centred on 400 + 150 = 550 and spans 450..650. A quarter of 200 is 50, so it is
  // filled from 450 to 500: 460 is green and 520 shows the background.
  Image& bar = Box(canvas_.GetObject(), "bar", {150, 0}, {200, 40}, kGreen);
  bar.SetType(Image::Type::Filled);
  bar.SetFillMethod(FillMethod::Horizontal);
  bar.SetFillAmount(0.25F);
  Frame();
  EXPECT_TRUE(Near(Pixel(100, 300), Color::Black));
  EXPECT_TRUE(Near(Pixel(200, 300), Color::Black));
  // The white image takes the disabled tint, grey 0.78 at alpha 0.5, which leaves 0.39 over black.
  EXPECT_NEAR(Pixel(300, 300).r, 0.78F * 0.5F, 0.03F) << "dimmed: disabled tint with its alpha";
  EXPECT_TRUE(Near(Pixel(460, 300), kGreen)) << "the first quarter of the bar";
  EXPECT_TRUE(Near(Pixel(520, 300), Color::Black));
}

TEST_F(UiPaintTest, MaskClipsItsBranch) {
  RectTransform& window = RectTransform::Create("window", canvas_.GetObject());
  window.SetSizeDelta({100, 100});
  window.GetObject().AddComponent<Mask>();
  // The image spans 200..600 but its parent window only 350..450. The samples at 340 and 460 are
  // inside the image and 10 units outside the window, so only the mask can make them black.
  Box(window.GetObject(), "wide", {}, {400, 50}, kYellow);
  Frame();
  EXPECT_TRUE(Near(Pixel(400, 300), kYellow));
  EXPECT_TRUE(Near(Pixel(460, 300), Color::Black));
  EXPECT_TRUE(Near(Pixel(340, 300), Color::Black));
}

}  // namespace
}  // namespace stage
