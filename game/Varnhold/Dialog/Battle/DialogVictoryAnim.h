// The short victory banner shown when a battle is won, before the victory dialog.
#pragma once

#include <string>

#include "Varnhold/Dialog/Battle/DialogTimedHide.h"

namespace Varnhold::Dialog {

class DialogVictoryAnim final : public stage::ComponentOf<DialogVictoryAnim, DialogTimedHide<DialogVictoryAnim>> {
 public:
  static constexpr double VictoryTime = kDisplaySeconds;

 protected:
  [[nodiscard]] std::string Screen() const override { return "victory_animated"; }
};

}  // namespace Varnhold::Dialog
