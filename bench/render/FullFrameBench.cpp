// Cost of one whole frame through a live engine: 2,000 world sprites and shapes on objects that
// move every frame, a camera rig following a target, a few particle systems, and a full UI
// canvas (background, currency bar, a grid of buttons with labels and effects, a masked scroll
// view of tiles, radial fill, UI particles) laid out and drawn by the UI system. Offscreen
// (software surface), null (the CPU side alone) and in a real window without vsync (skipped
// when no display is available). Under Xvfb (DISPLAY=:99 SDL_VIDEODRIVER=x11) the window is
// drawn by software OpenGL: a floor, not what a GPU gives.
#include <benchmark/benchmark.h>

#include <SDL2/SDL_render.h>

#include <cmath>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "stage/base/Clock.h"
#include "stage/core/Engine.h"
#include "stage/core/Object.h"
#include "stage/render/CameraRig.h"
#include "stage/render/NullBackend.h"
#include "stage/render/OffscreenBackend.h"
#include "stage/render/ParticleSystem.h"
#include "stage/render/RenderSystem.h"
#include "stage/render/ShapeRenderer.h"
#include "stage/render/SpriteRenderer.h"
#include "stage/render/WindowBackend.h"
#include "stage/tween/TweenManager.h"
#include "stage/ui/Button.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/Image.h"
#include "stage/ui/Mask.h"
#include "stage/ui/Outline.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/ScrollRect.h"
#include "stage/ui/ShineEffect.h"
#include "stage/ui/Text.h"
#include "stage/ui/UiParticleEffect.h"
#include "stage/ui/UiSystem.h"

namespace stage {
namespace {

constexpr int kWidthPx = 1280;
constexpr int kHeightPx = 720;
constexpr double kFrameSeconds = 1.0 / 60.0;
constexpr const char* kUnitTexture = "Bench/Unit";
constexpr const char* kIconTexture = "Bench/Icon";

// One point serves as both anchors and as the pivot, so size is the real size and position is the
// offset from that point of the parent. With {0, 1} and {10, -10} the element sits 10 right of and
// 10 below the top left corner.
RectTransform& Element(Object& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size) {
  RectTransform& rect = RectTransform::Create(name, parent);
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(position);
  return rect;
}

Image& Panel(Object& parent, const std::string& name, Vector2 anchor, Vector2 position, Vector2 size,
             const Color& color, const char* sprite = "") {
  Image& image = Element(parent, name, anchor, position, size).GetObject().AddComponent<Image>();
  image.SetColor(color);
  image.SetSprite(sprite);
  return image;
}

Text& Label(Object& parent, std::string text, int size) {
  RectTransform& rect = RectTransform::Create("Label", parent);
  rect.Stretch();
  Text& label = rect.GetObject().AddComponent<Text>();
  label.SetText(std::move(text));
  label.SetFontSize(size);
  label.SetAlignment(TextAnchor::MiddleCenter);
  // A label covers its whole parent, so it must let pointer hits through to the button beneath it.
  label.SetRaycastTarget(false);
  return label;
}

// Owns a complete engine with its renderer and UI, and plays one frame per call of Frame. The
// screen pass captures this, so the object can be neither copied nor moved.
class FullFrame final {
 public:
  // The engine already exists when this body runs, because its member initialiser comes before
  // render_ in declaration order.
  explicit FullFrame(std::unique_ptr<RenderBackend> backend, int worldCount)
      : render_(std::make_unique<RenderSystem>(std::move(backend))) {
    render_->AttachTo(*engine_);
    TweenManager::Main().AttachTo(*engine_);
    ui_ = std::make_unique<UiSystem>(*render_);
    ui_->AttachTo(*engine_);
    Renderer& renderer = render_->GetRenderer();
    (void)renderer.Textures().Generate(kUnitTexture, 32, 32, [](int x, int y) {
      // Integer division gives squares of 8 pixels, four to a side: (0, 0) sums to 0 and is white,
      // (8, 0) sums to 1 and is red. The white squares are slightly transparent, so they need
      // blending.
      return ((x / 8 + y / 8) % 2) != 0 ? Color{0.9F, 0.2F, 0.2F, 1.0F} : Color{1.0F, 1.0F, 1.0F, 0.8F};
    });
    (void)renderer.Textures().Generate(kIconTexture, 64, 64, [](int x, int y) {
      const float dx = static_cast<float>(x) - 31.5F;
      const float dy = static_cast<float>(y) - 31.5F;
      // A disc of radius 30 (900 is its square) around 31.5, the middle of pixels 0 to 63. In row
      // 31, x = 2 gives 870.5 and is gold, while x = 1 gives 930.5 and stays clear.
      return dx * dx + dy * dy < 900.0F ? Color{1.0F, 0.85F, 0.1F, 1.0F} : Color::Clear;
    });
    BuildWorld(worldCount);
    BuildUi();
    // Last of the screen passes: the count of the whole frame, read before Present resets it.
    drawCallsPass_ = render_->AddScreenPass(1 << 30, [this](Renderer& drawn) { drawCalls_ = drawn.DrawCalls(); });
    Frame();  // warms the glyph and texture caches
  }
  // The main tween manager is shared and outlives this scene, so its tweens are killed while the
  // objects they may refer to still exist. The update that follows passes no time, so nothing is
  // animated by it.
  ~FullFrame() {
    TweenManager::Main().KillAll();
    TweenManager::Main().Update(0.0, 0.0);
  }
  FullFrame(const FullFrame&) = delete;
  FullFrame& operator=(const FullFrame&) = delete;

