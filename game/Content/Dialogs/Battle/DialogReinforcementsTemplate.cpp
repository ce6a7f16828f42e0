// The warning that the enemy has called its reinforcements: a red ribbon across the top of the
// field with gold edges; it lets the battle's taps through.
#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"
#include "Content/Dialogs/DialogKit.h"
#include "Varnhold/Dialog/Battle/DialogReinforcements.h"

namespace Content::Dialogs {
namespace {

constexpr stage::Vector2 kRibbon{900.0F, 150.0F};
constexpr stage::Color kWarningRed{0.62F, 0.10F, 0.10F, 0.92F};

}  // namespace

void BuildDialogReinforcements(stage::Object& root) {
  auto& dialog = root.AddComponent<Varnhold::Dialog::DialogReinforcements>();
  dialog.canvasGroup = &DialogRoot(root);
  stage::Image& ribbon = Plain(root, "Ribbon", kWarningRed, {kRibbon, {0.0F, -172.0F}, {0.5F, 1.0F}});
  stage::Object& band = ribbon.GetObject();
  Plain(band, "Edge", Art::kGold, {{kRibbon.x, 6.0F}, {0.0F, kRibbon.y * 0.5F - 3.0F}});
  Plain(band, "EdgeLow", Art::kGold, {{kRibbon.x, 6.0F}, {0.0F, -kRibbon.y * 0.5F + 3.0F}});
  dialog.warning = &Art::Label(band, "Warning", "", 56, Art::kGold, {{kRibbon.x - 40.0F, 70.0F}, {0.0F, 30.0F}});
  dialog.call_reinforcements =
      &Art::Label(band, "CallReinforcements", "", 34, stage::Color::White, {{kRibbon.x - 40.0F, 50.0F}, {0.0F, -34.0F}});
}

}  // namespace Content::Dialogs
