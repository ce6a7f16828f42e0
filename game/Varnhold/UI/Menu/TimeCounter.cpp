/*
 * Counts ticks of a real-time routine rather than reading a clock, adding one second for each.
 */
#include "Varnhold/UI/Menu/TimeCounter.h"

#include "Varnhold/Dialog/Gift/HourlyRewardRules.h"
#include "Varnhold/Dialog/Gift/RealtimeTicker.h"

namespace Varnhold::UI {

void TimeCounter::OnStart() {
  elapsed_ = {};
  // Fills the label at once; this call already counts one second.
  Tick();
  const stage::Handle<TimeCounter> self(this);
  StartRoutine(Dialog::EveryRealSecond([self] {
    if (self) self->Tick();
  }));
}

void TimeCounter::Tick() {
  elapsed_ = elapsed_ + stage::TimeSpan::FromSeconds(1.0);
  if (timeText) timeText->SetText(Dialog::HourlyRewardRules::CounterText(elapsed_));
}

}  // namespace Varnhold::UI