  void Frame() {
    ++frame_;
    // 0.05 radians per frame, so a full swing takes about 126 frames.
    const float phase = static_cast<float>(frame_) * 0.05F;
    for (std::size_t i = 0; i < units_.size(); ++i) {
      Transform& transform = units_[i]->GetTransform();
      Vector3 at = transform.LocalPosition();
      // The added steps follow a sine, so they cancel out over a swing: a unit sways over about
      // 0.4 in total and does not drift away. The index shifts the phase, so neighbours move
      // differently.
      at.x += std::sin(phase + static_cast<float>(i)) * 0.01F;
      transform.SetLocalPosition(at);
    }
    // A fifth of the units' pace: the target swings between -6 and 6 in about 628 frames, keeping
    // the camera moving too.
    panTarget_->GetTransform().SetLocalPosition({std::sin(phase * 0.2F) * 6.0F, 0.0F, 0.0F});
    // The clock moves before the tick and by the same amount, so code that reads the time and code
    // that takes the delta agree.
    clock_.Clock().Advance(kFrameSeconds);
    engine_->Tick(kFrameSeconds);
  }

  [[nodiscard]] std::size_t DrawCalls() const { return drawCalls_; }
  [[nodiscard]] std::string RendererName() const {
    SDL_RendererInfo info{};
    SDL_Renderer* sdl = render_->GetRenderer().Backend().Sdl();
    // The null test comes first, so SDL is never asked about a missing renderer. Such a backend is
    // reported as "none", as is a failed query.
    return sdl != nullptr && SDL_GetRendererInfo(sdl, &info) == 0 ? info.name : "none";
  }

 private:
  void BuildWorld(int count) {
    // Defined before the shapes below pick their layers by name.
    render_->Layers().Define({"Background", "Default", "Front"});
    // A fixed seed, so repeated runs draw the same scene.
    std::minstd_rand random(7);
    std::uniform_real_distribution<float> x(-14.0F, 14.0F);
    std::uniform_real_distribution<float> y(-4.5F, 4.5F);
    std::uniform_real_distribution<float> angle(0.0F, 360.0F);
    for (int i = 0; i < count; ++i) {
      Object& unit = Object::Create("Unit" + std::to_string(i));
      unit.GetTransform().SetLocalPosition({x(random), y(random), 0.0F});
      unit.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, angle(random)});
      if (i % 2 == 0) {
        auto& sprite = unit.AddComponent<SpriteRenderer>();
        sprite.SetSprite(kUnitTexture);
        sprite.SetSize(Vector2{0.5F, 0.5F});
        // Seven sorting orders spread over the sprites, so creation order alone does not decide
        // the drawing order.
        sprite.SetSortingOrder(i % 7);
      } else {
        auto& shape = unit.AddComponent<ShapeRenderer>();
        // Only odd indices get here, and they still reach each of the three cases: 3 is a circle,
        // 1 a rectangle and 5 an arrowhead whose notch makes the polygon concave.
        shape.SetShape(i % 3 == 0   ? Shape::Circle(0.2F, 16)
                       : i % 3 == 1 ? Shape::Rectangle({0.4F, 0.3F})
                                    : Shape::Polygon({{0.0F, 0.3F}, {0.25F, -0.2F}, {0.0F, -0.05F}, {-0.25F, -0.2F}}));
        shape.SetColor({0.2F, 0.6F, 1.0F, 0.9F});
        // One shape in five goes to the front layer, such as 5, 15 and 25. With 2,000 objects that
        // is 200 of the 1,000 shapes.
        shape.SetSortingLayerName(i % 5 == 0 ? "Front" : "Background");
      }
      units_.push_back(&unit);
    }
    for (int i = 0; i < 4; ++i) {
      Object& effect = Object::Create("Effect" + std::to_string(i));
      // Spread evenly at x = -9, -3, 3 and 9.
      effect.GetTransform().SetLocalPosition({-9.0F + 6.0F * static_cast<float>(i), -3.0F, 0.0F});
      auto& particles = effect.AddComponent<ParticleSystem>();
      ParticleSettings settings;
      settings.ratePerSecond = 60.0F;
      particles.Emitter().SetSettings(settings);
      particles.Prewarm();
    }
    panTarget_ = &Object::Create("PanTarget");
    auto& rig = Object::Create("Camera").AddComponent<CameraRig>();
    rig.AddTarget(*panTarget_, 1.0F, 0.0F);
    rig.SetBounds(CameraBounds{-16.0F, 16.0F, -5.0F, 5.0F});
  }

