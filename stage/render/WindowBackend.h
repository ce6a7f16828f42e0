// A desktop window with an accelerated, vsynced renderer (software when no GPU driver works).
#pragma once

#include <memory>

#include "stage/render/RenderBackend.h"
#include "stage/render/SdlLibraries.h"

namespace stage {

class WindowBackend final : public RenderBackend {
  struct PassKey {
    explicit PassKey() = default;
  };

 public:
  explicit WindowBackend(PassKey /*only Open*/) {}
  // Null (logged) when no window or renderer can be made.
  [[nodiscard]] static std::unique_ptr<WindowBackend> Open(const BackendOptions& options);
  ~WindowBackend() override;

  [[nodiscard]] BackendKind Kind() const override { return BackendKind::Window; }
  [[nodiscard]] SDL_Renderer* Sdl() const override { return renderer_; }
  [[nodiscard]] SDL_Window* Window() const override { return window_; }
  [[nodiscard]] int WidthPx() const override;
  [[nodiscard]] int HeightPx() const override;
  [[nodiscard]] float Dpi() const override;
  void Present() override;

 private:
  SdlLibraries libraries_{true};
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace stage
