// The templates of the battle's result dialogs (victory, defeat, their short banners and the
// tutorial's end), filed under "Prefabs/Dialogs/<dialog class>", and the pieces they share.
#pragma once

#include <string>
#include <vector>

#include "Content/LaunchArt.h"
#include "stage/core/Handle.h"
#include "stage/core/Object.h"
#include "stage/ui/Text.h"

namespace Varnhold::Dialog {
class DialogDefeated;
class DialogVictory;
}  // namespace Varnhold::Dialog

namespace Content::Dialogs {

void BuildDialogVictory(stage::Object& root);
void BuildDialogDefeated(stage::Object& root);
// The two windows around a dialog of that class or of one derived from it.
void DressDialogVictory(stage::Object& root, Varnhold::Dialog::DialogVictory& dialog);
void DressDialogDefeated(stage::Object& root, Varnhold::Dialog::DialogDefeated& dialog);
void BuildDialogVictoryAnim(stage::Object& root);
void BuildDialogDefeatedAnim(stage::Object& root);
void BuildDialogVictoryTutorial(stage::Object& root);

// A dark plate with an icon on its left and the amount beside it; returns the amount text.
stage::Text& RewardPlate(stage::Object& parent, std::string name, const std::string& icon, const Art::Place& place);

// Registers the templates (each paints the icons it uses when it is built); calling it again
// replaces them.
void RegisterBattleDialogTemplates();
// The templates, for the template service's dialog list; empty handles for those not registered.
[[nodiscard]] std::vector<stage::Handle<const stage::Object>> BattleDialogTemplates();

}  // namespace Content::Dialogs
