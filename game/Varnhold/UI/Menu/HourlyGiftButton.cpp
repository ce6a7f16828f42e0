/*
 * Gives the entry its reminder rule at creation and, if the entry is open at start, checks the
 * gift at once and then every real second.
 */
#include "Varnhold/UI/Menu/HourlyGiftButton.h"

#include "Varnhold/Dialog/Gift/RealtimeTicker.h"
#include "Varnhold/Manager/PlayerData/HourlyDataManager.h"
#include "Varnhold/Manager/Startup/ServiceLocator.h"

namespace Varnhold::UI {

using Manager::ServiceLocator;

void HourlyGiftButton::OnCreate() {
  if (!entry) return;
  entry->hasReminder = [] {
    return ServiceLocator::HasService<Manager::HourlyDataManager>() &&
           ServiceLocator::Resolve<Manager::HourlyDataManager>().HasReadyReward();
  };
}

void HourlyGiftButton::OnStart() {
  // A locked entry starts no routine, so an unlock after this point is not noticed by ticking.
  if (!OpenEntry()) return;
  Check();
  const stage::Handle<HourlyGiftButton> self(this);
  StartRoutine(Dialog::EveryRealSecond([self] {
    if (self) self->Check();
  }));
}

void HourlyGiftButton::Check() {
  if (!ServiceLocator::HasService<Manager::HourlyDataManager>()) return;
  // Loaded first, because ShowWaiting then asks the reminder rule about this data.
  ServiceLocator::Resolve<Manager::HourlyDataManager>().GetDataFromSaved();
  ShowWaiting();
}

}  // namespace Varnhold::UI
