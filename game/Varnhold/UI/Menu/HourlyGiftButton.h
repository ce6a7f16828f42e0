// The hourly gift's entry on the menu: once a real second it reads the chain again and calls while
// a gift of the chain can be taken.
#pragma once

#include "Varnhold/UI/Menu/GiftEntryButton.h"

namespace Varnhold::UI {

class HourlyGiftButton final : public stage::ComponentOf<HourlyGiftButton, GiftEntryButton> {
 public:
  // Reads the saved chain (which renews a period that has ended), then the dot and the bounce.
  void Check();

 protected:
  void OnCreate() override;
  void OnStart() override;
};

}  // namespace Varnhold::UI
