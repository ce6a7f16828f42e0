/*
 * Answers size, density and orientation questions from the backend and passes display sleep and
 * link opening on to SDL. OpenUrl runs CheckUrl first, so a refused address never reaches SDL.
 */
#include "stage/render/Screen.h"

#include <SDL2/SDL_misc.h>
#include <SDL2/SDL_video.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string_view>

#include "stage/render/RenderBackend.h"

namespace stage {

int Screen::WidthPx() const { return backend_.WidthPx(); }
int Screen::HeightPx() const { return backend_.HeightPx(); }
float Screen::Dpi() const { return backend_.Dpi(); }

RectF Screen::SafeArea() const { return {0.0F, 0.0F, static_cast<float>(WidthPx()), static_cast<float>(HeightPx())}; }

ScreenOrientation Screen::Orientation() const {
  // A square window counts as landscape.
  return HeightPx() > WidthPx() ? ScreenOrientation::Portrait : ScreenOrientation::Landscape;
}

void Screen::SetKeepAwake(bool keepAwake) {
  if (keepAwake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

Status Screen::CheckUrl(const std::string& url) {
  static constexpr std::array<std::string_view, 3> kSchemes{"https://", "http://", "mailto:"};
  const bool schemeOk = std::any_of(kSchemes.begin(), kSchemes.end(), [&url](std::string_view scheme) {
    return url.size() > scheme.size() && std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  });
  const bool clean = std::none_of(url.begin(), url.end(), [](char c) {
    // The cast keeps bytes from 0x80 up from turning negative where char is signed, which would
    // make them count as control characters.
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7F || c == ' ';
  });
  if (!schemeOk || !clean) return Status::Fail("Refused to open URL " + url);
  return Status::Ok();
}

Status Screen::OpenUrl(const std::string& url) {
  if (Status check = CheckUrl(url); !check) return check;
  if (SDL_OpenURL(url.c_str()) != 0) return Status::Fail("Could not open URL " + url + ": " + SDL_GetError());
  return Status::Ok();
}

}  // namespace stage
