// A small world scene drawn offscreen: sprites, shapes, world text in three scripts and particles,
// checked pixel by pixel for sorting, camera placement and text, then saved and read back as PNG.
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "RenderTestSupport.h"
#include "stage/render/Camera2D.h"
#include "stage/render/ParticleEmitter.h"
#include "stage/render/Shape.h"
#include "stage/render/SortingLayers.h"
#include "stage/render/Sprite.h"
#include "stage/render/WorldDrawList.h"
#include "stage/render/WorldText.h"

namespace stage {
namespace {

using namespace testing;

const Color kSky = Color::FromBytes(20, 30, 60);

// 400x300 pixels, orthographic size 5: 30 pixels per world unit, world x in [-6.67, 6.67].
class OffscreenSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_ = MakeOffscreenRenderer(400, 300);
    // A fatal check, because the lines below dereference the renderer. If it fails in SetUp, the
    // test body is skipped as well.
    ASSERT_NE(renderer_, nullptr);
    camera_.SetViewport(400, 300);
    camera_.SetOrthographicSize(5.0F);
    layers_.Define({"Background", "Default", "Units", "Foreground"});
    renderer_->Textures().Generate("Placeholder/Red", 16, 16, [](int, int) { return kRed; });
  }

  // Shapes must be submitted before this call. Clearing to the sky colour first gives each test a
  // known background to compare with.
  void DrawFrame() {
    renderer_->Clear(kSky);
    list_.Draw(*renderer_, camera_);
    renderer_->Present();
  }

  // Converts with the current camera, so it is valid only while the camera is still as it was when
  // the frame was drawn.
  Color At(Vector2 world) {
    const Vector2 p = camera_.WorldToScreen(world);
    return PixelAt(*renderer_, p.x, p.y);
  }

  std::unique_ptr<Renderer> renderer_;
  Camera2D camera_;
  SortingLayers layers_;
  WorldDrawList list_;
};

TEST_F(OffscreenSceneTest, SortingLayerBeatsOrderAndOrderBeatsDepth) {
  // The sprite covers x from -5 to -3 and the shape from -4.5 to -2.5. They overlap at -4, where
  // the layer decides, and at -2.7 only the shape is left.
  Sprite front;
  front.SetTexturePath("Placeholder/Red");
  front.size = Vector2{2.0F, 2.0F};
  front.pose.position = {-4.0F, 2.0F};
  Shape back = Shape::Rectangle({2.0F, 2.0F});
  back.color = kBlue;
  back.pose.position = {-3.5F, 2.0F};
  // Submitted last with a high order, yet on a lower layer: must stay behind.
  list_.Submit({layers_.IndexOf("Foreground"), 0, 0.0F}, front);
  list_.Submit({layers_.IndexOf("Background"), 50, 0.0F}, back);

  Shape low = Shape::Circle(1.0F);
  low.color = kGreen;
  low.pose.position = {0.0F, 2.0F};
  Shape high = Shape::Rectangle({1.0F, 1.0F});
  high.color = kYellow;
  high.pose.position = {0.0F, 2.0F};
  // Order 2 is submitted before order 1, so drawing in the order of submission would put the
  // circle on top and fail the check.
  list_.Submit({layers_.IndexOf("Units"), 2, 0.0F}, high);
  list_.Submit({layers_.IndexOf("Units"), 1, 0.0F}, low);

  Shape near = Shape::Rectangle({1.0F, 1.0F});
  near.color = kMagenta;
  // The values are position, z, rotation in degrees and scale. The smaller z is the nearer one,
  // and this shape is also submitted first, so only depth sorting can bring it to the front.
  near.pose = {{4.0F, 2.0F}, -1.0F, 45.0F, {1.0F, 1.0F}};
  Shape far = Shape::Rectangle({2.0F, 2.0F});
  far.color = kBlue;
  far.pose.position = {4.0F, 2.0F};
  far.pose.z = 3.0F;
  list_.Submit({layers_.IndexOf("Units"), 0, near.pose.z}, near);
  list_.Submit({layers_.IndexOf("Units"), 0, far.pose.z}, far);
  DrawFrame();

  EXPECT_TRUE(Near(At({-4.0F, 2.0F}), kRed)) << "foreground sprite over the background shape";
  EXPECT_TRUE(Near(At({-2.7F, 2.0F}), kBlue)) << "background shape where the sprite does not reach";
  EXPECT_TRUE(Near(At({0.0F, 2.0F}), kYellow)) << "order 2 over order 1";
  // This point is 0.8 above the centre: inside the circle of radius 1, but outside the square,
  // which ends at 0.5.
  EXPECT_TRUE(Near(At({0.0F, 2.8F}), kGreen));
  EXPECT_TRUE(Near(At({4.0F, 2.0F}), kMagenta)) << "nearer z over farther z";
  // Turned by 45 degrees, the unit square reaches 0.71 up from its centre, so 0.65 is covered.
  // Unturned it would end at 0.5, and the blue square would show.
  EXPECT_TRUE(Near(At({4.0F, 2.65F}), kMagenta)) << "the near square is turned 45 degrees";
  // Here the offsets of 0.6 and 0.6 add up to 1.2, far outside the turned square's 0.71, yet both
  // are within the half size of 1 of the blue one.
  EXPECT_TRUE(Near(At({4.6F, 2.6F}), kBlue));
}

