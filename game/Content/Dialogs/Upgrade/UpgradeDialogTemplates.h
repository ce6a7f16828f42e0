// The templates of the dialogs the upgrade screen opens (skins, empire), filed under
// "Prefabs/Dialogs/<dialog class>", and the pieces they instantiate (tiles, entry lines).
#pragma once

#include <vector>

#include "stage/core/Handle.h"
#include "stage/core/Object.h"

namespace Content::Dialogs {

void BuildDialogEmpire(stage::Object& root);
void BuildEmpireTalentEntry(stage::Object& root);
void BuildEmpireTroopEntry(stage::Object& root);
void BuildDialogSkins(stage::Object& root);
void BuildSkinTile(stage::Object& root);
void BuildStatueSkinTile(stage::Object& root);

// The paths of the skins dialog's tiles.
inline constexpr const char* kSkinTileTemplate = "Prefabs/UI/EntitySkin";
inline constexpr const char* kStatueSkinTileTemplate = "Prefabs/UI/EntitySkinStatue";

// Registers every template above with stage::Templates; calling it again replaces them.
void RegisterUpgradeDialogTemplates();
// The dialog templates, for the template service's dialog list.
[[nodiscard]] std::vector<stage::Handle<const stage::Object>> UpgradeDialogTemplates();

}  // namespace Content::Dialogs
