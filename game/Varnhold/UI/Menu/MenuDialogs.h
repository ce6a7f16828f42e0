// Dialogs the menus open by their class name, so a screen can offer an entry whose dialog comes
// from a template registered elsewhere: without the template the template service logs it and
// nothing opens.
#pragma once

#include <string>

#include "Varnhold/Dialog/Common/DialogBase.h"
#include "stage/ui/Canvas.h"

namespace Varnhold::UI {

// A new dialog from the template filed under `className`; null when there is none.
[[nodiscard]] Dialog::DialogBase* CreateDialogByName(const std::string& className);

// The shop dialog's two sections, reached once it has started showing.
class IShopSections {
 public:
  virtual ~IShopSections() = default;
  virtual void JumpToGems() = 0;
  virtual void JumpToCoins() = 0;
};

}  // namespace Varnhold::UI
