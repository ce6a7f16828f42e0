/*
 * Starts and stops the SDL libraries under one mutex. Each successful object adds to gUsers and
 * undoes its own start-up on destruction; the last one also closes SDL_image.
 */
#include "stage/render/SdlLibraries.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdlib>
#include <mutex>
#include <string>
#include <string_view>

#include "stage/base/Log.h"

namespace stage {
namespace {

std::mutex gMutex;
int gUsers = 0;

}  // namespace

SdlLibraries::SdlLibraries(bool video) {
  const std::lock_guard lock(gMutex);
  const Uint32 flags = SDL_INIT_EVENTS | (video ? SDL_INIT_VIDEO : 0U);
  if (SDL_InitSubSystem(flags) != 0) {
    Log::Error(std::string("SDL could not start: ") + SDL_GetError());
    return;
  }
  if (TTF_Init() != 0) {
    Log::Error(std::string("SDL_ttf could not start: ") + TTF_GetError());
    // Gives back the subsystems just started, because ok_ stays false and the destructor will do
    // nothing.
    SDL_QuitSubSystem(flags);
    return;
  }
  IMG_Init(IMG_INIT_PNG);
  ++gUsers;
  ok_ = true;
  video_ = video;
}

SdlLibraries::~SdlLibraries() {
  if (!ok_) return;
  const std::lock_guard lock(gMutex);
  TTF_Quit();
  // The flags must match the constructor's, as SDL counts starts per subsystem; that is why video_
  // is remembered.
  SDL_QuitSubSystem(SDL_INIT_EVENTS | (video_ ? SDL_INIT_VIDEO : 0U));
  if (--gUsers == 0) {
    IMG_Quit();
    // Audio may still be running on its own subsystem; SDL goes down only when nothing is left.
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }
}

bool SdlLibraries::DisplayAvailable() {
  const char* forced = std::getenv("SDL_VIDEODRIVER");
  if (forced != nullptr) {
    const std::string_view driver(forced);
    if (driver == "dummy" || driver == "offscreen" || driver == "evdev") return false;
  }
  const char* x11 = std::getenv("DISPLAY");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  // An empty variable counts as unset. These checks come first so that video is not started
  // needlessly.
  if ((x11 == nullptr || *x11 == '\0') && (wayland == nullptr || *wayland == '\0')) return false;
  const std::lock_guard lock(gMutex);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  const bool any = SDL_GetNumVideoDisplays() > 0;
  // Balances the probe's own start, leaving video running if another user holds it.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return any;
}

}  // namespace stage
