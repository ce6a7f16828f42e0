// Texts: wrapping at spaces and between CJK characters, alignment inside the rectangle, and
// drawing at the canvas's pixel size.
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "stage/ui/Text.h"
#include "stage/ui/TextWrap.h"

namespace stage {
namespace {

using namespace testing;

// Expected widths come from measuring the loaded fonts, and drawn text is judged by counting
// pixels that differ from the background, so the tests hold no exact glyph shapes.
class TextTest : public UiTest {};

TEST_F(TextTest, WrapsAtSpacesAndAnywhereInCjkKeepingLineFeeds) {
  FontLibrary& fonts = ui_->Fonts();
  const TextStyle style{"", 20, TextAlign::Left};
  // The limit is the measured width of the first two words plus a little slack, so the break must
  // fall before the third. Both spaces at the break disappear; neither ends the first line nor
  // starts the second.
  const float wordWidth = fonts.Measure("Buy miner", style).widthPx;
  EXPECT_EQ(WrapText(fonts, "Buy miner  now", style, wordWidth + 2.0F), "Buy miner\nnow");
  EXPECT_EQ(WrapText(fonts, "one\ntwo", style, 1000.0F), "one\ntwo");
  EXPECT_EQ(WrapText(fonts, "Unbreakable", style, 5.0F), "Unbreakable") << "a long word is never cut";
  // Room for two characters and one spare pixel splits five characters, which have no spaces
  // between them, into lines of 2, 2 and 1.
  const float twoGlyphs = fonts.Measure("読み", style).widthPx;
  EXPECT_EQ(WrapText(fonts, "読み込み中", style, twoGlyphs + 1.0F), "読み\n込み\n中");
}

// The label covers x 200 to 600 and y 250 to 350, exactly the blue backdrop. Each case samples one
// area where ink is expected and another, away from it, that must stay pure blue.
TEST_F(TextTest, AlignmentPlacesTheTextInsideItsRectangle) {
  struct Case {
    TextAnchor alignment;
    RectF inside;
    RectF empty;
  };
  const Case cases[] = {
      {TextAnchor::UpperLeft, {200, 250, 100, 40}, {500, 310, 100, 40}},
      {TextAnchor::MiddleCenter, {350, 280, 100, 40}, {200, 250, 80, 100}},
      {TextAnchor::LowerRight, {500, 310, 100, 40}, {200, 250, 100, 40}},
  };
  for (const Case& c : cases) {
    // Starting over for each case keeps the previous label's ink out of the counts.
    Start(800, 600);
    Canvas& fresh = MakeCanvas("Canvas");
    Box(fresh.GetObject(), "backdrop", {}, {400, 100}, kBlue);
    RectTransform& rect = RectTransform::Create("label", fresh.GetObject());
    rect.SetSizeDelta({400, 100});
    Text& text = rect.GetObject().AddComponent<Text>();
    text.SetText("Wave 3/10");
    text.SetFontSize(30);
    text.SetColor(kYellow);
    text.SetAlignment(c.alignment);
    Frame();
    EXPECT_GT(CountNot(c.inside, kBlue), 30) << static_cast<int>(c.alignment);
    EXPECT_EQ(CountNot(c.empty, kBlue), 0) << static_cast<int>(c.alignment);
  }
}

TEST_F(TextTest, DrawsAtThePixelSizeOfTheCanvasScale) {
  Canvas& canvas = MakeCanvas("Canvas");
  Text& small = RectTransform::Create("label", canvas.GetObject()).GetObject().AddComponent<Text>();
  small.SetText("Level 12");
  small.SetFontSize(20);
  // Copied as a value at scale 1, before the restart below, to be compared with the drawing at
  // scale 1200 / 600 = 2.
  const Vector2 preferred = small.PreferredSize();
  EXPECT_GT(preferred.x, 40.0F);
  EXPECT_NEAR(small.GlyphAdvance(U'L') + small.WidthOf("evel 12"), preferred.x, 2.0F);

  Start(1600, 1200);
  Canvas& big = MakeCanvas("Canvas");
  RectTransform& rect = RectTransform::Create("label", big.GetObject());
  rect.SetSizeDelta({400, 100});
  Text& text = rect.GetObject().AddComponent<Text>();
  text.SetText("Level 12");
  text.SetFontSize(20);
  text.SetAlignment(TextAnchor::MiddleLeft);
  Frame();
  // Twice the scale, twice the width: the glyphs are rendered at 40 pixels, not stretched.
  RectF row = rect.ScreenRect();
  // Scanning one-pixel columns from left to right leaves the rightmost column with ink here. The
  // text is left-aligned, so its distance from the row's left edge is the drawn width. With no ink
  // it stays 0, left of the row, and the check fails.
  int lastInk = 0;
  for (int x = static_cast<int>(row.x); x < static_cast<int>(row.x + row.w); ++x) {
    if (CountNot({static_cast<float>(x), row.y, 1.0F, row.h}, Color::Black) > 0) lastInk = x;
  }
  EXPECT_NEAR(static_cast<float>(lastInk) - row.x, preferred.x * 2.0F, 6.0F);
}

}  // namespace
}  // namespace stage