TEST_F(OffscreenSceneTest, SpritesTurnCounterClockwiseAndFlip) {
  // Left half red, right half green.
  renderer_->Textures().Generate("Placeholder/Split", 16, 16, [](int x, int) { return x < 8 ? kRed : kGreen; });
  Sprite turned;
  turned.SetTexturePath("Placeholder/Split");
  turned.size = Vector2{2.0F, 2.0F};
  turned.pose.position = {-3.0F, 0.0F};
  turned.pose.rotationDegrees = 90.0F;
  // The copies keep texture and size, so only what is reset below differs: the rotation is cleared
  // here, and the mirrored sprite trades the flip for a negative scale.
  Sprite flipped = turned;
  flipped.pose.position = {3.0F, 0.0F};
  flipped.pose.rotationDegrees = 0.0F;
  flipped.flipX = true;
  Sprite mirrored = flipped;
  mirrored.flipX = false;
  mirrored.pose.position = {0.0F, -3.0F};
  mirrored.pose.scale = {-1.0F, 1.0F};
  for (const Sprite* sprite : {&turned, &flipped, &mirrored}) list_.Submit({}, *sprite);
  DrawFrame();
  // The middle of the left half is at (-0.5, 0) from the centre. A counter-clockwise quarter turn
  // takes it to (0, -0.5), which is below the centre. A clockwise one would swap the two colours.
  EXPECT_TRUE(Near(At({-3.0F, -0.5F}), kRed)) << "a quarter turn counter-clockwise takes the left half down";
  EXPECT_TRUE(Near(At({-3.0F, 0.5F}), kGreen));
  EXPECT_TRUE(Near(At({2.5F, 0.0F}), kGreen)) << "flipped: green on the left";
  EXPECT_TRUE(Near(At({3.5F, 0.0F}), kRed));
  EXPECT_TRUE(Near(At({-0.5F, -3.0F}), kGreen)) << "a negative x scale mirrors like a flip";
}

TEST_F(OffscreenSceneTest, LinesAndMeshesCoverWhatTheyOutline) {
  // Three points give two joined segments. A width of 0.2 reaches 0.1 to each side, so the point
  // checked 0.5 above the first segment is clear of it.
  Shape line = Shape::Line({{-5.0F, -3.0F}, {-1.0F, -3.0F}, {-1.0F, 1.0F}}, 0.2F);
  line.color = kYellow;
  Shape mesh = Shape::Mesh({{{1.0F, -3.0F}, kRed}, {{5.0F, -3.0F}, kRed}, {{3.0F, 1.0F}, kBlue}}, {0, 1, 2});
  // Index 7 is out of range for three vertices. The whole mesh has to be skipped, and the point
  // checked later would be well inside the triangle if its third index were 2.
  Shape broken = Shape::Mesh({{{-5.0F, 2.0F}, kGreen}, {{-3.0F, 2.0F}, kGreen}, {{-4.0F, 4.0F}, kGreen}}, {0, 1, 7});
  for (const Shape* shape : {&line, &mesh, &broken}) list_.Submit({}, *shape);
  DrawFrame();
  EXPECT_TRUE(Near(At({-3.0F, -3.0F}), kYellow)) << "on the first segment";
  EXPECT_TRUE(Near(At({-1.0F, -1.0F}), kYellow)) << "on the second segment";
  EXPECT_TRUE(Near(At({-3.0F, -2.5F}), kSky)) << "lines are only as wide as asked";
  // The base is at y = -3 and the apex at 1, so this point is 0.1 / 4 = 2.5 percent of the way to
  // blue, which the wider tolerance absorbs. At y = 0.5 the share of blue is 3.5 / 4 = 0.875.
  EXPECT_TRUE(Near(At({3.0F, -2.9F}), kRed, 0.1F)) << "vertex colours: red at the base";
  EXPECT_GT(At({3.0F, 0.5F}).b, 0.7F) << "and blue toward the apex";
  EXPECT_TRUE(Near(At({-4.0F, 2.5F}), kSky)) << "a mesh with a bad index draws nothing";
}

