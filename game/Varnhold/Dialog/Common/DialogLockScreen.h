// The overlay a screen puts up while it waits for an outside answer (a rewarded video, a
// purchase): the waiting dialog's look under its own screen name. Its opener hides it.
#pragma once

#include <string>

#include "Varnhold/Dialog/Common/DialogWaiting.h"

namespace Varnhold::Dialog {

class DialogLockScreen final : public stage::ComponentOf<DialogLockScreen, SpinningDialog<DialogLockScreen>> {
 protected:
  [[nodiscard]] std::string Screen() const override { return "display_lock_screen"; }
};

}  // namespace Varnhold::Dialog
