// The skins dialog: a large stage with the chosen skin playing and its name, over a strip of
// skin tiles that scrolls sideways; a tile is a small figure on a plate, gold-framed when chosen
// and veiled with a lock while its tier has not been reached.
#include <cstddef>
#include <string>

#include "Content/Dialogs/DialogKit.h"
#include "Content/Dialogs/Upgrade/UpgradeDialogTemplates.h"
#include "Content/Menu/MenuArt.h"
#include "Content/Menu/MenuIcons.h"
#include "Varnhold/Dialog/Upgrade/DialogSkins.h"
#include "stage/ui/HorizontalLayoutGroup.h"
#include "stage/ui/Mask.h"
#include "stage/ui/ScrollRect.h"

namespace Content::Dialogs {
namespace {

using Varnhold::Dialog::DialogSkins;
using Varnhold::Dialog::EntitySkin;

constexpr stage::Vector2 kWindowSize{1160.0F, 660.0F};
constexpr stage::Vector2 kTileSize{130.0F, 150.0F};
// The gold highlight stands out 6 units on each side of a tile, so two highlighted neighbours
// would just touch across this gap.
constexpr float kTileSpacing = 12.0F;
// Room for the longest skin list (six looks in four tiers).
constexpr std::size_t kMostTiles = 24;
// The height leaves room for a highlighted tile, 150 + 12 = 162, which the mask would otherwise
// cut.
constexpr stage::Vector2 kStripSize{1060.0F, 170.0F};
constexpr stage::Color kStage{0.20F, 0.16F, 0.26F, 1.0F};
constexpr stage::Color kGround{0.32F, 0.25F, 0.18F, 1.0F};
constexpr stage::Color kVeil{0.05F, 0.04F, 0.08F, 0.62F};
constexpr stage::Color kStatuePlate{0.42F, 0.34F, 0.52F, 1.0F};

// The position is the kind: BuildDialogSkins copies the list index by index into dialog.assets.
// The array takes its length from kAssetCount, so a larger count without a new name leaves a null
// pointer.
constexpr const char* kAssets[DialogSkins::kAssetCount] = {"Skeletons/Statue", "Skeletons/Miner", "Skeletons/Sword",
                                                           "Skeletons/Archer", "Skeletons/Spear", "Skeletons/Wizard",
                                                           "Skeletons/Giant"};

// The figure ignores pointer hits, so that in a tile a press on it reaches the button on the plate
// behind.
stage::SkeletonGraphic& Figure(stage::Object& parent, const Place& place, float pixelsPerUnit) {
  stage::RectTransform& rect = stage::RectTransform::Create("Figure", parent);
  rect.SetSizeDelta(place.size);
  rect.SetAnchoredPosition(place.position);
  auto& graphic = rect.GetObject().AddComponent<stage::SkeletonGraphic>();
  graphic.SetPixelsPerUnit(pixelsPerUnit);
  graphic.SetRaycastTarget(false);
  return graphic;
}

// Both tile templates share this body and differ only in the plate's colour. Child order is
// drawing order here: highlight, plate with ground and figure, veil with lock, then the vip icon.
void TileBody(stage::Object& root, const stage::Color& plate) {
  auto& rect = root.AddComponent<stage::RectTransform>();
  rect.SetSizeDelta(kTileSize);
  auto& tile = root.AddComponent<EntitySkin>();
  // Created before the plate and 12 units larger, so the plate covers all but a rim of 6 on each
  // side.
  tile.highLight =
      &Plain(root, "HighLight", Art::kGold, {{kTileSize.x + 12.0F, kTileSize.y + 12.0F}, {0.0F, 0.0F}}).GetObject();
  stage::RectTransform& face = Art::Panel(root, "Plate", plate, {kTileSize, {0.0F, 0.0F}}, 4.0F);
  tile.button = &face.GetObject().AddComponent<stage::Button>();
  Plain(face.GetObject(), "Ground", kGround, {{kTileSize.x - 8.0F, 26.0F}, {0.0F, -kTileSize.y * 0.5F + 17.0F}});
  // The figure's rect is centred at y -45, which is the top edge of the ground strip: -58 + 13.
  tile.skeletonGraphic =
      &Figure(face.GetObject(), {{kTileSize.x, kTileSize.y}, {0.0F, -kTileSize.y * 0.5F + 30.0F}}, 100.0F);
  stage::Image& veil = Plain(root, "Locked", kVeil, {kTileSize, {0.0F, 0.0F}});
  Menu::IconImage(veil.GetObject(), "Lock", Menu::kLockIcon, {{64.0F, 64.0F}, {0.0F, 0.0F}});
  tile.locked = &veil.GetObject();
  tile.vipIcon = &Menu::IconImage(root, "Vip", Menu::kGemIcon, {{36.0F, 36.0F}, {48.0F, 58.0F}}).GetObject();
  // Starts hidden, so a tile shows the mark only once something turns it on through vipIcon.
  tile.vipIcon->SetActive(false);
}

}  // namespace

void BuildSkinTile(stage::Object& root) {
  Menu::RegisterMenuIcons();
  TileBody(root, Art::kParchment);
}

void BuildStatueSkinTile(stage::Object& root) {
  Menu::RegisterMenuIcons();
  TileBody(root, kStatuePlate);
}

// Builds the frame only. The tiles are not made here: the dialog receives the names of the two
// tile templates and, in parentSkin, the row that is to hold them.
void BuildDialogSkins(stage::Object& root) {
  Menu::RegisterMenuIcons();
  auto& dialog = root.AddComponent<DialogSkins>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.7F, kWindowSize);
  Title(window, kWindowSize, "skins");
  dialog.buttonClose = &CloseButton(window, kWindowSize);
  dialog.tileTemplate = kSkinTileTemplate;
  dialog.statueTileTemplate = kStatueSkinTileTemplate;
  for (std::size_t kind = 0; kind < DialogSkins::kAssetCount; ++kind) dialog.assets[kind] = kAssets[kind];
  // Kept outside the indexed list, so it does not count towards kAssetCount.
  dialog.vikingAsset = "Skeletons/Sword_viking";

