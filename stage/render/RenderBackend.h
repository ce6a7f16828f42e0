// Where frames go: a window with a GPU renderer, an offscreen software surface (screenshots, runs
// under SDL_VIDEODRIVER=dummy), or nothing at all (tests). The drawing API sits on top, in Renderer.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "stage/base/Result.h"
#include "stage/render/RenderTypes.h"

struct SDL_Renderer;
struct SDL_Window;

namespace stage {

enum class BackendKind { Window, Offscreen, Null };

struct BackendOptions {
  BackendKind kind = BackendKind::Offscreen;
  int widthPx = 1280;
  int heightPx = 720;
  std::string title = "Varnhold";
  bool vsync = true;
};

class RenderBackend {
 public:
  virtual ~RenderBackend() = default;
  RenderBackend(const RenderBackend&) = delete;
  RenderBackend& operator=(const RenderBackend&) = delete;

  [[nodiscard]] virtual BackendKind Kind() const = 0;
  // Null for the null backend: every draw call then returns at once.
  [[nodiscard]] virtual SDL_Renderer* Sdl() const = 0;
  [[nodiscard]] virtual SDL_Window* Window() const { return nullptr; }
  [[nodiscard]] virtual int WidthPx() const = 0;
  [[nodiscard]] virtual int HeightPx() const = 0;
  [[nodiscard]] virtual float Dpi() const { return 96.0F; }
  virtual void Present() = 0;

  // Reads the frame drawn so far (before Present for a window); nullopt without pixels.
  [[nodiscard]] std::optional<Color> ReadPixel(int x, int y) const;
  // Writes the current frame as a PNG; fails without pixels.
  [[nodiscard]] Status SavePng(const std::string& path) const;

  // The real window when a display exists, else the offscreen surface; `headless` forces the
  // offscreen surface, or nothing when the run needs no pixels at all.
  [[nodiscard]] static BackendKind Choose(bool headless, bool needPixels);
  // Falls back from a window that cannot open to offscreen, and from offscreen to null, logging why.
  [[nodiscard]] static std::unique_ptr<RenderBackend> Create(const BackendOptions& options);

 protected:
  RenderBackend() = default;
};

}  // namespace stage
