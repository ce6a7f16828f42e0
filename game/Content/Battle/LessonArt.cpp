/*
 * Builds the pieces of a lesson overlay as child objects and returns references to them, leaving
 * the step logic to the caller. A highlighted copy holds only a handle to the button it stands for
 * and passes its taps on, so the original's own handlers do the work. Both kinds of message share
 * one plate and differ in whether the text comes from a translation id or starts empty.
 */
#include "Content/Battle/LessonArt.h"

#include "Content/Dialogs/DialogKit.h"
#include "Content/LaunchArt.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "stage/ui/Image.h"
#include "stage/ui/RectTransform.h"

namespace Content::Battle {
namespace {

constexpr stage::Color kShade{0.02F, 0.02F, 0.05F, 0.55F};
constexpr stage::Color kCopyColor{0.34F, 0.24F, 0.16F, 1.0F};
const Art::Place kMessagePlace{{720.0F, 110.0F}, {0.0F, 0.0F}};

}  // namespace

stage::Object& LessonOverlay(stage::Object& canvas, const char* name, bool shaded) {
  stage::Object& overlay = Art::FullPanel(canvas, name, shaded ? kShade : stage::Color::Clear).GetObject();
  // An image can catch touches even when its colour is clear, so the unshaded overlay has to give
  // them up for drags to get through.
  if (!shaded) overlay.GetComponent<stage::Image>()->SetRaycastTarget(false);
  return overlay;
}

stage::Object& HighlightCopy(stage::Object& overlay, const char* name, stage::Button& original, const std::string& icon) {
  const auto* rect = original.GetObject().GetComponent<stage::RectTransform>();
  // An original without a RectTransform gives a copy of 100 by 100.
  const stage::Vector2 size = rect != nullptr ? rect->SizeDelta() : stage::Vector2{100.0F, 100.0F};
  stage::Object& copy = stage::RectTransform::Create(name, overlay).GetObject();
  copy.GetComponent<stage::RectTransform>()->SetSizeDelta(size);
  // A gold glow around the tile marks it as the one to tap.
  Dialogs::Plain(copy, "Glow", Art::kGold, {{size.x + 18.0F, size.y + 18.0F}, {0.0F, 0.0F}});
  stage::Object& tile = stage::RectTransform::Create("Tile", copy).GetObject();
  tile.GetComponent<stage::RectTransform>()->SetSizeDelta(size);
  stage::Button& button = Dialogs::MakePill(tile, kCopyColor, size);
  // Both sides come from the tile's width, so the icon stays square: a tile 120 wide gets an icon
  // of 90 by 90.
  stage::Image& picture = Menu::IconImage(tile, "Icon", icon, {{size.x * 0.75F, size.x * 0.75F}, {0.0F, 0.0F}});
  picture.SetRaycastTarget(false);
  // A handle is captured, so a tap after the original is destroyed does nothing. Raising the event
  // directly would pass over the original's own state, hence the Interactable() check before it.
  const stage::Handle<stage::Button> target(&original);
  button.onClick.Bind([target] {
    if (target && target->Interactable()) target->onClick.Raise();
  });
  // The hand points at the copy from below.
  stage::Image& hand = Menu::IconImage(copy, "Hand", Menu::kHandIcon, {{96.0F, 96.0F}, {size.x * 0.4F, -size.y * 0.55F}});
  hand.SetRaycastTarget(false);
  hand.GetTransform().SetLocalEulerAngles({0.0F, 0.0F, 40.0F});
  return copy;
}

stage::Object& MessagePlate(stage::Object& overlay, stage::Vector2 position) {
  return Art::Panel(overlay, "MessagePlate", Art::kInk.WithAlpha(0.8F), {{760.0F, 120.0F}, position}, 3.0F).GetObject();
}

stage::Text& LessonMessage(stage::Object& overlay, const std::string& textId, stage::Vector2 position) {
  stage::Text& message = Art::LocalizedLabel(MessagePlate(overlay, position), "Message", textId, 36, Art::kParchment, kMessagePlace);
  // A longer sentence (or translation) takes a second line inside the plate.
  message.SetWrap(true);
  return message;
}

stage::Text& LessonCount(stage::Object& overlay, stage::Vector2 position) {
  return Art::Label(MessagePlate(overlay, position), "Message", "", 36, Art::kParchment, kMessagePlace);
}

}  // namespace Content::Battle
