// World-space text on an object: string, colour (alpha included), line height in world units, font.
#pragma once

#include <string>

#include "stage/render/WorldRenderer.h"
#include "stage/render/WorldText.h"

namespace stage {

// Setters write straight into the one WorldText held here, and the draw list keeps a pointer to
// it, so a change made between Submit and Draw still shows. The component must therefore live
// until that frame is drawn. SetColor replaces alpha as well: SetAlpha(0.5) followed by SetColor
// with alpha 1 leaves the text opaque.
class TextMesh final : public ComponentOf<TextMesh, WorldRenderer> {
 public:
  [[nodiscard]] const std::string& Text() const { return text_.text; }
  void SetText(std::string text) { text_.text = std::move(text); }
  [[nodiscard]] const Color& GetColor() const { return text_.color; }
  void SetColor(const Color& color) { text_.color = color; }
  [[nodiscard]] float Alpha() const { return text_.color.a; }
  void SetAlpha(float alpha) { text_.color.a = alpha; }
  [[nodiscard]] float Size() const { return text_.size; }
  void SetSize(float worldUnits) { text_.size = worldUnits; }
  [[nodiscard]] const std::string& Font() const { return text_.font; }
  void SetFont(std::string family) { text_.font = std::move(family); }
  void SetAlignment(TextAlign align) { text_.align = align; }
  void SetPivot(Vector2 pivot) { text_.pivot = pivot; }

 protected:
  void Submit(WorldDrawList& list, const SortingLayers& layers) override;

 private:
  WorldText text_;
};

}  // namespace stage
