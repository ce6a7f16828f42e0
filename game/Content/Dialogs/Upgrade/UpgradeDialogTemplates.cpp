#include "Content/Dialogs/Upgrade/UpgradeDialogTemplates.h"

#include <array>

#include "Varnhold/Dialog/Upgrade/DialogEmpireTalentEntry.h"
#include "Varnhold/Dialog/Upgrade/DialogEmpireTroopEntry.h"
#include "stage/core/Templates.h"

namespace Content::Dialogs {
namespace {

struct UpgradeTemplate {
  const char* path;
  void (*builder)(stage::Object&);
};

constexpr std::array<UpgradeTemplate, 2> kDialogs{{
    {"Prefabs/Dialogs/DialogEmpire", &BuildDialogEmpire},
    {"Prefabs/Dialogs/DialogSkins", &BuildDialogSkins},
}};

constexpr std::array<UpgradeTemplate, 4> kParts{{
    {Varnhold::Dialog::DialogEmpireTalentEntry::kTemplate, &BuildEmpireTalentEntry},
    {Varnhold::Dialog::DialogEmpireTroopEntry::kTemplate, &BuildEmpireTroopEntry},
    {kSkinTileTemplate, &BuildSkinTile},
    {kStatueSkinTileTemplate, &BuildStatueSkinTile},
}};

}  // namespace

void RegisterUpgradeDialogTemplates() {
  for (const UpgradeTemplate& entry : kDialogs) stage::Templates::Register(entry.path, entry.builder);
  for (const UpgradeTemplate& entry : kParts) stage::Templates::Register(entry.path, entry.builder);
}

std::vector<stage::Handle<const stage::Object>> UpgradeDialogTemplates() {
  std::vector<stage::Handle<const stage::Object>> templates;
  for (const UpgradeTemplate& entry : kDialogs) templates.emplace_back(stage::Templates::Load(entry.path));
  return templates;
}

}  // namespace Content::Dialogs