  stage::RectTransform& stageRect = Art::Panel(window, "Stage", kStage, {{1060.0F, 330.0F}, {0.0F, 95.0F}}, 4.0F);
  Plain(stageRect.GetObject(), "Ground", kGround, {{1052.0F, 60.0F}, {0.0F, -131.0F}});
  // At 150 pixels per unit the preview is one and a half times the size of a tile's figure, which
  // uses 100.
  stage::SkeletonGraphic& preview = Figure(stageRect.GetObject(), {{400.0F, 300.0F}, {0.0F, -105.0F}}, 150.0F);
  dialog.skeletonGraphic = &preview;
  // The loop sits on the preview's own object and drives the same graphic that the dialog holds,
  // so both act on one skeleton.
  auto& loop = preview.GetObject().AddComponent<Varnhold::Dialog::PreviewSkin>();
  loop.skeletonGraphic = &preview;
  dialog.previewSkin = &loop;
  stage::RectTransform& namePlate =
      Art::Panel(stageRect.GetObject(), "NamePlate", Art::kParchment, {{360.0F, 56.0F}, {-330.0F, 128.0F}}, 4.0F);
  dialog.skinNameText =
      &Art::Label(namePlate.GetObject(), "SkinName", "", 32, Art::kInk, {{350.0F, 50.0F}, {0.0F, 0.0F}});

  stage::RectTransform& view = stage::RectTransform::Create("TileStrip", window);
  view.SetSizeDelta(kStripSize);
  view.SetAnchoredPosition({0.0F, -190.0F});
  view.GetObject().AddComponent<stage::Image>().SetColor(Art::kInk.WithAlpha(0.08F));
  view.GetObject().AddComponent<stage::Mask>();
  auto& scroll = view.GetObject().AddComponent<stage::ScrollRect>();
  scroll.SetHorizontal(true);
  scroll.SetVertical(false);
  scroll.SetMovement(stage::ScrollRect::MovementType::Clamped);
  stage::RectTransform& content = stage::RectTransform::Create("Tiles", view.GetObject());
  // Anchor and pivot at the left edge make the strip start with its first tile in view.
  content.SetAnchors({0.0F, 0.5F}, {0.0F, 0.5F});
  content.SetPivot({0.0F, 0.5F});
  // The width is fixed for 24 tiles: 24 x 142 + 12 = 3420, which is exactly the tiles, the 23 gaps
  // and the padding at both ends. A longer list would run past the scrollable width, so kMostTiles
  // has to grow with it.
  content.SetSizeDelta({static_cast<float>(kMostTiles) * (kTileSize.x + kTileSpacing) + kTileSpacing, kStripSize.y});
  auto& row = content.GetObject().AddComponent<stage::HorizontalLayoutGroup>();
  row.SetSpacing(kTileSpacing);
  row.SetPadding({kTileSpacing, kTileSpacing, 0.0F, 0.0F});
  row.SetChildAlignment(stage::TextAnchor::MiddleLeft);
  scroll.SetContent(&content);
  dialog.parentSkin = &content.GetObject();
}

}  // namespace Content::Dialogs
