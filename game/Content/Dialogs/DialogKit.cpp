/*
 * Builds the shared parts of dialog templates by adding child objects and components to the
 * objects passed in. A template usually starts with OpenDialogWindow, which prepares the root, the
 * backdrop and the window in that order, and then fills the window it gets back. Widgets are
 * returned as references into that tree, for the caller to store in the dialog. Later children are
 * drawn over earlier ones, so the order of calls decides what covers what.
 */
#include "Content/Dialogs/DialogKit.h"

#include <cmath>
#include <numbers>
#include <utility>

#include "Content/Dialogs/PanelFit.h"
#include "Varnhold/Dialog/Common/DialogBase.h"
#include "Varnhold/UI/Common/LocalizeText.h"
#include "stage/ui/Outline.h"

namespace Content::Dialogs {
namespace {

constexpr float kHeaderHeight = 14.0F;
constexpr float kFrameUnits = 4.0F;
constexpr int kSpinnerDots = 12;
constexpr const char* kDotGlyph = "\u25CF";
constexpr float kCloseSize = 64.0F;

}  // namespace

stage::CanvasGroup& DialogRoot(stage::Object& root) {
  root.AddComponent<stage::RectTransform>().Stretch();
  return root.AddComponent<stage::CanvasGroup>();
}

void Backdrop(stage::Object& root, float alpha) {
  Art::FullPanel(root, "Backdrop", stage::Color::Black.WithAlpha(alpha));
}

stage::Object& Window(stage::Object& root, stage::Vector2 size) {
  stage::RectTransform& frame = stage::RectTransform::Create("Window", root);
  frame.SetSizeDelta(size);
  frame.GetObject().AddComponent<PanelFit>();
  stage::Object& window = frame.GetObject();
  Plain(window, "Shadow", stage::Color::Black.WithAlpha(0.35F), {size, {8.0F, -10.0F}});
  Art::Panel(window, "Body", Art::kParchment, {size, {0.0F, 0.0F}}, kFrameUnits);
  // Flush with the top edge: in a window 420 high the band is centred at (420 - 14) / 2 = 203 and
  // spans 196 to 210.
  Plain(window, "Header", Art::kGold, {{size.x, kHeaderHeight}, {0.0F, (size.y - kHeaderHeight) * 0.5F}});
  return window;
}

stage::Object& OpenDialogWindow(stage::Object& root, Varnhold::Dialog::DialogBase& dialog, float backdropAlpha,
                                stage::Vector2 size) {
  dialog.canvasGroup = &DialogRoot(root);
  Backdrop(root, backdropAlpha);
  return Window(root, size);
}

stage::Object& Group(stage::Object& parent, std::string name, const Place& place) {
  stage::RectTransform& rect = stage::RectTransform::Create(std::move(name), parent);
  rect.SetAnchors(place.anchor, place.anchor);
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.position);
  return rect.GetObject();
}

stage::Image& Plain(stage::Object& parent, std::string name, const stage::Color& color, const Place& place) {
  auto& image = *Art::Panel(parent, std::move(name), color, place).GetObject().GetComponent<stage::Image>();
  // Decoration must not take taps; the gloss of a pill, for one, lies over the button's own image.
  // A caller that wants taps turns them back on.
  image.SetRaycastTarget(false);
  return image;
}

stage::Button& MakePill(stage::Object& object, const stage::Color& color, stage::Vector2 size) {
  object.AddComponent<stage::Image>().SetColor(color);
  auto& frame = object.AddComponent<stage::Outline>();
  frame.SetColor(Art::kInk);
  frame.SetEffectDistance(kFrameUnits);
  auto& button = object.AddComponent<stage::Button>();
  // A lighter band across the top half, as on a glossy button.
  Plain(object, "Gloss", stage::Color::White.WithAlpha(0.2F),
        {{size.x - 2.0F * kFrameUnits, size.y * 0.4F}, {0.0F, size.y * 0.24F}});
  return button;
}

