// Frame cost of the world renderer offscreen: 2,000 sprites and shapes (plus labels), sorted and
// drawn by the software renderer at 1280x720, and the same frame under the null backend (the CPU
// side alone: collection, sorting, transforms).
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "stage/render/Camera2D.h"
#include "stage/render/NullBackend.h"
#include "stage/render/OffscreenBackend.h"
#include "stage/render/Renderer.h"
#include "stage/render/Shape.h"
#include "stage/render/Sprite.h"
#include "stage/render/WorldDrawList.h"
#include "stage/render/WorldText.h"

namespace stage {
namespace {

// The camera viewport and both backends take this one size, so the two benchmarks prepare the same
// picture.
constexpr int kWidthPx = 1280;
constexpr int kHeightPx = 720;

struct Scene {
  std::vector<Sprite> sprites;
  std::vector<Shape> shapes;
  std::vector<WorldText> labels;
  Camera2D camera;
  WorldDrawList list;

  // Builds the same scene for a given count on each run, because the generator starts from a fixed
  // number. A count of 2000 gives 1000 sprites and 1000 shapes; the 20 labels come on top of the
  // count.
  Scene(Renderer& renderer, int count) {
    renderer.Textures().Generate("Bench/Unit", 32, 32, [](int x, int y) {
      // Squares of 8 pixels alternate by the parity of their column plus row: (0, 0) gives the
      // translucent white, (8, 0) the opaque red. The texture thus holds both opaque and blended
      // pixels.
      return ((x / 8 + y / 8) % 2) != 0 ? Color{0.9F, 0.2F, 0.2F, 1.0F} : Color{1.0F, 1.0F, 1.0F, 0.8F};
    });
    camera.SetViewport(kWidthPx, kHeightPx);
    camera.SetOrthographicSize(5.0F);
    std::minstd_rand random(7);
    std::uniform_real_distribution<float> x(-8.5F, 8.5F);
    std::uniform_real_distribution<float> y(-4.8F, 4.8F);
    std::uniform_real_distribution<float> angle(0.0F, 360.0F);
    sprites.resize(static_cast<std::size_t>(count / 2));
    for (Sprite& sprite : sprites) {
      sprite.SetTexturePath("Bench/Unit");
      sprite.size = Vector2{0.5F, 0.5F};
      sprite.pose = {{x(random), y(random)}, 0.0F, angle(random), {1.0F, 1.0F}};
    }
    // Subtracting the sprite half, instead of halving again, keeps an odd count whole: 5 gives 2
    // sprites and 3 shapes.
    for (int i = 0; i < count - count / 2; ++i) {
      Shape shape = i % 3 == 0   ? Shape::Circle(0.2F, 16)
                    : i % 3 == 1 ? Shape::Rectangle({0.4F, 0.3F})
                                 : Shape::Polygon({{0.0F, 0.3F}, {0.25F, -0.2F}, {0.0F, -0.05F}, {-0.25F, -0.2F}});
      shape.color = {0.2F, 0.6F, 1.0F, 0.9F};
      shape.pose = {{x(random), y(random)}, 0.0F, angle(random), {1.0F, 1.0F}};
      shapes.push_back(std::move(shape));
    }
    labels.resize(20);
    for (std::size_t i = 0; i < labels.size(); ++i) {
      labels[i].text = i % 2 == 0 ? "+25 Gold" : "Победа 勝利";
      labels[i].size = 0.3F;
      labels[i].pose.position = {x(random), y(random)};
    }
  }

  // One counter runs on through sprites and shapes, so neighbours in submission order get
  // different sort orders and the list has real sorting to do. Everything is submitted before
  // Draw, which works on the collected list.
  void Frame(Renderer& renderer) {
    renderer.Clear(Color::Black);
    int order = 0;
    for (const Sprite& sprite : sprites) list.Submit({1, order++ % 7, 0.0F}, sprite);
    for (const Shape& shape : shapes) list.Submit({0, order++ % 5, 0.0F}, shape);
    for (const WorldText& label : labels) list.Submit({2, 0, 0.0F}, label);
    list.Draw(renderer, camera);
    renderer.Present();
  }
};

// Takes over the backend and hands it to the renderer. The renderer has to exist before the scene,
// whose constructor generates its texture through it.
void RunFrames(benchmark::State& state, std::unique_ptr<RenderBackend> backend) {
  if (!backend) {
    state.SkipWithError("no backend");
    return;
  }
  Renderer renderer(std::move(backend));
  Scene scene(renderer, static_cast<int>(state.range(0)));
  scene.Frame(renderer);  // warm the text and texture caches
  for (auto _ : state) {
    scene.Frame(renderer);
    // Makes the compiler treat memory as read and written here, so it can't drop a frame's writes
    // as unused.
    benchmark::ClobberMemory();
  }
  // Counts sprites and shapes, not the 20 labels.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_OffscreenFrame(benchmark::State& state) { RunFrames(state, OffscreenBackend::Open(kWidthPx, kHeightPx)); }
void BM_NullFrame(benchmark::State& state) { RunFrames(state, std::make_unique<NullBackend>(kWidthPx, kHeightPx)); }

BENCHMARK(BM_OffscreenFrame)->Arg(2000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NullFrame)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stage

BENCHMARK_MAIN();
