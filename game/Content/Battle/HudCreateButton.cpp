/*
 * Assembles one unit's create button as a tree of tile, figure, cost, training ring, badge, cancel
 * control and locked overlay, and stores pointers to the parts in the widget on the tile. The
 * changing parts start hidden or with placeholder text; code that holds the widget can switch them
 * through those pointers. Child order matters, because later children cover earlier ones.
 */
#include "Content/Battle/HudCreateButton.h"

#include "Content/Battle/HudIcons.h"
#include "Content/Dialogs/DialogKit.h"
#include "Content/Menu/MenuArt.h"
#include "Engine/Entities/EntityType.h"
#include "stage/ui/Image.h"
#include "stage/ui/Outline.h"

namespace Content::Battle {
namespace {

constexpr stage::Color kTile{0.34F, 0.24F, 0.16F, 1.0F};
constexpr stage::Color kTileFace{0.52F, 0.38F, 0.24F, 1.0F};
constexpr stage::Color kRingShade{0.0F, 0.0F, 0.0F, 0.55F};
constexpr stage::Color kBadge{0.86F, 0.20F, 0.18F, 1.0F};

}  // namespace

// Takes only the anchor and position from `place`; the size is fixed by kCreateButtonSize.
Varnhold::UI::CreateButton& BuildCreateButton(stage::Object& parent, Engine::Entities::EntityType kind,
                                              const Art::Place& place) {
  const stage::Vector2 size = kCreateButtonSize;
  stage::RectTransform& rect = stage::RectTransform::Create("Create" + Engine::Entities::EntityTypeNames().Name(kind), parent);
  rect.SetAnchors(place.anchor, place.anchor);
  rect.SetSizeDelta(size);
  rect.SetAnchoredPosition(place.position);
  stage::Object& tile = rect.GetObject();
  auto& widget = tile.AddComponent<Varnhold::UI::CreateButton>();
  widget.button = &Dialogs::MakePill(tile, kTile, size);
  // The face is 96 by 88 and raised by 14, so in a tile 132 high it runs from -30 to 58 about the
  // centre. That leaves a frame of 8 at the top and sides, and 36 at the bottom for the cost
  // strip, which spans -60 to -30.
  Dialogs::Plain(tile, "Face", kTileFace, {{size.x - 16.0F, size.y - 44.0F}, {0.0F, 14.0F}});
  Menu::IconImage(tile, "Figure", UnitIcon(kind), {{84.0F, 84.0F}, {0.0F, 14.0F}});

  // The cost strip along the bottom; the coin pile belongs to the cost, so a locked look hides both.
  Dialogs::Plain(tile, "CostStrip", Art::kInk.WithAlpha(0.65F), {{size.x - 12.0F, 30.0F}, {0.0F, -size.y * 0.5F + 21.0F}});
  widget.costText = &Art::Label(tile, "Cost", "0", 24, Art::kGold, {{64.0F, 30.0F}, {14.0F, -size.y * 0.5F + 21.0F}});
  Menu::IconImage(widget.costText->GetObject(), "CostIcon", kGoldIcon, {{26.0F, 26.0F}, {-46.0F, 0.0F}});

  // The training ring over the figure, with the waiting count in its first child.
  stage::Image& ring = Dialogs::Plain(tile, "Progress", kRingShade, {{88.0F, 88.0F}, {0.0F, 14.0F}});
  ring.SetSprite(kRingIcon);
  ring.SetType(stage::Image::Type::Filled);
  ring.SetFillMethod(stage::FillMethod::Radial360);
  ring.SetFillOrigin(2);
  ring.SetFillAmount(1.0F);
  Art::Label(ring.GetObject(), "Waiting", "", 34, stage::Color::White, {{88.0F, 88.0F}, {0.0F, 0.0F}});
  // The ring starts full but inactive, so an idle button shows the bare figure.
  ring.GetObject().SetActive(false);
  widget.createProgress = &ring;

  // The field count badge on the top-right corner.
  stage::Object& badge = Art::Panel(tile, "Total", kBadge, {{40.0F, 32.0F}, {size.x * 0.5F - 26.0F, size.y * 0.5F - 22.0F}}, 3.0F)
                             .GetObject();
  // Keeps the badge's image from catching presses meant for the button underneath.
  badge.GetComponent<stage::Image>()->SetRaycastTarget(false);
  widget.totalText = &Art::Label(badge, "Count", "0", 22, stage::Color::White, {{40.0F, 32.0F}, {0.0F, 0.0F}});
  badge.SetActive(false);
  widget.totalPanel = &badge;

  // The cancel control on the top-left corner.
  const stage::Vector2 cancelSize{40.0F, 40.0F};
  stage::Button& cancel = Dialogs::PillButton(tile, "Cancel", "", Dialogs::kButtonRed,
                                              {cancelSize, {-size.x * 0.5F + 26.0F, size.y * 0.5F - 26.0F}});
  // The cross is laid out at 1.6 times the button, 64 against 40, on a pill whose own label is
  // empty.
  Dialogs::PillLabel(cancel.GetObject(), "\u2715", cancelSize * 1.6F).SetColor(stage::Color::White);
  cancel.GetObject().SetActive(false);
  widget.cancelButton = &cancel;

  // The locked look: a dark veil, a padlock and the unlock level.
  stage::Object& locked = Dialogs::Plain(tile, "Locked", Art::kInk.WithAlpha(0.72F), {size, {0.0F, 0.0F}}).GetObject();
  Menu::IconImage(locked, "Lock", kLockIcon, {{56.0F, 56.0F}, {0.0F, 16.0F}});
  widget.levelUnlock = &Art::Label(locked, "LevelUnlock", "", 22, stage::Color::White, {{size.x, 30.0F}, {0.0F, -36.0F}});
  locked.SetActive(false);
  widget.locked = &locked;
  return widget;
}

}  // namespace Content::Battle
