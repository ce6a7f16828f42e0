/*
 * Checks how text is split into code points, matched to fonts, measured and rendered. A style
 * selects a chain of font files, and each character is taken from a font in that chain that has
 * it, so one string can mix several fonts. The expected widths come from the sum of the glyph
 * advances, and the rendered surface must agree with the measured width. The UTF-8 tests need no
 * font and cover damaged input.
 */
#include "stage/render/FontLibrary.h"

#include <SDL2/SDL_surface.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "stage/render/NullBackend.h"

namespace stage {
namespace {

class FontLibraryTest : public ::testing::Test {
 protected:
  // SDL_ttf must be running; the null backend starts it without a display.
  NullBackend backend_{16, 16};
  // Declared after backend_, so it is destroyed first, while the backend that started SDL_ttf is
  // still there.
  FontLibrary fonts_;
  TextStyle style_{"", 24, TextAlign::Left};
};

TEST_F(FontLibraryTest, TheChainStartsWithDejaVuAndFallsBackToACjkFont) {
  const std::vector<std::string> files = fonts_.ChainFiles("");
  // At least two files are needed, or there would be nothing to fall back to for the second group
  // of characters below.
  ASSERT_GE(files.size(), 2U);
  EXPECT_NE(files.front().find("DejaVuSans"), std::string::npos) << files.front();
  struct Case {
    char32_t codePoint;
    bool primary;
  };
  // Latin with Vietnamese and Turkish marks, Cyrillic: the first font; kana, hangul, hanzi: a fallback.
  for (const Case c : {Case{U'A', true}, Case{U'ệ', true}, Case{U'ğ', true}, Case{U'İ', true}, Case{U'Ж', true},
                       Case{U'あ', false}, Case{U'한', false}, Case{U'语', false}}) {
    // Index 0 is the first font of the chain, a higher index is a fallback, and a negative one
    // means that no font has the character.
    const int index = fonts_.ChainIndexFor(c.codePoint, style_);
    ASSERT_GE(index, 0) << "no font for U+" << std::hex << static_cast<unsigned>(c.codePoint);
    EXPECT_EQ(index == 0, c.primary) << "U+" << std::hex << static_cast<unsigned>(c.codePoint);
  }
  EXPECT_EQ(fonts_.ChainFiles("No Such Family Anywhere").size(), files.size())
      << "an unknown family falls back like the default";
}

TEST_F(FontLibraryTest, MeasuringMatchesGlyphAdvancesAndLines) {
  const float ab = fonts_.Measure("ab", style_).widthPx;
  // One pixel of tolerance allows for rounding, since the string is measured as a whole and the
  // glyphs one by one.
  EXPECT_NEAR(ab, fonts_.AdvancePx(U'a', style_) + fonts_.AdvancePx(U'b', style_), 1.0F);
  const TextMetrics mixed = fonts_.Measure("ab语", style_);
  EXPECT_NEAR(mixed.widthPx, ab + fonts_.AdvancePx(U'语', style_), 1.0F) << "a fallback glyph adds its own advance";
  const TextMetrics two = fonts_.Measure("wide line\nx", style_);
  EXPECT_EQ(two.lines, 2);
  EXPECT_FLOAT_EQ(two.heightPx, 2.0F * two.lineHeightPx);
  // The width of a text is that of its widest line, so the short second line adds only height.
  EXPECT_FLOAT_EQ(two.widthPx, fonts_.Measure("wide line", style_).widthPx);
  TextStyle bigger = style_;
  bigger.pixelSize = 48;
  // Twice the pixel size should give about twice the width. The factor 1.8 leaves room for
  // advances that do not scale exactly.
  EXPECT_GT(fonts_.Measure("ab", bigger).widthPx, 1.8F * ab);
  EXPECT_EQ(fonts_.Measure("", style_).widthPx, 0.0F);
}

TEST_F(FontLibraryTest, RenderedTextIsWhiteOnTransparent) {
  const SurfacePtr surface = fonts_.RenderWhite("Hi 你", style_);
  ASSERT_TRUE(surface);
  EXPECT_NEAR(static_cast<float>(surface->w), fonts_.Measure("Hi 你", style_).widthPx, 1.0F);
  ASSERT_EQ(surface->format->format, SDL_PIXELFORMAT_ARGB8888);
  int inked = 0;
  for (int y = 0; y < surface->h; ++y) {
    // The pitch counts bytes and can be larger than the width times four, so rows are stepped in
    // bytes and only then read as pixels.
    const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < surface->w; ++x) {
      const Uint32 alpha = row[x] >> 24;
      if (alpha == 0) continue;
      ++inked;
      EXPECT_EQ(row[x] & 0xFFFFFFU, 0xFFFFFFU) << "coverage is in the alpha, colour stays white";
      // Stops at the first wrong pixel, which would otherwise be followed by a message for each
      // further one.
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(inked, 50);
  EXPECT_EQ(fonts_.RenderWhite("", style_), nullptr);
}

TEST(Utf8Test, MalformedBytesBecomeReplacementCharacters) {
  EXPECT_EQ(DecodeUtf8("aЖ语😀"), (std::u32string{U'a', U'Ж', U'语', U'😀'}));
  // The literal is split because b is a hex digit and would be read as part of the \xFF escape.
  EXPECT_EQ(DecodeUtf8("a\xFF"
                       "b"),
            (std::u32string{U'a', 0xFFFD, U'b'}));
  // These are the first two of the three bytes of 语. Together they become one replacement
  // character, not one per byte.
  EXPECT_EQ(DecodeUtf8("\xE8\xAF"), (std::u32string{0xFFFD})) << "a cut-off sequence";
  // The bytes spell U+D800, a surrogate. Only the last character is compared, so the number of
  // replacements before it is left open.
  EXPECT_EQ(DecodeUtf8("\xED\xA0\x80"
                       "x")
                .back(),
            U'x')
      << "surrogates are refused, the rest kept";
}

}  // namespace
}  // namespace stage
