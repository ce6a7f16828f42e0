/*
 * Ties the paths of the menu dialogs to their builders in one table, which is handed to the shared
 * table functions both for registering and for loading.
 */
#include "Content/Dialogs/Menu/MenuDialogTemplates.h"

#include <array>

#include "Content/Dialogs/TemplateTable.h"

namespace Content::Dialogs {
namespace {

// The size is explicit: raising it without adding a row leaves an entry with a null path and a
// null builder.
constexpr std::array<TemplateEntry, 5> kMenuTemplates{{
    {"Prefabs/Dialogs/DialogLangue", &BuildDialogLangue},
    {"Prefabs/Dialogs/DialogSettings", &BuildDialogSettings},
    {"Prefabs/Dialogs/DialogWatchMore", &BuildDialogWatchMore},
    {"Prefabs/Dialogs/DialogWatchMoreCoins", &BuildDialogWatchMoreCoins},
    {"Prefabs/Dialogs/DialogShop", &BuildDialogShop},
}};

}  // namespace

void RegisterMenuDialogTemplates() { RegisterTemplates(kMenuTemplates); }

std::vector<stage::Handle<const stage::Object>> MenuDialogTemplates() { return LoadTemplates(kMenuTemplates); }

}  // namespace Content::Dialogs