TEST_F(OffscreenSceneTest, CameraPlacesTheWorldOnScreen) {
  Shape marker = Shape::Rectangle({0.4F, 0.4F});
  marker.color = kGreen;
  marker.pose.position = {2.0F, -1.0F};
  list_.Submit({}, marker);
  DrawFrame();
  // x: 200 + 2 * 30 = 260; y: 150 + 1 * 30 = 180 (y grows downward on screen).
  EXPECT_TRUE(Near(PixelAt(*renderer_, 260, 180), kGreen));
  // A wrong sign on x would draw the marker at 200 - 60 = 140, and a wrong sign on y at 150 - 30 =
  // 120. These two pixels catch either mistake.
  EXPECT_TRUE(Near(PixelAt(*renderer_, 140, 180), kSky)) << "mirrored x must be empty";
  EXPECT_TRUE(Near(PixelAt(*renderer_, 260, 120), kSky)) << "mirrored y must be empty";

  camera_.SetPosition({1.0F, 1.0F});
  camera_.SetOrthographicSize(2.5F);
  // The marker is submitted again for the second frame. Its 0.4 units now span 24 pixels around
  // row 270, so the old spot at row 180 must show the sky.
  list_.Submit({}, marker);
  DrawFrame();
  // 60 pixels per unit now: x 200 + 1 * 60, y 150 + 2 * 60.
  EXPECT_TRUE(Near(PixelAt(*renderer_, 260, 270), kGreen));
  EXPECT_TRUE(Near(PixelAt(*renderer_, 260, 180), kSky));
}

TEST_F(OffscreenSceneTest, WorldTextInLatinCyrillicAndCjkIsDrawn) {
  struct Line {
    const char* text;
    float y;
    // One character that stands for the script of the line, used to look for a font before
    // anything is drawn.
    char32_t sample;
  };
  const std::array<Line, 3> lines{{{"Victory", 3.0F, U'V'}, {"Победа", 0.0F, U'П'}, {"勝利 승리 胜利", -3.0F, U'勝'}}};
  std::vector<WorldText> texts(lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    texts[i].text = lines[i].text;
    texts[i].size = 1.2F;
    texts[i].color = kYellow;
    texts[i].pose.position = {0.0F, lines[i].y};
    list_.Submit({}, texts[i]);
    TextStyle style;
    // The size matters little here: the style is only used to ask whether the chain has the
    // character. Stopping at a missing font keeps that case apart from a drawing error.
    style.pixelSize = 32;
    ASSERT_GE(renderer_->Fonts().ChainIndexFor(lines[i].sample, style), 0)
        << "no installed font has the glyphs of " << lines[i].text;
  }
  DrawFrame();
  for (const Line& line : lines) {
    const Vector2 centre = camera_.WorldToScreen({0.0F, line.y});
    // At 30 pixels per unit a text size of 1.2 is 36 pixels, the height of this band. The band is
    // centred on the line's own position, so ink from a line drawn elsewhere does not count.
    const int inked = CountNot(*renderer_, {centre.x - 90.0F, centre.y - 18.0F, 180.0F, 36.0F}, kSky);
    EXPECT_GT(inked, 150) << line.text;
    // Text is centred: nothing far to the side.
    EXPECT_EQ(CountNot(*renderer_, {0.0F, centre.y - 18.0F, 40.0F, 36.0F}, kSky), 0) << line.text;
  }
  // The first line is centred on pixel row 150 - 90 = 60 and its band starts at row 42, so the top
  // 20 rows stay clear.
  EXPECT_EQ(CountNot(*renderer_, {0.0F, 0.0F, 400.0F, 20.0F}, kSky), 0) << "nothing above the first line";
}

