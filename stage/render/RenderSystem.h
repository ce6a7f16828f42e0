// Owns the renderer, the main camera, the sorting layers and the input queue, and runs a frame:
// platform events in, then the world (collected from its sources, sorted) and the screen-space
// passes (the UI canvases, the overlay) out.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "stage/base/Event.h"
#include "stage/base/Result.h"
#include "stage/render/Camera2D.h"
#include "stage/render/InputQueue.h"
#include "stage/render/PlatformInput.h"
#include "stage/render/Renderer.h"
#include "stage/render/Screen.h"
#include "stage/render/SortingLayers.h"
#include "stage/render/WorldDrawList.h"

namespace stage {

class Engine;
struct FrameTime;

class RenderSystem final {
 public:
  explicit RenderSystem(std::unique_ptr<RenderBackend> backend);
  ~RenderSystem();
  RenderSystem(const RenderSystem&) = delete;
  RenderSystem& operator=(const RenderSystem&) = delete;
  [[nodiscard]] static std::unique_ptr<RenderSystem> Create(const BackendOptions& options);

  // Pumps platform events in the engine's PlatformEvents phase and renders in its Render phase;
  // forwards focus and quit to Application, applies its screen-sleep setting and opens its URLs.
  // Makes this the current system until it is destroyed.
  void AttachTo(Engine& engine);
  // The attached system, or null (components look their camera and layers up here).
  [[nodiscard]] static RenderSystem* Current();

  [[nodiscard]] Renderer& GetRenderer() { return renderer_; }
  [[nodiscard]] Camera2D& Camera() { return camera_; }
  [[nodiscard]] SortingLayers& Layers() { return layers_; }
  [[nodiscard]] InputQueue& Input() { return input_; }
  [[nodiscard]] const Screen& GetScreen() const { return screen_; }
  void SetClearColor(const Color& color) { clearColor_ = color; }

  // Called every frame to submit world drawables into the frame's list.
  Connection AddWorldSource(std::function<void(WorldDrawList&)> submit, Liveness owner = {});
  // Screen-space drawing after the world, lowest order first; equal orders in connection order.
  Connection AddScreenPass(int order, std::function<void(Renderer&)> draw, Liveness owner = {});

  // Moves the camera toward its pan target, then draws and presents one frame.
  void RenderFrame(float dtSeconds);
  // Reads every pending platform event: input goes to the queue, the rest to the events below.
  void PumpEvents();

  // Text entry for a focused input field: SDL then sends TextInput and TextEditing (IME) events,
  // and a candidate window sits near `areaPx`. Without a window this only records the state.
  void StartTextInput(const RectF& areaPx);
  void StopTextInput();
  [[nodiscard]] bool TextInputActive() const { return textInputActive_; }

  [[nodiscard]] Event<>& QuitRequested() { return quitRequested_; }
  // true when the window gains focus, false when it loses it (minimised, another app in front).
  [[nodiscard]] Event<bool>& FocusChanged() { return focusChanged_; }
  // Raised each frame after the camera has moved and before the world is collected: things that
  // follow the camera (parallax layers) place themselves here, without a frame of lag.
  [[nodiscard]] Event<const Camera2D&>& CameraMoved() { return cameraMoved_; }
  [[nodiscard]] std::uint64_t FramesRendered() const { return framesRendered_; }
  // The last frame drawn, as a PNG.
  [[nodiscard]] Status SaveScreenshot(const std::string& path) const { return renderer_.SavePng(path); }

 private:
  Renderer renderer_;
  Screen screen_;
  Camera2D camera_;
  SortingLayers layers_;
  InputQueue input_;
  PlatformInput platformInput_;
  WorldDrawList world_;
  Color clearColor_ = Color::Black;
  Event<WorldDrawList&> worldSources_;
  std::map<int, Event<Renderer&>> screenPasses_;
  Event<> quitRequested_;
  Event<bool> focusChanged_;
  Event<const Camera2D&> cameraMoved_;
  std::uint64_t framesRendered_ = 0;
  std::optional<bool> keepAwakeApplied_;
  bool textInputActive_ = false;
  std::vector<ScopedConnection> engineConnections_;
};

}  // namespace stage
