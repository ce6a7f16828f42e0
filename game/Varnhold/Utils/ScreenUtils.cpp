/*
 * Looks up the current render system's screen on each query and converts its pixels to design
 * units or dp. Without a render system the sizes read 0, and the conversions allow for that. A
 * safe-area override, once set, is shared by the whole process and wins over the screen.
 */
#include "Varnhold/Utils/ScreenUtils.h"

#include "stage/render/FontLibrary.h"
#include "stage/render/RenderSystem.h"
#include "stage/ui/Text.h"

namespace Varnhold::Utils {

namespace {

constexpr float kBaselineDpi = 160.0F;

std::optional<stage::RectF>& SafeAreaOverride() {
  static std::optional<stage::RectF> area;
  return area;
}

const stage::Screen* CurrentScreen() {
  const stage::RenderSystem* system = stage::RenderSystem::Current();
  return system != nullptr ? &system->GetScreen() : nullptr;
}

}  // namespace

int ScreenUtils::PhysicScreenWidth() {
  const stage::Screen* screen = CurrentScreen();
  return screen != nullptr ? screen->WidthPx() : 0;
}

int ScreenUtils::PhysicSreenHeight() {
  const stage::Screen* screen = CurrentScreen();
  return screen != nullptr ? screen->HeightPx() : 0;
}

float ScreenUtils::ConvertPixelsToUnit(float pixels) {
  const int height = PhysicSreenHeight();
  // At a height of 1200, 100 pixels make 50 units.
  return height > 0 ? kUnitsPerScreenHeight / static_cast<float>(height) * pixels : 0.0F;
}

float ScreenUtils::ConvertUnitToPixels(float units) {
  // Needs no guard: a height of 0 is only multiplied and gives 0.
  return static_cast<float>(PhysicSreenHeight()) / kUnitsPerScreenHeight * units;
}

float ScreenUtils::ConvertPixelsToDp(float pixels) {
  const stage::Screen* screen = CurrentScreen();
  const float dpi = screen != nullptr ? screen->Dpi() : 0.0F;
  // At 320 dpi, 100 pixels are 50 dp.
  return dpi > 0.0F ? pixels / (dpi / kBaselineDpi) : pixels;
}

float ScreenUtils::GetSizeOfWord(const stage::Text& text, std::string_view word) {
  float width = 0.0F;
  // Decoding first makes a multi-byte character count once, not once per byte.
  for (const char32_t character : stage::DecodeUtf8(word)) width += text.GlyphAdvance(character);
  return width;
}

stage::RectF ScreenUtils::SafeArea() {
  if (SafeAreaOverride()) return *SafeAreaOverride();
  const stage::Screen* screen = CurrentScreen();
  return screen != nullptr ? screen->SafeArea() : stage::RectF{};
}

// Passing nullopt brings the screen's own area back.
void ScreenUtils::SetSafeAreaOverride(std::optional<stage::RectF> area) { SafeAreaOverride() = area; }

}  // namespace Varnhold::Utils
