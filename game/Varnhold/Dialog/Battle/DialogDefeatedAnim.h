// The short defeat banner shown when a battle is lost, before the defeat dialog.
#pragma once

#include <string>

#include "Varnhold/Dialog/Battle/DialogTimedHide.h"

namespace Varnhold::Dialog {

class DialogDefeatedAnim final : public stage::ComponentOf<DialogDefeatedAnim, DialogTimedHide<DialogDefeatedAnim>> {
 public:
  static constexpr double DefeatTime = kDisplaySeconds;

 protected:
  [[nodiscard]] std::string Screen() const override { return "defeated_animated"; }
};

}  // namespace Varnhold::Dialog
