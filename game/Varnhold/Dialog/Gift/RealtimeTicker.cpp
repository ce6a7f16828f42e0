/*
 * Each wait precedes its call, so the first tick comes after one second.
 */
#include "Varnhold/Dialog/Gift/RealtimeTicker.h"

namespace Varnhold::Dialog {

stage::Routine EveryRealSecond(std::function<void()> tick) {
  while (true) {
    co_await stage::WaitSecondsRealtime{1.0};
    tick();
  }
}

}  // namespace Varnhold::Dialog
