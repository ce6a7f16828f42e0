// The base of the menu's gift entries (the gift track, the hourly gift): a reminder dot on the
// entry and a gift box that bounces while a gift waits behind it.
#pragma once

#include "Varnhold/UI/Menu/GiftBoxBounce.h"
#include "Varnhold/UI/Menu/MenuEntryButton.h"
#include "stage/core/Component.h"
#include "stage/core/Handle.h"

namespace Varnhold::UI {

class GiftEntryButton : public stage::Component {
 public:
  // Set in the template: the entry it sits on and the gift box that bounces.
  stage::Handle<MenuEntryButton> entry;
  stage::Handle<stage::Object> boxImage;

  [[nodiscard]] bool IsBouncing() const { return bounce_.IsRunning(); }

 protected:
  GiftEntryButton() = default;
  GiftEntryButton(const GiftEntryButton&) = default;

  // Reads the lock again; an open entry takes its box's place as the rest. False while locked.
  [[nodiscard]] bool OpenEntry();
  // The dot and the bounce follow the entry's reminder rule.
  void ShowWaiting();

 private:
  GiftBoxBounce bounce_;
};

}  // namespace Varnhold::UI
