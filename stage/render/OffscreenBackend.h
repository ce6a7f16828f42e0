// A software renderer drawing into a memory surface: screenshots and headless runs with pixels.
#pragma once

#include <memory>

#include "stage/render/RenderBackend.h"
#include "stage/render/SdlLibraries.h"

struct SDL_Surface;

namespace stage {

class OffscreenBackend final : public RenderBackend {
  struct PassKey {
    explicit PassKey() = default;
  };

 public:
  explicit OffscreenBackend(PassKey /*only Open*/) {}
  // Null (logged) when the surface or its renderer cannot be made.
  [[nodiscard]] static std::unique_ptr<OffscreenBackend> Open(int widthPx, int heightPx);
  ~OffscreenBackend() override;

  [[nodiscard]] BackendKind Kind() const override { return BackendKind::Offscreen; }
  [[nodiscard]] SDL_Renderer* Sdl() const override { return renderer_; }
  [[nodiscard]] int WidthPx() const override;
  [[nodiscard]] int HeightPx() const override;
  void Present() override;

 private:
  SdlLibraries libraries_{false};
  SDL_Surface* surface_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
};

}  // namespace stage
