/*
 * Builds a memory surface and a software renderer on top of it, in that order, once the SDL
 * libraries are up. Open returns either a complete backend or null, so the size getters can read
 * the surface without a check.
 */
#include "stage/render/OffscreenBackend.h"

#include <SDL2/SDL.h>

#include <string>

#include "stage/base/Log.h"

namespace stage {

std::unique_ptr<OffscreenBackend> OffscreenBackend::Open(int widthPx, int heightPx) {
  auto backend = std::make_unique<OffscreenBackend>(PassKey{});
  if (!backend->libraries_.Ok()) return nullptr;
  backend->surface_ =
      SDL_CreateRGBSurfaceWithFormat(0, std::max(1, widthPx), std::max(1, heightPx), 32, SDL_PIXELFORMAT_ARGB8888);
  if (backend->surface_ == nullptr) {
    Log::Error(std::string("Offscreen surface failed: ") + SDL_GetError());
    // The destructor releases whatever was already created, so early returns need no cleanup.
    return nullptr;
  }
  backend->renderer_ = SDL_CreateSoftwareRenderer(backend->surface_);
  if (backend->renderer_ == nullptr) {
    Log::Error(std::string("Software renderer failed: ") + SDL_GetError());
    return nullptr;
  }
  SDL_SetRenderDrawBlendMode(backend->renderer_, SDL_BLENDMODE_BLEND);
  return backend;
}

OffscreenBackend::~OffscreenBackend() {
  // The renderer draws into the surface, so it goes first; `libraries_` is destroyed after this
  // body.
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  if (surface_ != nullptr) SDL_FreeSurface(surface_);
}

int OffscreenBackend::WidthPx() const { return surface_->w; }
int OffscreenBackend::HeightPx() const { return surface_->h; }

// The surface is the frame; flushing the batched commands is all a present means here.
void OffscreenBackend::Present() { SDL_RenderFlush(renderer_); }

}  // namespace stage
