// The online battle's result dialogs, dressed as the campaign's: "Prefabs/Dialogs/DialogVictoryPvp"
// and "Prefabs/Dialogs/DialogDefeatedPvp".
#pragma once

#include <vector>

#include "stage/core/Handle.h"
#include "stage/core/Object.h"

namespace Content::Pvp {

void RegisterPvpDialogTemplates();
[[nodiscard]] std::vector<stage::Handle<const stage::Object>> PvpDialogTemplates();

}  // namespace Content::Pvp
