// The prompt for one more free-coins video; it shows the amount its opener passes, which grows
// with each video of the period.
#pragma once

#include <cstdint>
#include <string>

#include "Varnhold/Dialog/Menu/WatchMoreDialog.h"

namespace Varnhold::Dialog {

class DialogWatchMoreCoins final
    : public stage::ComponentOf<DialogWatchMoreCoins, WatchMoreDialog<DialogWatchMoreCoins>> {
 public:
  // Called by the opener right after creating the prompt.
  void Initialize(std::int32_t amount) { SetTexts("watch_more_coins", amount); }

 protected:
  [[nodiscard]] std::string Screen() const override { return "display_watch_more_coin"; }
};

}  // namespace Varnhold::Dialog