// The font size follows the height, cut to a whole number: a height of 96 gives 40.32, so 40, and
// 64 gives 26.88, so 26.
stage::Text& PillLabel(stage::Object& button, std::string text, stage::Vector2 size) {
  return Art::Label(button, "Label", std::move(text), static_cast<int>(size.y * 0.42F), Art::kInk,
                    {size, {0.0F, 0.0F}});
}

stage::Button& PillButton(stage::Object& parent, std::string name, std::string textId, const stage::Color& color,
                          const Place& place) {
  stage::Object& object = Group(parent, std::move(name), place);
  stage::Button& button = MakePill(object, color, place.size);
  // An empty id means the caller supplies the caption; a label made here as well would lie under
  // it.
  if (!textId.empty()) {
    PillLabel(object, "", place.size).GetObject().AddComponent<Varnhold::UI::LocalizeText>(std::move(textId));
  }
  return button;
}

stage::Text& Paragraph(stage::Object& parent, std::string name, int fontSize, const Place& place) {
  stage::Text& text = Art::Label(parent, std::move(name), "", fontSize, Art::kInk, place);
  text.SetWrap(true);
  return text;
}

stage::Text& Title(stage::Object& window, stage::Vector2 windowSize, std::string textId) {
  // Centred 4 below the window's top edge and 70 high, so it stands 31 above the edge and reaches
  // 39 below it, covering the middle of the header band.
  const Place ribbon{{windowSize.x * 0.56F, 70.0F}, {0.0F, windowSize.y * 0.5F - 4.0F}};
  Art::Panel(window, "TitleRibbon", Art::kGold, ribbon, kFrameUnits);
  stage::Text& title = Art::Label(window, "Title", "", 40, Art::kInk, ribbon);
  if (!textId.empty()) title.GetObject().AddComponent<Varnhold::UI::LocalizeText>(std::move(textId));
  return title;
}

stage::Button& CloseButton(stage::Object& window, stage::Vector2 windowSize) {
  const stage::Vector2 size{kCloseSize, kCloseSize};
  // Centred 12 in from the corner, so the button, 64 wide, sticks out 20 past both edges. The id
  // stays empty because the cross is a fixed glyph, not a translated text.
  stage::Button& button = PillButton(window, "ButtonClose", "", kButtonRed,
                                     {size, {windowSize.x * 0.5F - 12.0F, windowSize.y * 0.5F - 12.0F}});
  PillLabel(button.GetObject(), "\u2715", size).SetColor(stage::Color::White);
  return button;
}

stage::RectTransform& Spinner(stage::Object& parent, const Place& place) {
  stage::RectTransform& spinner = stage::RectTransform::Create("Spinner", parent);
  spinner.SetAnchors(place.anchor, place.anchor);
  spinner.SetSizeDelta(place.size);
  spinner.SetAnchoredPosition(place.position);
  // Both sizes come from the width alone and keep the dots inside it: at a width of 100 the
  // centres lie 38 out and a dot is 20 wide, reaching 48 of the 50 available.
  const float radius = place.size.x * 0.38F;
  const float dot = place.size.x * 0.2F;
  for (int index = 0; index < kSpinnerDots; ++index) {
    // Counter-clockwise from the top, the way the spinner turns, so the brightest dot leads.
    const float angle = 2.0F * std::numbers::pi_v<float> * static_cast<float>(index) / kSpinnerDots;
    // Runs from 1/12 for the first dot to 1 for the last, so none is fully transparent. The
    // negated sine below puts index 3, a quarter turn, on the left.
    const float alpha = static_cast<float>(index + 1) / kSpinnerDots;
    Art::Label(spinner.GetObject(), "Dot", kDotGlyph, static_cast<int>(dot), stage::Color::White.WithAlpha(alpha),
               {{dot, dot}, {-std::sin(angle) * radius, std::cos(angle) * radius}});
  }
  return spinner;
}

}  // namespace Content::Dialogs
