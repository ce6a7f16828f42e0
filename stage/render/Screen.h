// Facts about the screen the game draws on, and the two platform calls that go with it.
#pragma once

#include <string>

#include "stage/base/Result.h"
#include "stage/render/RenderTypes.h"

namespace stage {

class RenderBackend;

enum class ScreenOrientation { Landscape, Portrait };

class Screen final {
 public:
  explicit Screen(const RenderBackend& backend) : backend_(backend) {}

  [[nodiscard]] int WidthPx() const;
  [[nodiscard]] int HeightPx() const;
  [[nodiscard]] float Dpi() const;
  // The part of the screen free of notches and system bars, in pixels (y down): the whole window
  // on desktop.
  [[nodiscard]] RectF SafeArea() const;
  [[nodiscard]] ScreenOrientation Orientation() const;

  // Keeps the display from sleeping while the game runs (or lets it sleep again); takes effect
  // only where there is a display.
  static void SetKeepAwake(bool keepAwake);
  // Hands an http(s) or mailto link to the desktop through SDL_OpenURL; anything else (file:,
  // custom schemes that launch programs, control characters) is refused.
  [[nodiscard]] static Status OpenUrl(const std::string& url);
  [[nodiscard]] static Status CheckUrl(const std::string& url);

 private:
  const RenderBackend& backend_;
};

}  // namespace stage
