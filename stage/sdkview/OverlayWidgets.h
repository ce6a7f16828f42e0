// The few building blocks the stand-in views share: overlay canvases kept across scene loads,
// placed rectangles, flat panels, labels and text buttons.
#pragma once

#include <string>

#include "stage/core/Vector.h"
#include "stage/render/RenderTypes.h"
#include "stage/ui/Canvas.h"
#include "stage/ui/TextAnchor.h"

namespace stage {
class Button;
class Image;
class Object;
class RectTransform;
class Text;
}  // namespace stage

namespace stage::sdkview {

// Where a rectangle sits in its parent: one anchor point (also the pivot), an offset from it and
// a size, in design units.
struct Placement {
  Vector2 anchor{0.5F, 0.5F};
  Vector2 position;
  Vector2 size{100.0F, 100.0F};
};

class OverlayWidgets final {
 public:
  // Sort orders above the input blocker: banners under toasts under the prompt under the test ad.
  static constexpr int kBannerSortOrder = UiLayers::kOverlaySortOrder;
  static constexpr int kToastSortOrder = UiLayers::kOverlaySortOrder + 10;
  static constexpr int kPromptSortOrder = UiLayers::kOverlaySortOrder + 20;
  static constexpr int kTestAdSortOrder = UiLayers::kOverlaySortOrder + 30;

  // A root canvas kept across scene loads. Its design units scale with the geometric mean of
  // the screen's sides, so one layout reads well in portrait and landscape windows.
  static Canvas& MakeCanvas(const std::string& name, int sortOrder);
  static RectTransform& Place(Object& parent, const std::string& name, const Placement& placement);
  static RectTransform& Stretched(Object& parent, const std::string& name);
  // A flat panel, a raycast target only when asked (it then swallows the taps it covers).
  static Image& Panel(RectTransform& rect, const Color& color, bool catchesInput = false);
  // A label filling `parent`, never a raycast target.
  static Text& Label(Object& parent, const std::string& text, int fontSize, const Color& color,
                     TextAnchor alignment = TextAnchor::MiddleCenter);
  static Button& TextButton(Object& parent, const std::string& name, const Placement& placement,
                            const std::string& label, const Color& color);
};

}  // namespace stage::sdkview
