/*
 * Two tables pair template paths with the functions that build them, and both are registered the
 * same way. Only the dialogs are also loaded and handed out as a list.
 */
#include "Content/Dialogs/Upgrade/UpgradeDialogTemplates.h"

#include <array>

#include "Content/Dialogs/TemplateTable.h"
#include "Varnhold/Dialog/Upgrade/DialogEmpireTalentEntry.h"
#include "Varnhold/Dialog/Upgrade/DialogEmpireTroopEntry.h"

namespace Content::Dialogs {
namespace {

// An entry added here is both registered and listed by UpgradeDialogTemplates; the array's size
// must grow with it.
constexpr std::array<TemplateEntry, 2> kDialogs{{
    {"Prefabs/Dialogs/DialogEmpire", &BuildDialogEmpire},
    {"Prefabs/Dialogs/DialogSkins", &BuildDialogSkins},
}};

// Pieces that dialogs instantiate by path, so they stay out of the dialog list.
constexpr std::array<TemplateEntry, 4> kParts{{
    {Varnhold::Dialog::DialogEmpireTalentEntry::kTemplate, &BuildEmpireTalentEntry},
    {Varnhold::Dialog::DialogEmpireTroopEntry::kTemplate, &BuildEmpireTroopEntry},
    {kSkinTileTemplate, &BuildSkinTile},
    {kStatueSkinTileTemplate, &BuildStatueSkinTile},
}};

}  // namespace

void RegisterUpgradeDialogTemplates() {
  RegisterTemplates(kDialogs);
  RegisterTemplates(kParts);
}

std::vector<stage::Handle<const stage::Object>> UpgradeDialogTemplates() { return LoadTemplates(kDialogs); }

}  // namespace Content::Dialogs
