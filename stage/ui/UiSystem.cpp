/*
 * Lays out the root canvases before input is dispatched and again before they are drawn, so that
 * both work from current rectangles. The two steps run from callbacks that AttachTo connects; they
 * capture this object, which holds their connections. The last system attached is the one Current
 * returns.
 */
#include "stage/ui/UiSystem.h"

#include "stage/core/Engine.h"
#include "stage/render/RenderSystem.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/UiLayout.h"
#include "stage/ui/UiPainter.h"

namespace stage {
namespace {

UiSystem* gCurrent = nullptr;

}  // namespace

UiSystem::UiSystem(RenderSystem& renderSystem)
    : renderSystem_(renderSystem),
      white_(renderSystem.GetRenderer().Textures().Generate(kWhiteTexturePath, 4, 4,
                                                            [](int, int) { return Color::White; })) {}

UiSystem::~UiSystem() {
  // Another system may have attached since; its pointer must survive this one's destruction.
  if (gCurrent == this) gCurrent = nullptr;
}

void UiSystem::AttachTo(Engine& engine) {
  gCurrent = this;
  // Drops the connections of an earlier attach, so a second call does not add a second set.
  connections_.clear();
  connections_.emplace_back(engine.Phase(FramePhase::PlatformEvents).Connect([this](const FrameTime&) {
    // Events must be matched against this frame's rectangles, for example after a resize of the
    // screen.
    RebuildLayout();
    events_.Process(renderSystem_.Input().Drain());
  }));
  connections_.emplace_back(renderSystem_.AddScreenPass(kScreenPassOrder, [this](Renderer&) { Paint(); }));
}

UiSystem* UiSystem::Current() { return gCurrent; }

Renderer& UiSystem::GetRenderer() const { return renderSystem_.GetRenderer(); }
FontLibrary& UiSystem::Fonts() const { return renderSystem_.GetRenderer().Fonts(); }

Vector2 UiSystem::ScreenSizePx() const {
  const Screen& screen = renderSystem_.GetScreen();
  return {static_cast<float>(screen.WidthPx()), static_cast<float>(screen.HeightPx())};
}

RectF UiSystem::SafeAreaPx() const { return safeAreaOverride_.value_or(renderSystem_.GetScreen().SafeArea()); }

void UiSystem::RebuildLayout() {
  const Vector2 screen = ScreenSizePx();
  const RectF safeArea = SafeAreaPx();
  for (Canvas* canvas : Canvas::RootCanvases()) {
    // The canvas takes the screen's size first, because its subtree is laid out inside it.
    canvas->Refresh(screen, safeArea);
    UiLayout::Rebuild(canvas->GetObject());
  }
}

void UiSystem::Paint() {
  // Whatever ran between the input phase and this pass may have changed the layout.
  RebuildLayout();
  Renderer& renderer = GetRenderer();
  // The layout above is what taps and widgets read; painting without pixels would change nothing.
  if (!renderer.DrawsPixels()) return;
  for (const Canvas* canvas : Canvas::RootCanvases()) UiPainter::Paint(renderer, white_, *canvas);
}

}  // namespace stage
