/*
 * Keeps one table that pairs each in-battle dialog's template path with its builder, and hands
 * that same table to both registration and loading, so the two cannot drift apart.
 */
#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"

#include <array>

#include "Content/Dialogs/TemplateTable.h"

namespace Content::Dialogs {
namespace {

// Sized by its entries: a new dialog is one more line.
constexpr auto kInBattleTemplates = std::to_array<TemplateEntry>({
    {"Prefabs/Dialogs/DialogBeginGame", &BuildDialogBeginGame},
    {"Prefabs/Dialogs/DialogBeginGamePvP", &BuildDialogBeginGamePvP},
    {"Prefabs/Dialogs/DialogPause", &BuildDialogPause},
    {"Prefabs/Dialogs/DialogBuyReinforcements", &BuildDialogBuyReinforcements},
    {"Prefabs/Dialogs/DialogReinforcements", &BuildDialogReinforcements},
    {"Prefabs/Dialogs/DialogSkipTutorial", &BuildDialogSkipTutorial},
    {"Prefabs/Dialogs/DialogLostConnectionPVP", &BuildDialogLostConnectionPVP},
    {"Prefabs/Dialogs/DialogNewTroop", &BuildDialogNewTroop},
});

}  // namespace

void RegisterInBattleDialogTemplates() { RegisterTemplates(kInBattleTemplates); }

// Takes the whole table, so a row added for a new dialog is asked for here too, with no second
// list to extend.
std::vector<stage::Handle<const stage::Object>> InBattleDialogTemplates() { return LoadTemplates(kInBattleTemplates); }

}  // namespace Content::Dialogs
