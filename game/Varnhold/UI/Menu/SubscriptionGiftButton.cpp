/*
 * Ties the menu entry's reminder to the stored gift track. The entry asks HasAvailableGift through
 * its hook, and a track change heard while the button is enabled refreshes the display once
 * OnStart has opened the entry.
 */
#include "Varnhold/UI/Menu/SubscriptionGiftButton.h"

#include "Varnhold/Dialog/Gift/GiftTrackProgress.h"
#include "Varnhold/Manager/PlayerData/VipDataManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"

namespace Varnhold::UI {

using Manager::ServiceLocator;

bool SubscriptionGiftButton::HasAvailableGift() {
  // The service check comes first, so Resolve is not reached when the service is absent and the
  // answer is simply no gift.
  return ServiceLocator::HasService<Manager::VipDataManager>() &&
         Dialog::GiftTrackProgress::HasAvailableGift(ServiceLocator::Resolve<Manager::VipDataManager>());
}

void SubscriptionGiftButton::OnCreate() {
  if (entry) entry->hasReminder = [] { return HasAvailableGift(); };
}

void SubscriptionGiftButton::OnEnable() {
  if (!ServiceLocator::HasService<Manager::VipDataManager>()) return;
  // Only this button's own listener goes with its disable; other listeners of the track stay.
  const stage::Handle<SubscriptionGiftButton> self(this);
  (void)ServiceLocator::Resolve<Manager::VipDataManager>().AddOnVipInfoChanged(
      [self] {
        // A change that arrives before OnStart has opened the entry is ignored; OnStart then
        // refreshes by itself.
        if (self && self->opened_) self->OnVipInfoChanged();
      },
      EnabledLife());
}

void SubscriptionGiftButton::OnStart() {
  opened_ = OpenEntry();
  if (opened_) OnVipInfoChanged();
}

void SubscriptionGiftButton::OnVipInfoChanged() { ShowWaiting(); }

}  // namespace Varnhold::UI
