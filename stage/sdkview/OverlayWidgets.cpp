/*
 * Builds small pieces of overlay UI out of engine objects and returns references to the new
 * components for the caller to adjust. MakeCanvas gives the root; Place and Stretched add child
 * rectangles; Panel and Label draw on them, and TextButton combines the three. Nothing is stored
 * here, so callers keep their own handles.
 */
#include "stage/sdkview/OverlayWidgets.h"

#include "stage/core/Object.h"
#include "stage/ui/Button.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"
#include "stage/ui/Text.h"

namespace stage::sdkview {
namespace {

constexpr float kBalancedMatch = 0.5F;
constexpr int kButtonFontSize = 22;

}  // namespace

Canvas& OverlayWidgets::MakeCanvas(const std::string& name, int sortOrder) {
  Object& object = Object::Create(name);
  object.DontDestroyOnLoad();
  object.AddComponent<RectTransform>();
  Canvas& canvas = object.AddComponent<Canvas>();
  canvas.SetSortOrder(sortOrder);
  canvas.SetMatchWidthOrHeight(kBalancedMatch);
  return canvas;
}

RectTransform& OverlayWidgets::Place(Object& parent, const std::string& name, const Placement& placement) {
  RectTransform& rect = RectTransform::Create(name, parent);
  // Both anchors share one point, so the size delta is the plain size. With the pivot there too,
  // anchor {1, 1} and position {-16, -16} put the rectangle's top right corner 16 units inside its
  // parent's.
  rect.SetAnchors(placement.anchor, placement.anchor);
  rect.SetPivot(placement.anchor);
  rect.SetSizeDelta(placement.size);
  rect.SetAnchoredPosition(placement.position);
  return rect;
}

RectTransform& OverlayWidgets::Stretched(Object& parent, const std::string& name) {
  RectTransform& rect = RectTransform::Create(name, parent);
  rect.Stretch();
  return rect;
}

Image& OverlayWidgets::Panel(RectTransform& rect, const Color& color, bool catchesInput) {
  Image& image = rect.GetObject().AddComponent<Image>();
  image.SetColor(color);
  image.SetRaycastTarget(catchesInput);
  return image;
}

Text& OverlayWidgets::Label(Object& parent, const std::string& text, int fontSize, const Color& color,
                            TextAnchor alignment) {
  // The text sits on a stretched child of its own, so it follows the parent's size and leaves the
  // parent free to carry a panel image.
  Text& label = Stretched(parent, "Label").GetObject().AddComponent<Text>();
  label.SetText(text);
  label.SetFontSize(fontSize);
  label.SetColor(color);
  label.SetAlignment(alignment);
  label.SetWrap(true);
  label.SetRaycastTarget(false);
  return label;
}

Button& OverlayWidgets::TextButton(Object& parent, const std::string& name, const Placement& placement,
                                   const std::string& label, const Color& color) {
  RectTransform& rect = Place(parent, name, placement);
  // The panel catches input while the label does not, so a tap on the words still lands on the
  // button's own object.
  Panel(rect, color, true);
  Button& button = rect.GetObject().AddComponent<Button>();
  Label(rect.GetObject(), label, kButtonFontSize, Color::White);
  return button;
}

}  // namespace stage::sdkview
