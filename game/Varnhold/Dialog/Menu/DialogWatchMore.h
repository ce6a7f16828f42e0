// The prompt for one more free-gems video; it shows the catalogue's free-gems amount.
#pragma once

#include <string>

#include "Varnhold/Dialog/Menu/WatchMoreDialog.h"

namespace Varnhold::Dialog {

class DialogWatchMore final : public stage::ComponentOf<DialogWatchMore, WatchMoreDialog<DialogWatchMore>> {
 protected:
  [[nodiscard]] std::string Screen() const override { return "display_watch_more_gem"; }
  void OnCreate() override;
};

}  // namespace Varnhold::Dialog
