// The backend that draws nothing: it keeps a screen size so layout and camera maths still hold.
#pragma once

#include "stage/render/RenderBackend.h"
#include "stage/render/SdlLibraries.h"

namespace stage {

class NullBackend final : public RenderBackend {
 public:
  NullBackend(int widthPx, int heightPx);

  [[nodiscard]] BackendKind Kind() const override { return BackendKind::Null; }
  [[nodiscard]] SDL_Renderer* Sdl() const override { return nullptr; }
  [[nodiscard]] int WidthPx() const override { return widthPx_; }
  [[nodiscard]] int HeightPx() const override { return heightPx_; }
  void Present() override {}
  // Tests change the pretend screen (orientation, resolution).
  void Resize(int widthPx, int heightPx);

 private:
  // Fonts still measure text for layout, so the libraries are started here too.
  SdlLibraries libraries_{false};
  int widthPx_;
  int heightPx_;
};

}  // namespace stage
