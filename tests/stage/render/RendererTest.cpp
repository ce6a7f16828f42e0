/*
 * Draws onto a small offscreen surface and reads pixels back to check clipping, partial fills,
 * tinting, textured geometry, polygons and text. The fixture hands each of its tests a fresh black
 * surface and a red texture, so a pixel's colour tells whether a draw reached it. Other tests use
 * a null backend for what needs no pixels, namely cache eviction, text measuring and failed
 * texture lookups. Triangulation is checked by arithmetic alone, by comparing areas.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "RenderTestSupport.h"
#include "stage/base/Log.h"
#include "stage/render/NullBackend.h"
#include "stage/render/Triangulate.h"

namespace stage {
namespace {

using namespace testing;

// SetUp runs anew for each test, and a failed ASSERT there keeps the test body from running with a
// null renderer.
class RendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = MakeOffscreenRenderer(100, 100);
    ASSERT_NE(renderer_, nullptr);
    renderer_->Clear(Color::Black);
    renderer_->Textures().Generate("Test/Red", 10, 10, [](int, int) { return kRed; });
  }
  const Texture& Red() { return *renderer_->Textures().Get("Test/Red"); }

  std::unique_ptr<Renderer> renderer_;
};

TEST_F(RendererTest, ClipsNestAsIntersectionsAndAnEmptyClipDrawsNothing) {
  renderer_->PushClip({10, 10, 50, 50});
  // This cuts the clip down to the overlap of both rectangles, x and y from 40 to 60, which is the
  // 20 x 20 square counted below.
  renderer_->PushClip({40, 40, 50, 50});
  renderer_->FillRect({0, 0, 100, 100}, kRed);
  EXPECT_TRUE(Near(PixelAt(*renderer_, 45, 45), kRed));
  EXPECT_TRUE(Near(PixelAt(*renderer_, 65, 65), Color::Black)) << "outside the outer clip";
  EXPECT_TRUE(Near(PixelAt(*renderer_, 20, 20), Color::Black)) << "outside the inner clip";
  renderer_->PopClip();
  // The outer clip from 10 to 60 is active again, and x from 70 to 80 lies outside it, so the
  // intersection is empty. An empty clip must stay distinct from having no clip, or the blue fill
  // would cover everything.
  renderer_->PushClip({70, 0, 10, 10});
  renderer_->PushClip({0, 80, 5, 5});
  renderer_->FillRect({0, 0, 100, 100}, kBlue);
  EXPECT_EQ(CountNot(*renderer_, {0, 0, 100, 100}, Color::Black), 20 * 20) << "disjoint clips must draw nothing";
  // Three clips are open here, so the fourth pop meets an empty stack and must leave the state
  // unclipped.
  renderer_->PopClip();
  renderer_->PopClip();
  renderer_->PopClip();
  renderer_->PopClip();
  EXPECT_FALSE(renderer_->CurrentClip().has_value());
}

// The points in filled must come out red and those in empty must stay black; name identifies the
// case in a failure message.
struct FillCase {
  const char* name;
  ImageFill fill;
  std::vector<std::array<float, 2>> filled;
  std::vector<std::array<float, 2>> empty;
};

TEST_F(RendererTest, FilledImagesDrawOnlyTheirFilledPart) {
  // The fill values are method, amount, origin and clockwise. Origin depends on the method:
  // horizontal takes 0 for left and 1 for right, vertical 0 for bottom, radial 0 for bottom and 2
  // for top. Y grows downwards, so a quarter clockwise from the top is the upper right, around
  // 70,30. Three quarters clockwise from the bottom pass lower left, upper left and upper right,
  // leaving 70,70 black.
  const std::vector<FillCase> cases{
      {"horizontal from left", {FillMethod::Horizontal, 0.5F, 0, true}, {{10, 50}, {45, 50}}, {{55, 50}, {90, 50}}},
      {"horizontal from right", {FillMethod::Horizontal, 0.25F, 1, true}, {{80, 50}}, {{70, 50}, {20, 50}}},
      {"vertical from bottom", {FillMethod::Vertical, 0.5F, 0, true}, {{50, 80}}, {{50, 20}}},
      {"radial from top, clockwise",
       {FillMethod::Radial360, 0.25F, 2, true},
       {{70, 30}},
       {{30, 30}, {70, 70}, {30, 70}}},
      {"radial from top, anticlockwise", {FillMethod::Radial360, 0.25F, 2, false}, {{30, 30}}, {{70, 30}, {70, 70}}},
      {"radial three quarters from bottom",
       {FillMethod::Radial360, 0.75F, 0, true},
       {{30, 70}, {30, 30}, {70, 30}},
       {{70, 70}}},
      {"empty", {FillMethod::Radial360, 0.0F, 0, true}, {}, {{50, 50}, {20, 20}}},
  };
  for (const FillCase& c : cases) {
    // Without this clear, red left by the case before would make the points that should be empty
    // fail.
    renderer_->Clear(Color::Black);
    renderer_->DrawImageFilled(Red(), {0, 0, 100, 100}, c.fill);
    for (const auto& [x, y] : c.filled)
      EXPECT_TRUE(Near(PixelAt(*renderer_, x, y), kRed)) << c.name << " at " << x << "," << y;
    for (const auto& [x, y] : c.empty)
      EXPECT_TRUE(Near(PixelAt(*renderer_, x, y), Color::Black)) << c.name << " at " << x << "," << y;
  }
}

TEST_F(RendererTest, ImagesAreTintedAndBlended) {
  renderer_->Textures().Generate("Test/White", 4, 4, [](int, int) { return Color::White; });
  ImageDraw half;
  half.tint = Color{0.0F, 1.0F, 0.0F, 0.5F};
  renderer_->DrawImage(*renderer_->Textures().Get("Test/White"), {0, 0, 50, 50}, half);
  // White times the tint is green at alpha 0.5, and blending over black leaves 0.5 x 1 + 0.5 x 0 =
  // 0.5 green.
  EXPECT_TRUE(Near(PixelAt(*renderer_, 25, 25), Color{0.0F, 0.5F, 0.0F, 1.0F}));
}

TEST_F(RendererTest, TexturedGeometryMapsTexelsAndIgnoresAnEarlierTint) {
  renderer_->Textures().Generate("Test/Halves", 2, 1, [](int x, int) { return x == 0 ? kRed : kBlue; });
  const Texture& halves = *renderer_->Textures().Get("Test/Halves");
  ImageDraw faded;
  // SDL stores colour and alpha modulation on the texture itself, where it lasts until changed. If
  // this 0.1 carried over to the geometry below, its colours would come out almost black.
  faded.tint = Color::White.WithAlpha(0.1F);
  renderer_->DrawImage(halves, {0, 0, 1, 1}, faded);
  const SDL_Color white{255, 255, 255, 255};
  // Each vertex holds position, colour and texture coordinate, the last running from 0 to 1 over
  // the texture. The indices split the quad into two triangles that share the diagonal from 0 to
  // 2.
  const std::array<Vertex, 4> quad{Vertex{{0, 0}, white, {0, 0}}, Vertex{{100, 0}, white, {1, 0}},
                                   Vertex{{100, 100}, white, {1, 1}}, Vertex{{0, 100}, white, {0, 1}}};
  const std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
  renderer_->DrawGeometry(quad, indices, &halves);
  // The two texels meet at x = 50, so samples at 10 and 90 stay clear of any filtering across the
  // seam.
  EXPECT_TRUE(Near(PixelAt(*renderer_, 10, 50), kRed));
  EXPECT_TRUE(Near(PixelAt(*renderer_, 90, 50), kBlue));
}

TEST_F(RendererTest, ConcavePolygonsLeaveTheirNotchEmpty) {
  const std::vector<Vector2> ell{{10, 10}, {90, 10}, {90, 30}, {30, 30}, {30, 90}, {10, 90}};
  renderer_->FillPolygon(ell, kBlue);
  EXPECT_TRUE(Near(PixelAt(*renderer_, 20, 80), kBlue));
  EXPECT_TRUE(Near(PixelAt(*renderer_, 80, 20), kBlue));
  // This point lies in the notch, beyond the inward corner at 30,30.
  EXPECT_TRUE(Near(PixelAt(*renderer_, 60, 60), Color::Black));
}

TEST(TriangulateTest, SimplePolygonsBecomeNMinusTwoTrianglesCoveringTheArea) {
  // The square appears in both windings, and the last two shapes have inward corners, so neither
  // direction nor convexity may be assumed.
  const std::vector<std::vector<Vector2>> polygons{
      {{0, 0}, {4, 0}, {4, 4}, {0, 4}},
      {{0, 0}, {0, 4}, {4, 4}, {4, 0}},
      {{0, 0}, {6, 0}, {6, 1}, {1, 1}, {1, 6}, {0, 6}},
      {{0, 0}, {2, 3}, {4, 0}, {4, 5}, {0, 5}},
  };
  for (const auto& polygon : polygons) {
    const std::vector<int> indices = TriangulatePolygon(polygon);
    // A simple polygon of n corners splits into n - 2 triangles of three indices: 6 indices for a
    // square, 12 for the L shape.
    ASSERT_EQ(indices.size(), (polygon.size() - 2) * 3);
    float outline = 0.0F;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
      const Vector2 a = polygon[i];
      const Vector2 b = polygon[(i + 1) % polygon.size()];
      // The shoelace sum gives twice the signed area, with the sign set by the winding. The modulo
      // above closes the outline from the last corner to the first. The 4 x 4 square sums to 32 or
      // -32.
      outline += a.x * b.y - b.x * a.y;
    }
    float triangles = 0.0F;
    for (std::size_t t = 0; t < indices.size(); t += 3) {
      const Vector2 a = polygon[static_cast<std::size_t>(indices[t])];
      const Vector2 b = polygon[static_cast<std::size_t>(indices[t + 1])];
      const Vector2 c = polygon[static_cast<std::size_t>(indices[t + 2])];
      // This is also twice an area, so both totals compare without halving. Taking each triangle's
      // absolute value keeps overlaps from cancelling out; the L shape must reach 22, twice its
      // area of 11.
      triangles += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y));
    }
    EXPECT_NEAR(triangles, std::abs(outline), 1e-4F);
  }
  EXPECT_TRUE(TriangulatePolygon(std::vector<Vector2>{{0, 0}, {1, 1}}).empty());
}

TEST_F(RendererTest, RepeatedTextIsRenderedOnceWhateverItsColour) {
  const TextStyle style{"", 20, TextAlign::Left};
  const RectF first = renderer_->DrawText("Score 10", style, {5, 5}, Color::White);
  (void)renderer_->DrawText("Score 10", style, {5, 40}, kRed);
  (void)renderer_->DrawText("Score 10", style, {5, 70}, kRed.WithAlpha(0.2F));
  // Colour and alpha are applied when drawing and are no part of the cache key, so three draws
  // share one rendered text.
  EXPECT_EQ(renderer_->Texts().Renders(), 1U);
  EXPECT_GT(first.w, 0.0F);
  EXPECT_GT(CountNot(*renderer_, first, Color::Black), 20);
  (void)renderer_->DrawText("Score 11", style, {5, 5}, Color::White);
  EXPECT_EQ(renderer_->Texts().Renders(), 2U);
}

TEST(TextCacheTest, EvictsTheLeastRecentlyUsedBeyondItsCapacity) {
  Renderer renderer(std::make_unique<NullBackend>(64, 64));
  TextCache cache(renderer, renderer.Fonts(), 2);
  const TextStyle style;
  ASSERT_NE(cache.Get("a", style), nullptr);
  ASSERT_NE(cache.Get("b", style), nullptr);
  // This hit adds no render but makes a the most recent entry, which leaves b to be dropped when c
  // arrives.
  ASSERT_NE(cache.Get("a", style), nullptr);
  ASSERT_NE(cache.Get("c", style), nullptr);
  EXPECT_EQ(cache.Size(), 2U);
  EXPECT_EQ(cache.Renders(), 3U);
  (void)cache.Get("a", style);
  // The lookup just above was served from the cache, so the count stays at the three first renders
  // of a, b and c.
  EXPECT_EQ(cache.Renders(), 3U) << "a was used recently and must still be cached";
  (void)cache.Get("b", style);
  EXPECT_EQ(cache.Renders(), 4U) << "b was the least recently used and must have been dropped";
}

TEST(NullBackendTest, MeasuresAndLaysOutButHasNoPixels) {
  Renderer renderer(std::make_unique<NullBackend>(320, 200));
  EXPECT_FALSE(renderer.DrawsPixels());
  renderer.Clear(Color::White);
  renderer.FillRect({0, 0, 10, 10}, Color::Black);
  const RectF box = renderer.DrawText("Hello", TextStyle{}, {10, 10}, Color::White, {0.5F, 0.5F});
  EXPECT_GT(box.w, 0.0F) << "text still has a size for layout";
  // Reading a pixel gives an empty result rather than a made-up colour, and saving reports failure
  // in the same way.
  EXPECT_FALSE(renderer.ReadPixel(0, 0).has_value());
  EXPECT_FALSE(renderer.SavePng(::testing::TempDir() + "/null.png"));
  renderer.Textures().Generate("Test/Size", 12, 7, [](int, int) { return Color::White; });
  // A generated texture keeps its size even without pixels, so layout that depends on it still
  // works.
  EXPECT_EQ(renderer.Textures().Get("Test/Size")->Width(), 12);
}

TEST(TextureCacheTest, MissingTexturesAreNullAndLoggedOnce) {
  Renderer renderer(std::make_unique<NullBackend>(32, 32));
  ScopedLogCapture log;
  EXPECT_EQ(renderer.Textures().Get("Textures/DoesNotExist"), nullptr);
  EXPECT_EQ(renderer.Textures().Get("Textures/DoesNotExist"), nullptr);
  // The failure is remembered by name: the second lookup returns null again without a second
  // message.
  EXPECT_EQ(log.Sink().Count("Could not load texture Textures/DoesNotExist"), 1U);
  EXPECT_EQ(renderer.Textures().Get("../../etc/passwd"), nullptr) << "paths leaving the asset root are refused";
}

}  // namespace
}  // namespace stage
