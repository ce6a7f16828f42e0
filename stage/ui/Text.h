// A UI text: a UTF-8 string (line feeds break lines), alignment in its rectangle, optional word
// wrapping at the rectangle's width, colour, size in design units and a font family. Drawn at the
// canvas's pixel size, so it stays sharp on any screen; the render layer caches the glyphs.
#pragma once

#include <string>
#include <string_view>
#include <tuple>

#include "stage/render/FontLibrary.h"
#include "stage/ui/Graphic.h"
#include "stage/ui/TextAnchor.h"

namespace stage {

class Text final : public ComponentOf<Text, Graphic> {
 public:
  [[nodiscard]] const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  // A fontconfig family; empty is the default family. Missing glyphs come from the fallback chain.
  [[nodiscard]] const std::string& Font() const { return font_; }
  void SetFont(std::string family) { font_ = std::move(family); }
  [[nodiscard]] int FontSize() const { return fontSize_; }
  void SetFontSize(int size) { fontSize_ = size > 0 ? size : 1; }
  [[nodiscard]] TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment) { alignment_ = alignment; }
  [[nodiscard]] bool Wrap() const { return wrap_; }
  void SetWrap(bool wrap) { wrap_ = wrap; }

  // The size the text takes unwrapped, in design units at its font size.
  [[nodiscard]] Vector2 PreferredSize() const;
  // The width of `text` in this text's font at its size, in design units (caret placement).
  [[nodiscard]] float WidthOf(std::string_view text) const;
  // The advance of one character in the text's font at its size, in design units.
  [[nodiscard]] float GlyphAdvance(char32_t codePoint) const;

  void Paint(const UiPaintContext& context) const override;

 private:
  [[nodiscard]] TextStyle StyleAt(int pixelSize) const;
  // The lines as drawn at this pixel size and width, wrapped again only when something changed.
  [[nodiscard]] const std::string& Lines(FontLibrary& fonts, const TextStyle& style, float widthPx) const;

  std::string text_;
  std::string font_;
  int fontSize_ = 14;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool wrap_ = true;
  using WrapKey = std::tuple<std::string, std::string, int, float>;
  mutable WrapKey wrapKey_;
  mutable std::string wrapped_;
};

}  // namespace stage
