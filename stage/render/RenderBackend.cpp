/*
 * Holds what the backends share: reading pixels back through their SDL renderer, and choosing and
 * opening a backend. Choose picks a kind from the run's needs, and Create tries that kind and
 * steps down until one opens. The result is therefore never null, but its Kind may differ from the
 * one asked for.
 */
#include "stage/render/RenderBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <memory>
#include <vector>

#include "stage/base/Log.h"
#include "stage/render/NullBackend.h"
#include "stage/render/OffscreenBackend.h"
#include "stage/render/SdlLibraries.h"
#include "stage/render/WindowBackend.h"

namespace stage {

std::optional<Color> RenderBackend::ReadPixel(int x, int y) const {
  SDL_Renderer* renderer = Sdl();
  // Points outside the output are refused here, before SDL is asked to read them.
  if (renderer == nullptr || x < 0 || y < 0 || x >= WidthPx() || y >= HeightPx()) return std::nullopt;
  Uint32 pixel = 0;
  const SDL_Rect rect{x, y, 1, 1};
  if (SDL_RenderReadPixels(renderer, &rect, SDL_PIXELFORMAT_ABGR8888, &pixel, 4) != 0) return std::nullopt;
  // ABGR8888 is a packed format with red in the lowest byte and alpha in the highest, so the
  // shifts hold on either byte order.
  return Color::FromBytes(static_cast<Uint8>(pixel), static_cast<Uint8>(pixel >> 8), static_cast<Uint8>(pixel >> 16),
                          static_cast<Uint8>(pixel >> 24));
}

Status RenderBackend::SavePng(const std::string& path) const {
  SDL_Renderer* renderer = Sdl();
  if (renderer == nullptr) {
    return Status::Fail("Screenshot needs pixels; the null renderer has none: " + path);
  }
  const int width = WidthPx();
  const int height = HeightPx();
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888), &SDL_FreeSurface);
  // The order matters: the surface is checked before its pixels are used, and saving runs after a
  // successful read. The surface is freed on success and failure alike.
  if (!surface ||
      SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ABGR8888, surface->pixels, surface->pitch) != 0 ||
      IMG_SavePNG(surface.get(), path.c_str()) != 0) {
    return Status::Fail("Could not save screenshot " + path + ": " + SDL_GetError());
  }
  return Status::Ok();
}

BackendKind RenderBackend::Choose(bool headless, bool needPixels) {
  if (headless) return needPixels ? BackendKind::Offscreen : BackendKind::Null;
  return SdlLibraries::DisplayAvailable() ? BackendKind::Window : BackendKind::Offscreen;
}

std::unique_ptr<RenderBackend> RenderBackend::Create(const BackendOptions& options) {
  if (options.kind == BackendKind::Window) {
    if (auto window = WindowBackend::Open(options)) return window;
    Log::Warning("No window could be opened; rendering offscreen");
  }
  // A window request that failed above also passes this test, so it gets an offscreen attempt
  // before the null backend.
  if (options.kind != BackendKind::Null) {
    if (auto offscreen = OffscreenBackend::Open(options.widthPx, options.heightPx)) return offscreen;
    Log::Warning("No offscreen surface could be made; rendering nothing");
  }
  return std::make_unique<NullBackend>(options.widthPx, options.heightPx);
}

}  // namespace stage