  // A menu screen's worth of widgets on the 600-unit-high design.
  void BuildUi() {
    Object& canvasObject = Object::Create("Canvas");
    canvasObject.AddComponent<RectTransform>();
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    Object& root = canvas.GetObject();
    RectTransform& backdrop = RectTransform::Create("Background", root);
    backdrop.Stretch();
    // Mostly transparent, so the world behind still shows and this large area has to be blended.
    backdrop.GetObject().AddComponent<Image>().SetColor({0.1F, 0.1F, 0.2F, 0.35F});

    Image& bar = Panel(root, "GemBar", {0, 1}, {10, -10}, {520, 50}, {0.0F, 0.0F, 0.0F, 0.6F});
    // Digits, Latin, Cyrillic and Chinese characters, so text drawing is not measured on one
    // script alone.
    const std::vector<std::string> amounts{"12,450", "Level 27", "Победа 勝利"};
    for (std::size_t i = 0; i < amounts.size(); ++i) {
      // Icons start at 10, 180 and 350. Each amount begins 45 further on, which clears the 40-wide
      // icon, and the last one ends at 515, inside the 520-wide bar.
      const float left = 10.0F + 170.0F * static_cast<float>(i);
      Panel(bar.GetObject(), "Icon", {0, 0.5F}, {left, 0}, {40, 40}, Color::White, kIconTexture)
          .SetPreserveAspect(true);
      Label(Element(bar.GetObject(), "Amount", {0, 0.5F}, {left + 45.0F, 0}, {120, 40}).GetObject(), amounts[i], 22);
    }

    for (int i = 0; i < 8; ++i) {
      // Two rows of four: i % 4 is the column and the integer division i / 4 the row. Button 5
      // lands at x = -140, y = 20, and the spacing leaves a gap of 20 both ways.
      const Vector2 at{-330.0F + 190.0F * static_cast<float>(i % 4), 110.0F - 90.0F * static_cast<float>(i / 4)};
      Image& face = Panel(root, "Button" + std::to_string(i), {0.5F, 0.5F}, at, {170, 70}, {0.2F, 0.7F, 0.3F, 1.0F});
      face.GetObject().AddComponent<Button>();
      Label(face.GetObject(), "Buy miner " + std::to_string(i) + "/8", 20);
      // Two buttons get an outline and a third a shine, so the effects are measured beside plain
      // buttons.
      if (i < 2) face.GetObject().AddComponent<Outline>().SetColor({1.0F, 0.9F, 0.2F, 1.0F});
      if (i == 2) face.GetObject().AddComponent<ShineEffect>().SetEffectFactor(0.4F);
    }

    Image& radial = Panel(root, "Cooldown", {1, 1}, {-20, -20}, {80, 80}, {1.0F, 0.3F, 0.8F, 1.0F});
    radial.SetType(Image::Type::Filled);
    radial.SetFillMethod(FillMethod::Radial360);
    radial.SetFillAmount(0.6F);

    Image& viewport = Panel(root, "ScrollView", {0.5F, 0}, {0, 20}, {760, 190}, {0.3F, 0.3F, 0.3F, 0.8F});
    viewport.GetObject().AddComponent<Mask>();
    auto& scroll = viewport.GetObject().AddComponent<ScrollRect>();
    scroll.SetVertical(false);
    RectTransform& content = RectTransform::Create("Content", viewport.GetObject());
    // Anchored along the parent's left edge from bottom to top: a height delta of 0 then means the
    // full height of the viewport, while the width delta is the real width.
    content.SetAnchors({0, 0}, {0, 1});
    content.SetPivot({0, 0.5F});
    // Comes to 2180. The last tile starts at 2000 and ends at 2160, which leaves the same margin
    // of 20 as on the left. The viewport is 760 wide, so most tiles lie outside it and the mask
    // has work to do.
    content.SetSizeDelta({12 * 180.0F + 20.0F, 0});
    scroll.SetContent(&content);
    for (int i = 0; i < 12; ++i) {
      Image& tile = Panel(content.GetObject(), "Tile" + std::to_string(i), {0, 0.5F},
                          {20.0F + 180.0F * static_cast<float>(i), 0}, {160, 160}, {0.9F, 0.9F, 0.95F, 1.0F});
      tile.GetObject().AddComponent<Button>();
      Panel(tile.GetObject(), "Icon", {0.5F, 1}, {0, -10}, {90, 90}, Color::White, kIconTexture);
      Label(Element(tile.GetObject(), "Price", {0.5F, 0}, {0, 10}, {150, 40}).GetObject(),
            std::to_string(100 * (i + 1)), 24)
          .SetColor(Color::Black);
    }

    auto& sparks =
        Element(root, "Sparks", {0.5F, 0.5F}, {0, 200}, {10, 10}).GetObject().AddComponent<UiParticleEffect>();
    ParticleSettings settings;
    settings.ratePerSecond = 40.0F;
    settings.speedMin = 40.0F;
    settings.speedMax = 80.0F;
    settings.startSize = 6.0F;
    settings.endSize = 2.0F;
    sparks.Emitter().SetSettings(settings);
    // One second of emission is played in advance, so sparks are present from the first frame.
    sparks.Emitter().Prewarm(1.0F);
  }

