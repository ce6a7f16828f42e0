// The battlefield backgrounds: every layer of every index is registered, and the four layers of an
// index stacked as the level scene stacks them draw sky above and ground below, written as PNG.
#include "Content/Battle/BackgroundTemplates.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "stage/base/Clock.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/core/Templates.h"
#include "stage/render/OffscreenBackend.h"
#include "stage/render/RenderSystem.h"
#include "stage/render/ShapeRenderer.h"

namespace Content {
namespace {

// Checks the backgrounds in two stages: first that each layer path yields a template with
// something to draw, then that the layers of one index, drawn together, cover the screen. The
// drawing test runs once per screen size and goes through the indexes one after another in a
// single engine, so each round removes its layers before the next begins. A magenta clear colour
// links the checks: a pixel that still has it was not covered, or could not be read.
TEST(BackgroundTemplatesTest, EveryLayerOfEveryIndexIsRegisteredUnderTheNameTheSceneLoads) {
  stage::Engine engine;
  RegisterBackgroundTemplates();
  // These literals fix the argument order, layer first and index second: (2, 3) gives Layer2/far3.
  // The loop below builds its paths with the same function, so it would not notice a changed name.
  EXPECT_EQ(BackgroundLayerPath(1, 1), "Prefabs/Background/Layer1/near1");
  EXPECT_EQ(BackgroundLayerPath(2, 3), "Prefabs/Background/Layer2/far3");
  EXPECT_EQ(BackgroundLayerPath(3, 5), "Prefabs/Background/Layer3/faraway5");
  EXPECT_EQ(BackgroundLayerPath(4, 6), "Prefabs/Background/Layer4/farfaraway6");
  for (int index = 1; index <= kBackgroundCount; ++index) {
    for (int layer = 1; layer <= 4; ++layer) {
      const stage::Object* root = stage::Templates::Load(BackgroundLayerPath(layer, index));
      ASSERT_NE(root, nullptr) << BackgroundLayerPath(layer, index);
      EXPECT_FALSE(root->GetComponentsInChildren<stage::ShapeRenderer>().empty()) << BackgroundLayerPath(layer, index);
    }
  }
}

// A colour no layer uses, so that an uncovered pixel shows.
constexpr stage::Color kClear{1.0F, 0.0F, 1.0F, 1.0F};

bool Near(const stage::Color& a, const stage::Color& b) {
  // Sums the three channel differences and ignores alpha. Channels that are each 0.01 apart give
  // 0.03 and count as the same colour; 0.02 apart gives 0.06 and counts as different.
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.05F;
}

struct Screen {
  int widthPx;
  int heightPx;
};

class BackgroundScreenTest : public ::testing::TestWithParam<Screen> {};

TEST_P(BackgroundScreenTest, EachIndexDrawsSkyAboveAndGroundBelow) {
  const Screen screen = GetParam();
  stage::ScopedVirtualClock clock;
  stage::Engine engine;
  // Declared after the engine it attaches to, so it is destroyed first.
  stage::RenderSystem render(stage::OffscreenBackend::Open(screen.widthPx, screen.heightPx));
  render.AttachTo(engine);
  render.SetClearColor(kClear);
  RegisterBackgroundTemplates();
  // The battle camera: the ground line a little below the middle, about 22 units of it in view.
  render.Camera().SetOrthographicSize(5.5F);
  render.Camera().SetPosition({10.0F, 3.5F});
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "backgrounds";
  std::filesystem::create_directories(folder);

  for (int index = 1; index <= kBackgroundCount; ++index) {
    std::vector<stage::Handle<stage::Object>> layers;
    for (int layer = 1; layer <= 4; ++layer) layers.push_back(stage::Templates::Instantiate(BackgroundLayerPath(layer, index)));
    clock.Clock().Advance(1.0 / 60.0);
    engine.Tick(1.0 / 60.0);

    // Rows count from the top, so 2 is near the upper edge and heightPx - 3 near the lower. A
    // failed read becomes kClear and fails the checks below.
    const stage::Color top = render.GetRenderer().ReadPixel(screen.widthPx / 2, 2).value_or(kClear);
    const stage::Color bottom = render.GetRenderer().ReadPixel(screen.widthPx / 2, screen.heightPx - 3).value_or(kClear);
    EXPECT_FALSE(Near(top, kClear)) << index << ": the sky covers the top";
    EXPECT_FALSE(Near(bottom, kClear)) << index << ": the ground covers the bottom";
    EXPECT_FALSE(Near(top, bottom)) << index;
    // The width keeps the two screen sizes from overwriting each other's pictures, as in
    // background3-1280.png.
    const std::string name = "background" + std::to_string(index) + "-" + std::to_string(screen.widthPx) + ".png";
    EXPECT_TRUE(static_cast<bool>(render.SaveScreenshot((folder / name).string()))) << name;
    for (auto& layer : layers) {
      if (layer) layer->Destroy();
    }
    // Another frame runs after the layers are destroyed, before the next index is put up and its
    // pixels are read.
    clock.Clock().Advance(1.0 / 60.0);
    engine.Tick(1.0 / 60.0);
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, BackgroundScreenTest, ::testing::Values(Screen{1280, 720}, Screen{2340, 1080}));

}  // namespace
}  // namespace Content