TEST_F(OffscreenSceneTest, ParticlesShowWhereTheyWereEmitted) {
  ParticleSettings settings;
  // A single burst of 40 at time 0 and no steady rate make the count exact. Equal minimum and
  // maximum values take the randomness out of speed and lifetime.
  settings.bursts = {{0.0F, 40}};
  settings.ratePerSecond = 0.0F;
  settings.speedMin = settings.speedMax = 0.5F;
  settings.spreadDegrees = 360.0F;
  settings.lifetimeMinSeconds = settings.lifetimeMaxSeconds = 2.0F;
  settings.startSize = settings.endSize = 0.3F;
  settings.startColor = settings.endColor = kMagenta;
  settings.shape = ParticleShape::Circle;
  ParticleEmitter emitter(settings);
  emitter.position = {-3.0F, -3.0F};
  // Advances the emitter by half a second without drawing a frame. The lifetime is 2 seconds, so
  // all 40 particles are still alive.
  emitter.Prewarm(0.5F);
  ASSERT_EQ(emitter.Particles().size(), 40U);
  list_.Submit({}, emitter);
  DrawFrame();
  // The ring's radius is 7.5 pixels and half a particle adds 4.5, so everything lies within 12
  // pixels of the centre. The first box reaches 15, and the second starts 30 to the right.
  const Vector2 centre = camera_.WorldToScreen(emitter.position);
  // After half a second at half a unit per second they sit on a ring of radius 0.25 units.
  EXPECT_GT(CountNot(*renderer_, {centre.x - 15.0F, centre.y - 15.0F, 30.0F, 30.0F}, kSky), 100);
  EXPECT_EQ(CountNot(*renderer_, {centre.x + 30.0F, centre.y - 15.0F, 30.0F, 30.0F}, kSky), 0);
}

TEST_F(OffscreenSceneTest, ScreenshotIsWrittenAndReadsBackTheSamePixels) {
  Sprite sprite;
  sprite.SetTexturePath("Placeholder/Red");
  sprite.pose.position = {-2.0F, 0.0F};
  Shape circle = Shape::Circle(1.0F);
  circle.color = kGreen;
  circle.pose.position = {2.0F, 0.0F};
  list_.Submit({}, sprite);
  list_.Submit({}, circle);
  DrawFrame();
  const std::filesystem::path path = std::filesystem::path(::testing::TempDir()) / "offscreen-scene.png";
  // Saved after Present, so the file and the later PixelAt calls describe the same frame.
  ASSERT_TRUE(renderer_->SavePng(path.string()));
  const SurfacePtr loaded(IMG_Load(path.c_str()));
  ASSERT_TRUE(loaded);
  ASSERT_EQ(loaded->w, 400);
  ASSERT_EQ(loaded->h, 300);
  // The loader may return another pixel layout. In ABGR8888 red is the lowest byte of the 32-bit
  // value, then green, then blue, which is the order of the shifts below.
  const SurfacePtr rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ABGR8888, 0));
  // One point on the sprite, one on the circle and one in the empty sky, so a swap of colour
  // channels or a flipped image would show.
  for (const Vector2 world : {Vector2{-2.0F, 0.0F}, Vector2{2.0F, 0.0F}, Vector2{0.0F, 3.0F}}) {
    const Vector2 p = camera_.WorldToScreen(world);
    // The pitch is in bytes, so the row is found with a byte pointer before it is read as 32-bit
    // pixels.
    const auto* row = static_cast<const Uint8*>(rgba->pixels) + static_cast<int>(p.y) * rgba->pitch;
    const Uint32 pixel = reinterpret_cast<const Uint32*>(row)[static_cast<int>(p.x)];
    const Color fromFile = Color::FromBytes(pixel & 0xFF, (pixel >> 8) & 0xFF, (pixel >> 16) & 0xFF);
    EXPECT_TRUE(Near(fromFile, PixelAt(*renderer_, p.x, p.y), 0.01F)) << world.x << "," << world.y;
  }

  // The PNG also loads as a sprite texture through a resolver.
  renderer_->Textures().SetResolver([path](const std::string& resource) -> std::optional<std::filesystem::path> {
    // Only this name leads to the saved file, and any other gets no path. The path is captured by
    // copy, because the renderer belongs to the fixture and outlives this local variable.
    if (resource == "Shots/Last") return path;
    return std::nullopt;
  });
  const Texture* texture = renderer_->Textures().Get("Shots/Last");
  ASSERT_NE(texture, nullptr);
  // The width of the screenshot, unlike the 16 pixels of the generated texture, shows that the
  // pixels came from the file.
  EXPECT_EQ(texture->Width(), 400);
}

}  // namespace
}  // namespace stage
