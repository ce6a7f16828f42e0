/*
 * Runs the rendering side of a frame and links it to the engine. AttachTo hooks event pumping and
 * rendering into two engine phases and makes this system the current one. Pumped events go to the
 * input queue or are raised as quit and focus events, which the attached system passes to
 * Application. RenderFrame updates the camera, tells its followers, collects and draws the world,
 * runs the screen passes and presents.
 */
#include "stage/render/RenderSystem.h"

#include <SDL2/SDL.h>

#include "stage/base/Log.h"
#include "stage/core/Application.h"
#include "stage/core/Engine.h"
#include "stage/render/WorldRenderer.h"

namespace stage {
namespace {

RenderSystem* gCurrent = nullptr;

}  // namespace

// The screen is built from the renderer's backend, so renderer_ must stay declared before screen_.
RenderSystem::RenderSystem(std::unique_ptr<RenderBackend> backend)
    : renderer_(std::move(backend)), screen_(renderer_.Backend()) {
  camera_.SetViewport(renderer_.WidthPx(), renderer_.HeightPx());
}

RenderSystem::~RenderSystem() {
  // If another system has attached since, the current pointer and the URL opener belong to it and
  // must survive this destructor.
  if (gCurrent != this) return;
  gCurrent = nullptr;
  Application::SetUrlOpener(nullptr);
}

RenderSystem* RenderSystem::Current() { return gCurrent; }

void RenderSystem::AttachTo(Engine& engine) {
  gCurrent = this;
  // Connections held from an earlier attach are dropped before new ones are stored.
  engineConnections_.clear();
  engineConnections_.emplace_back(engine.Phase(FramePhase::PlatformEvents).Connect([this](const FrameTime&) {
    PumpEvents();
    const bool keepAwake = Application::ScreenNeverSleeps();
    // The stored value starts empty, so the first frame applies the setting whatever it is; later
    // frames call Screen again just when it changes.
    if (keepAwakeApplied_ != keepAwake) {
      Screen::SetKeepAwake(keepAwake);
      keepAwakeApplied_ = keepAwake;
    }
  }));
  engineConnections_.emplace_back(engine.Phase(FramePhase::Render).Connect([this](const FrameTime& frame) {
    RenderFrame(static_cast<float>(frame.unscaledDeltaSeconds));
  }));
  engineConnections_.emplace_back(focusChanged_.Connect([](bool hasFocus) { Application::DispatchFocus(hasFocus); }));
  engineConnections_.emplace_back(quitRequested_.Connect([] { Application::Quit(); }));
  Application::SetUrlOpener([](const std::string& url) {
    if (const Status opened = Screen::OpenUrl(url); !opened) Log::Warning(opened.Error());
  });
}

std::unique_ptr<RenderSystem> RenderSystem::Create(const BackendOptions& options) {
  return std::make_unique<RenderSystem>(RenderBackend::Create(options));
}

Connection RenderSystem::AddWorldSource(std::function<void(WorldDrawList&)> submit, Liveness owner) {
  return worldSources_.Connect(std::move(submit), std::move(owner));
}

Connection RenderSystem::AddScreenPass(int order, std::function<void(Renderer&)> draw, Liveness owner) {
  // The first use of an order creates its event. The map is sorted by key, which gives RenderFrame
  // its lowest-first order.
  return screenPasses_[order].Connect(std::move(draw), std::move(owner));
}

void RenderSystem::RenderFrame(float dtSeconds) {
  // Read again each frame, so a resized output reaches the camera before it updates and its
  // followers are told.
  camera_.SetViewport(renderer_.WidthPx(), renderer_.HeightPx());
  camera_.Update(dtSeconds);
  cameraMoved_.Raise(camera_);
  renderer_.Clear(clearColor_);
  // Without pixels the world's geometry would be worked out only to be thrown away (headless
  // battles spend most of their frame there); the screen passes still run for layout.
  if (renderer_.DrawsPixels()) {
    // Both sources fill the same list, so their drawables are collected before any of them is
    // drawn.
    WorldRenderer::Registry().Raise(world_, layers_);
    worldSources_.Raise(world_);
    world_.Draw(renderer_, camera_);
  }
  for (auto& [order, pass] : screenPasses_) pass.Raise(renderer_);
  renderer_.Present();
  ++framesRendered_;
}

void RenderSystem::StartTextInput(const RectF& areaPx) {
  textInputActive_ = true;
  if (renderer_.Backend().Window() == nullptr) return;
  SDL_Rect area = areaPx.ToSdlRounded();
  SDL_SetTextInputRect(&area);
  SDL_StartTextInput();
}

void RenderSystem::StopTextInput() {
  textInputActive_ = false;
  if (renderer_.Backend().Window() != nullptr) SDL_StopTextInput();
}

void RenderSystem::PumpEvents() {
  // SDL's event subsystem may not be running, as in a run without SDL video; there is then nothing
  // to poll.
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
  if (SDL_Window* window = renderer_.Backend().Window()) {
    int w = 0;
    int h = 0;
    // Window size and renderer output can differ on high-DPI displays. Both are read before
    // polling so that pointer positions use the present ratio.
    SDL_GetWindowSize(window, &w, &h);
    platformInput_.SetSizes({static_cast<float>(renderer_.WidthPx()), static_cast<float>(renderer_.HeightPx())},
                            {static_cast<float>(w), static_cast<float>(h)});
  } else {
    // Without a window the two sizes are equal and mouse coordinates pass through at a scale of 1.
    const Vector2 size{static_cast<float>(renderer_.WidthPx()), static_cast<float>(renderer_.HeightPx())};
    platformInput_.SetSizes(size, size);
  }
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    if (event.type == SDL_QUIT) {
      quitRequested_.Raise();
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
      focusChanged_.Raise(true);
    } else if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
      // Translation comes last, so quit and focus events never reach it; what it does not
      // recognise is discarded.
      focusChanged_.Raise(false);
    } else if (auto input = platformInput_.Translate(event)) {
      input_.Push(std::move(*input));
    }
  }
}

}  // namespace stage
