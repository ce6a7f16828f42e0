// The UI's link to the engine and the render layer: in the platform-events phase (after the
// render system has filled its input queue) it lays out every root canvas and hands the input to
// the event system; in the render phase it lays out again and draws the canvases, lowest sort
// order first, as one screen pass. Pending layout is therefore always done before end-of-frame
// routines and before the next frame's routines.
#pragma once

#include <optional>
#include <vector>

#include "stage/base/Event.h"
#include "stage/render/RenderTypes.h"
#include "stage/ui/EventSystem.h"

namespace stage {

class Engine;
class FontLibrary;
class RenderSystem;
class Renderer;
class Texture;

class UiSystem final {
 public:
  // The screen pass the canvases draw in; world drawing comes before any screen pass.
  static constexpr int kScreenPassOrder = 100;
  static constexpr const char* kWhiteTexturePath = "stage/ui/White";

  explicit UiSystem(RenderSystem& renderSystem);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;

  // Attach the render system first: both read input in the same phase, in attach order.
  // Makes this the current UI system until it is destroyed.
  void AttachTo(Engine& engine);
  [[nodiscard]] static UiSystem* Current();

  [[nodiscard]] EventSystem& Events() { return events_; }
  [[nodiscard]] Renderer& GetRenderer() const;
  [[nodiscard]] FontLibrary& Fonts() const;

  [[nodiscard]] Vector2 ScreenSizePx() const;
  // The screen's safe area in pixels (y down), unless overridden (a device profile, tests).
  [[nodiscard]] RectF SafeAreaPx() const;
  void SetSafeAreaOverride(std::optional<RectF> safeAreaPx) { safeAreaOverride_ = safeAreaPx; }

  // Fits every root canvas to the screen and lays out its subtree.
  void RebuildLayout();
  // Lays out and draws every root canvas.
  void Paint();

 private:
  RenderSystem& renderSystem_;
  const Texture& white_;
  EventSystem events_;
  std::optional<RectF> safeAreaOverride_;
  std::vector<ScopedConnection> connections_;
};

}  // namespace stage
