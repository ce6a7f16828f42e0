// The gift track's entry on the menu: it calls while a reached gift of either row is unclaimed,
// judged by the stored track and followed on every change of it.
#pragma once

#include "Varnhold/UI/Menu/GiftEntryButton.h"

namespace Varnhold::UI {

class SubscriptionGiftButton final : public stage::ComponentOf<SubscriptionGiftButton, GiftEntryButton> {
 public:
  [[nodiscard]] static bool HasAvailableGift();
  // The dot and the bounce follow the stored track.
  void OnVipInfoChanged();

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnStart() override;

 private:
  bool opened_ = false;
};

}  // namespace Varnhold::UI
