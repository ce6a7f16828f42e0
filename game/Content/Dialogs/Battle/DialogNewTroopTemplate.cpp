// The new-troop showcase: the unit's name on the ribbon, its figure on a small stage, and what it
// does under the stage.
#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"

#include <array>
#include <cstddef>

#include "Content/Dialogs/DialogKit.h"
#include "Varnhold/Dialog/Battle/DialogNewTroop.h"

namespace Content::Dialogs {
namespace {

using Varnhold::Dialog::DialogNewTroop;

constexpr stage::Vector2 kWindowSize{820.0F, 600.0F};
constexpr stage::Vector2 kStageSize{560.0F, 300.0F};
constexpr stage::Color kStage{0.20F, 0.16F, 0.26F, 1.0F};
constexpr stage::Color kSky{0.30F, 0.26F, 0.40F, 1.0F};
constexpr stage::Color kGround{0.32F, 0.25F, 0.18F, 1.0F};
// Sized by DialogNewTroop::kTroopCount: an extra path fails to compile, while a missing one would
// leave a null pointer at the end. The position of a path is the index it takes in dialog.assets.
constexpr std::array<const char*, DialogNewTroop::kTroopCount> kAssets{"Skeletons/Archer", "Skeletons/Spear",
                                                                       "Skeletons/Wizard", "Skeletons/Giant"};

}  // namespace

void BuildDialogNewTroop(stage::Object& root) {
  auto& dialog = root.AddComponent<DialogNewTroop>();
  stage::Object& window = OpenDialogWindow(root, dialog, 0.7F, kWindowSize);
  // No text id is passed, so the title carries no LocalizeText and its words are left to the
  // dialog.
  dialog.nameText = &Title(window, kWindowSize);
  dialog.buttonClose = &CloseButton(window, kWindowSize);
  for (std::size_t index = 0; index < kAssets.size(); ++index) dialog.assets[index] = kAssets[index];

  stage::RectTransform& platform = Art::Panel(window, "Stage", kStage, {kStageSize, {0.0F, 40.0F}}, 4.0F);
  // The 300-high stage has its edges at 150 and -150. The sky spans -4 to 146 and the ground -146
  // to -90, so both stop 4 units short of the edge, and kStage shows between them.
  Plain(platform.GetObject(), "Sky", kSky, {{kStageSize.x - 8.0F, 150.0F}, {0.0F, 71.0F}});
  Plain(platform.GetObject(), "Ground", kGround, {{kStageSize.x - 8.0F, 56.0F}, {0.0F, -118.0F}});
  stage::RectTransform& figure = stage::RectTransform::Create("Figure", platform.GetObject());
  figure.SetSizeDelta({300.0F, 260.0F});
  // At -104 the figure's position falls inside the ground band, so moving the ground means moving
  // the figure too.
  figure.SetAnchoredPosition({0.0F, -104.0F});
  auto& graphic = figure.GetObject().AddComponent<stage::SkeletonGraphic>();
  graphic.SetPixelsPerUnit(130.0F);
  graphic.SetRaycastTarget(false);
  dialog.skeletonGraphic = &graphic;

  dialog.detailText = &Paragraph(window, "Detail", 34, {{700.0F, 120.0F}, {0.0F, -200.0F}});
}

}  // namespace Content::Dialogs
