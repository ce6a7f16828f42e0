/*
 * Registers builders for the two online result dialogs and loads handles to them by path, so
 * registration has to run before loading. Each builder adds the online dialog component to the
 * root and passes it to the campaign's dressing function, which lays out the shared look.
 */
#include "Content/Pvp/PvpDialogTemplates.h"

#include "Content/Dialogs/Battle/BattleDialogTemplates.h"
#include "Varnhold/Pvp/Battle/DialogDefeatedPvp.h"
#include "Varnhold/Pvp/Battle/DialogVictoryPvp.h"
#include "stage/core/Templates.h"
#include "stage/ui/RectTransform.h"

namespace Content::Pvp {
namespace {

constexpr const char* kVictory = "Prefabs/Dialogs/DialogVictoryPvp";
constexpr const char* kDefeated = "Prefabs/Dialogs/DialogDefeatedPvp";

void BuildVictory(stage::Object& root) { Dialogs::DressDialogVictory(root, root.AddComponent<Varnhold::Pvp::DialogVictoryPvp>()); }

// No retry and no upgrade screen from an online battle: home is the one way out.
void BuildDefeated(stage::Object& root) {
  auto& dialog = root.AddComponent<Varnhold::Pvp::DialogDefeatedPvp>();
  // Dressing comes first because the button changes below act on what it has set up; a button left
  // null is skipped.
  Dialogs::DressDialogDefeated(root, dialog);
  if (dialog.buttonRetry) dialog.buttonRetry->GetObject().SetActive(false);
  if (dialog.buttonUpgrade) dialog.buttonUpgrade->SetActive(false);
  if (!dialog.buttonHome) return;
  dialog.buttonHome->SetActive(true);
  if (auto* home = dialog.buttonHome->GetComponent<stage::RectTransform>()) {
    // Only x is reset, which centres the button now that its neighbours are hidden; y keeps the
    // height the dressing gave it.
    home->SetAnchoredPosition({0.0F, home->AnchoredPosition().y});
  }
}

}  // namespace

void RegisterPvpDialogTemplates() {
  stage::Templates::Register(kVictory, BuildVictory);
  stage::Templates::Register(kDefeated, BuildDefeated);
}

std::vector<stage::Handle<const stage::Object>> PvpDialogTemplates() {
  return {stage::Templates::Load(kVictory), stage::Templates::Load(kDefeated)};
}

}  // namespace Content::Pvp