  // Declared first, so virtual time is in place before the engine is made and lasts until the
  // engine is gone.
  ScopedVirtualClock clock_;
  std::unique_ptr<Engine> engine_ = std::make_unique<Engine>();
  std::unique_ptr<RenderSystem> render_;
  std::unique_ptr<UiSystem> ui_;
  // Plain pointers that own nothing. BuildWorld fills the list once, and Frame relies on the
  // objects staying alive.
  std::vector<Object*> units_;
  Object* panTarget_ = nullptr;
  std::uint64_t frame_ = 0;
  std::size_t drawCalls_ = 0;
  // Declared last and so destroyed first: the pass is disconnected before the members it uses go
  // away.
  ScopedConnection drawCallsPass_;
};

// Takes over the backend; null means it could not be opened, and the benchmark is then skipped.
// The scene is built before the loop, so its setup is not timed.
void RunFullFrames(benchmark::State& state, std::unique_ptr<RenderBackend> backend) {
  if (!backend) {
    state.SkipWithError("backend unavailable (no display?)");
    return;
  }
  FullFrame scene(std::move(backend), static_cast<int>(state.range(0)));
  std::size_t drawCalls = 0;
  for (auto _ : state) {
    scene.Frame();
    // Overwritten each time, so the counter reports the last frame and not an average.
    drawCalls = scene.DrawCalls();
    benchmark::ClobberMemory();
  }
  state.SetLabel(scene.RendererName());
  // A rate is divided by the measured time: 300 frames in 2 s would show as 150.
  state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["draw_calls"] = static_cast<double>(drawCalls);
}

void BM_FullFrameOffscreen(benchmark::State& state) {
  RunFullFrames(state, OffscreenBackend::Open(kWidthPx, kHeightPx));
}
void BM_FullFrameNull(benchmark::State& state) {
  RunFullFrames(state, std::make_unique<NullBackend>(kWidthPx, kHeightPx));
}
void BM_FullFrameWindow(benchmark::State& state) {
  BackendOptions options;
  options.kind = BackendKind::Window;
  options.widthPx = kWidthPx;
  options.heightPx = kHeightPx;
  options.vsync = false;  // the frame's own cost, not the display's refresh
  RunFullFrames(state, WindowBackend::Open(options));
}

BENCHMARK(BM_FullFrameOffscreen)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_FullFrameNull)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();
// Real time is used so that time spent waiting counts too, such as on the display system or on
// other threads. The fps counter follows the same measure.
BENCHMARK(BM_FullFrameWindow)->Arg(2000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace stage
