/*
 * Opens an SDL window with a renderer and reports its pixel size and DPI. Open builds the object
 * step by step and returns it once both handles exist, so the other methods can use them
 * unchecked.
 */
#include "stage/render/WindowBackend.h"

#include <SDL2/SDL.h>

#include <string>

#include "stage/base/Log.h"

namespace stage {

std::unique_ptr<WindowBackend> WindowBackend::Open(const BackendOptions& options) {
  auto backend = std::make_unique<WindowBackend>(PassKey{});
  if (!backend->libraries_.Ok()) return nullptr;
  backend->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.widthPx,
                       options.heightPx, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (backend->window_ == nullptr) {
    Log::Error(std::string("Window failed: ") + SDL_GetError());
    // Dropping the half-built backend runs its destructor, which skips handles that are still
    // null.
    return nullptr;
  }
  const Uint32 vsync = options.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0U;
  backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_ACCELERATED | vsync);
  if (backend->renderer_ == nullptr) {
    Log::Warning(std::string("No accelerated renderer, using software: ") + SDL_GetError());
    // The fallback asks for software rendering alone, without the vsync flag.
    backend->renderer_ = SDL_CreateRenderer(backend->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (backend->renderer_ == nullptr) {
    Log::Error(std::string("Renderer failed: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(backend->renderer_, SDL_BLENDMODE_BLEND);
  // SDL starts with text entry on; it belongs to focused input fields only.
  SDL_StopTextInput();
  return backend;
}

// The renderer draws into the window, so it goes first. The libraries_ member is destroyed after
// this body, once both handles are gone.
WindowBackend::~WindowBackend() {
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (window_ != nullptr) SDL_DestroyWindow(window_);
}

// Measured in output pixels, which can exceed the window's size on a high-DPI display.
int WindowBackend::WidthPx() const {
  int width = 0;
  SDL_GetRendererOutputSize(renderer_, &width, nullptr);
  return width;
}

int WindowBackend::HeightPx() const {
  int height = 0;
  SDL_GetRendererOutputSize(renderer_, nullptr, &height);
  return height;
}

float WindowBackend::Dpi() const {
  float dpi = 0.0F;
  const int display = SDL_GetWindowDisplayIndex(window_);
  // Falls back to 96 when the display is unknown, the query fails or the value is not positive.
  if (display < 0 || SDL_GetDisplayDPI(display, &dpi, nullptr, nullptr) != 0 || dpi <= 0.0F) return 96.0F;
  return dpi;
}

void WindowBackend::Present() { SDL_RenderPresent(renderer_); }

}  // namespace stage
