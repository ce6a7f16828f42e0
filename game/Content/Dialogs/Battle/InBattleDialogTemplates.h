// The templates of the dialogs shown over a running battle (the begin-game banners, the pause
// dialog, the reinforcement choice, the enemy's reinforcement warning, the skip-tutorial question
// and the lost-connection notice) and of the new-troop showcase the menu opens after such a
// battle, filed under "Prefabs/Dialogs/<dialog class>".
#pragma once

#include <vector>

#include "stage/core/Handle.h"
#include "stage/core/Object.h"

namespace Content::Dialogs {

void BuildDialogBeginGame(stage::Object& root);
void BuildDialogBeginGamePvP(stage::Object& root);
void BuildDialogPause(stage::Object& root);
void BuildDialogSkipTutorial(stage::Object& root);
void BuildDialogLostConnectionPVP(stage::Object& root);
void BuildDialogBuyReinforcements(stage::Object& root);
void BuildDialogReinforcements(stage::Object& root);
void BuildDialogNewTroop(stage::Object& root);

// Registers the templates; calling it again replaces them.
void RegisterInBattleDialogTemplates();
// The templates, for the template service's dialog list.
[[nodiscard]] std::vector<stage::Handle<const stage::Object>> InBattleDialogTemplates();

}  // namespace Content::Dialogs
