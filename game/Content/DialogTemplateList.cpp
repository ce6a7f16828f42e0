/*
 * Gathers the dialog templates of the separate families into the one list the caller passes in.
 * Each family function returns its own collection, which is copied over handle by handle, in the
 * order of the calls.
 */
#include "Content/LaunchBuilders.h"
#include "Content/Dialogs/Battle/BattleDialogTemplates.h"
#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"
#include "Content/Dialogs/Gift/GiftDialogTemplates.h"
#include "Content/Dialogs/Menu/MenuDialogTemplates.h"
#include "Content/Dialogs/Upgrade/UpgradeDialogTemplates.h"
#include "Content/Pvp/PvpDialogTemplates.h"
#include "Content/SmallDialogTemplates.h"

namespace Content::Launch {

// Every dialog family adds its templates here; the template service files them by class name.
void AddDialogTemplates(std::vector<Varnhold::Manager::TemplateHandle>& inputDialog) {
  // Entries are appended and the list is never cleared, so a second call on the same list would
  // add them again. Handles are not checked here; an empty one is passed along too.
  for (const auto& dialog : SmallDialogTemplates()) inputDialog.push_back(dialog);
  for (const auto& dialog : Dialogs::MenuDialogTemplates()) inputDialog.push_back(dialog);
  for (const auto& dialog : Dialogs::GiftDialogTemplates()) inputDialog.push_back(dialog);
  for (const auto& dialog : Dialogs::UpgradeDialogTemplates()) inputDialog.push_back(dialog);
  for (const auto& dialog : Dialogs::BattleDialogTemplates()) inputDialog.push_back(dialog);
  for (const auto& dialog : Dialogs::InBattleDialogTemplates()) inputDialog.push_back(dialog);
  for (const auto& dialog : Pvp::PvpDialogTemplates()) inputDialog.push_back(dialog);
}

}  // namespace Content::Launch
