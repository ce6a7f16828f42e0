#include "Content/Dialogs/Battle/InBattleDialogTemplates.h"

#include <array>

#include "stage/core/Templates.h"

namespace Content::Dialogs {
namespace {

struct InBattleTemplate {
  const char* path;
  void (*builder)(stage::Object&);
};

// Sized by its entries: a new dialog is one more line.
constexpr auto kInBattleTemplates = std::to_array<InBattleTemplate>({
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

void RegisterInBattleDialogTemplates() {
  for (const InBattleTemplate& entry : kInBattleTemplates) stage::Templates::Register(entry.path, entry.builder);
}

std::vector<stage::Handle<const stage::Object>> InBattleDialogTemplates() {
  std::vector<stage::Handle<const stage::Object>> templates;
  templates.reserve(kInBattleTemplates.size());
  for (const InBattleTemplate& entry : kInBattleTemplates) templates.emplace_back(stage::Templates::Load(entry.path));
  return templates;
}

}  // namespace Content::Dialogs
