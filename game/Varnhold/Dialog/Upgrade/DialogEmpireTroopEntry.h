// One troop line of the empire dialog: icon and text.
#pragma once

#include "Varnhold/Dialog/Upgrade/DialogEmpireEntry.h"

namespace Varnhold::Dialog {

class DialogEmpireTroopEntry final : public stage::ComponentOf<DialogEmpireTroopEntry, DialogEmpireEntry> {
 public:
  static constexpr const char* kTemplate = "Prefabs/UI/DialogEmpireTroopEntry";

  static DialogEmpireTroopEntry* Create(stage::Object& parent) {
    return CreateFrom<DialogEmpireTroopEntry>(kTemplate, parent);
  }
};

}  // namespace Varnhold::Dialog
