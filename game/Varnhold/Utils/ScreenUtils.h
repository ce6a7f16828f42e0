// Conversions between device pixels and the game's design units (600 per screen height), and the
// device screen as the corner-menu fitters see it.
#pragma once

#include <optional>
#include <string_view>

#include "stage/render/RenderTypes.h"

namespace stage {
class Text;
}  // namespace stage

namespace Varnhold::Utils {

class ScreenUtils final {
 public:
  ScreenUtils() = delete;

  static constexpr float kUnitsPerScreenHeight = 600.0F;

  // 0 while the screen reports no height (a minimised window), rather than infinity.
  [[nodiscard]] static float ConvertPixelsToUnit(float pixels);
  [[nodiscard]] static float ConvertUnitToPixels(float units);
  // Pixels over dpi / 160 when the screen reports a dpi, else the pixels as they are.
  [[nodiscard]] static float ConvertPixelsToDp(float pixels);
  // The screen in pixels; 0 without a render system.
  [[nodiscard]] static int PhysicScreenWidth();
  [[nodiscard]] static int PhysicSreenHeight();
  // The sum of the advances of the word's characters in the text's font at its size, in design
  // units (no kerning between them).
  [[nodiscard]] static float GetSizeOfWord(const stage::Text& text, std::string_view word);

  // The part of the screen free of notches and bars, in pixels: the whole window on desktop
  // unless an override simulates insets (debugging the corner menus).
  [[nodiscard]] static stage::RectF SafeArea();
  static void SetSafeAreaOverride(std::optional<stage::RectF> area);
};

}  // namespace Varnhold::Utils
